// Draws the canvases and hands them, and the pointer targets of the worlds, their input. Needs
// `Device`, `Input` and `Scene`. Positions are pixels from the lower left corner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/current.h"
#include "platform/base/math.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace scoopwell {

class DiscCache;
class Painter;
class PointerRouter;

struct ControlInfo {
  std::string name;
  Vec2 position;
};

// An interface over all canvases that reads its input and draws itself, while it is running.
class UiOverlay : public Component, public Roster<UiOverlay> {
 public:
  virtual bool Covers(Vec2 screenPosition) const = 0;
  virtual void Draw(Painter& painter) = 0;
  virtual void ListControls(std::vector<ControlInfo>& controls) const = 0;
  virtual void ListTexts(std::vector<std::string>& texts) const = 0;
};

class Ui : public Current<Ui> {
 public:
  Ui();
  ~Ui();

  // Once a frame, after `Input::BeginFrame` and before the scene's hooks.
  void HandleInput();
  void Draw(Painter& painter);

  // Whether a press there would be taken by a canvas or an overlay.
  bool IsOverUi(Vec2 screenPosition);
  // Whether a canvas or an overlay took that finger when it came down, wherever it is now.
  bool OwnsFinger(int fingerId) const;
  // Whether an input field has the keyboard.
  bool IsTyping() const;

  // Everything that can be operated now, each with a place where a press reaches it.
  std::vector<ControlInfo> Controls();
  // In drawing order, without tags.
  std::vector<std::string> VisibleTexts();

 private:
  std::unique_ptr<PointerRouter> router_;
  std::unique_ptr<DiscCache> discs_;
  Vec2 screenSize_;
};

}  // namespace scoopwell
