// A layer of immediate-mode toolkit windows over the scene. Each one has its own toolkit context,
// which lays its windows out in window units: `frame` turns them into pixels. It is fed from
// `Input`, drawn through the `Painter` in the game's typeface and colours, and lists every widget
// that the `imgui::` helpers drew as a control named by its label, so that scripts can press it.
//
// A subclass builds its windows in `Build`, once a frame after the scene's `OnFrame` hooks; what it
// does there is what the designer sees in the next drawing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/ui/ui.h"

struct ImGuiContext;

namespace scoopwell {
class Picture;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;
}  // namespace scoopwell

namespace scoopwell {

class ImmediateGui : public UiOverlay {
 public:
  // Where window units land: pixels from the upper left are `offset` + units × `scale`.
  struct Frame {
    float scale = 1;
    Vec2 offset{0, 0};
  };

  // A window whose id begins with this covers nothing: a press off its widgets reaches whatever
  // lies below it.
  static constexpr std::string_view kSeeThrough = "###SeeThrough";

  ImmediateGui();
  ~ImmediateGui() override;

  // The one whose `Build` runs now, for the helpers.
  static ImmediateGui* building() { return building_; }

  // Window units to pixels from the lower left, as the painter and the pointer count them.
  Vec2 ToScreen(Vec2 units) const;
  Vec2 ToUnits(Vec2 screen) const;

  // Remembers a widget that was just drawn, for `ListControls`.
  void NoteControl(std::string_view label, Vec2 minUnits, Vec2 maxUnits);
  void NoteText(std::string_view text);
  // The toolkit's id of a texture that shows the picture sharply at that size, kept until the
  // frame has been drawn. The picture's name is remembered for `drawnPictures`.
  void* UsePicture(const Picture& picture, Vec2 units);
  // The same for a texture made in code, remembered under `name`; null for none.
  void* UseTexture(TexturePtr texture, std::string_view name);
  // The names of the pictures that the last `Build` drew, in order, one per use.
  const std::vector<std::string>& drawnPictures() const { return pictures_; }

  void OnLateFrame() override;
  void OnDestroy() override;

  bool Covers(Vec2 screenPosition) const override;
  void Draw(Painter& painter) override;
  void ListControls(std::vector<ControlInfo>& controls) const override;
  void ListTexts(std::vector<std::string>& texts) const override;

  Frame frame;

 protected:
  // Between the toolkit's frame start and end; draws nothing when it makes no window.
  virtual void Build() = 0;

 private:
  struct Shared;
  void FeedInput();
  void FitFont();

  static inline ImmediateGui* building_ = nullptr;
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<Shared> shared_;
  float fontScale_ = 0;
  int stillFrames_ = 0;
  // As this frame drew them, listed or not.
  std::vector<ControlInfo> drawnControls_;
  std::vector<ControlInfo> controls_;
  std::vector<std::string> texts_;
  std::vector<std::string> pictures_;
  std::vector<Rect> windows_;
};

}  // namespace scoopwell
