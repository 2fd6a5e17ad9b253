// Fingers and keys, as they stand in this frame. The mouse is a finger.
//
// Screen positions are pixels from the lower left corner, y upwards.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/current.h"
#include "platform/base/math.h"

namespace scoopwell {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  // Since the last frame.

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Letters and digits are their lowercase characters: `Key{'z'}`.
enum class Key {
  Backspace = '\b',
  Tab = '\t',
  Return = '\r',
  Escape = 27,
  Space = ' ',
  Delete = 127,
  Left = 256,
  Right,
  Up,
  Down,
  Home,
  End,
  LeftShift,
  RightShift,
  LeftControl,
  LeftAlt,
};

// From a name such as "LeftAlt", in any case, or a single character.
std::optional<Key> KeyNamed(std::string_view name);

class Input : public Current<Input> {
 public:
  // In the order the fingers came down. A finger is still listed in the frame it lifts.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }

  // The pointer is the first finger, or the mouse even while no button is down.
  Vec2 pointerPosition() const { return pointerPosition_; }
  bool pointerPressed() const;
  bool pointerHeld() const;
  bool pointerReleased() const;
  // Notches of the mouse wheel in this frame, positive away from the player.
  float wheel() const { return wheel_; }

  bool IsHeld(Key key) const { return heldKeys_.contains(key); }
  // The left Alt key, held in a development run: taps then grant, unlock or change progress as a
  // developer's shortcut. Never for a player, whose coins and progress it would hand out.
  bool IsDeveloperShortcutHeld() const;
  bool WasPressed(Key key) const;
  // The keys that went down or repeated in this frame, and the UTF-8 text they typed.
  const std::vector<Key>& keyStrokes() const { return keyStrokes_; }
  const std::string& typedText() const { return typedText_; }

  // While off, only the first finger counts.
  void SetMultiTouch(bool on) { multiTouch_ = on; }

  // --- What the window or the driver reports. It shows from the next frame on.

  // `phase` is `Began`, `Moved`, `Ended` or `Canceled`. A move of no finger is the hovering mouse.
  void ReportTouch(int fingerId, TouchPhase phase, Vec2 position);
  void ReportKey(Key key, bool down);
  void ReportText(std::string text);
  void ReportWheel(float notches);
  // For when the app loses focus and would never hear of the releases.
  void ReleaseEverything();

  void BeginFrame();

 private:
  struct KeyChange {
    Key key;
    bool down;
  };
  struct Wheel {
    float notches;
  };
  struct ReleaseAll {};
  using Report = std::variant<Touch, KeyChange, std::string, Wheel, ReleaseAll>;

  // Each answers false when the report has to wait for the next frame.
  bool Take(const Touch& report);
  bool Take(const KeyChange& report);
  bool Take(const std::string& text);
  bool Take(const Wheel& report);
  bool Take(const ReleaseAll&);

  std::deque<Report> reports_;
  std::vector<Touch> touches_;
  std::optional<int> pointerFinger_;
  Vec2 pointerPosition_;
  float wheel_ = 0;
  std::set<Key> heldKeys_;
  std::vector<Key> pressedKeys_;
  std::vector<Key> keyStrokes_;
  std::string typedText_;
  bool multiTouch_ = true;
};

}  // namespace scoopwell
