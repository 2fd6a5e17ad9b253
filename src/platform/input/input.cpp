/*
 * Turns reports that come in at odd moments into a state that holds still for a whole frame. The
 * report methods only append to one queue; BeginFrame clears what belonged to the last frame and
 * hands the queue, oldest first, to the Take overload for each type. The first report that is
 * refused stops the queue, and it waits with everything behind it for the next frame, so fingers,
 * keys and text keep their order. The queries read only what BeginFrame left.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/base/device.h"

namespace scoopwell {

std::optional<Key> KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kNames[] = {{"backspace", Key::Backspace},
                                                         {"tab", Key::Tab},
                                                         {"return", Key::Return},
                                                         {"enter", Key::Return},
                                                         {"escape", Key::Escape},
                                                         {"space", Key::Space},
                                                         {"delete", Key::Delete},
                                                         {"left", Key::Left},
                                                         {"right", Key::Right},
                                                         {"up", Key::Up},
                                                         {"down", Key::Down},
                                                         {"home", Key::Home},
                                                         {"end", Key::End},
                                                         {"leftshift", Key::LeftShift},
                                                         {"rightshift", Key::RightShift},
                                                         {"leftcontrol", Key::LeftControl},
                                                         {"leftalt", Key::LeftAlt}};

  // Spaces are dropped as well as case, so "Left Alt" is looked up as "leftalt". A name of one
  // blank therefore ends up empty and finds nothing; the space bar has to be spelled "space".
  std::string lowercase;
  for (unsigned char c : name) {
    if (c != ' ') lowercase += static_cast<char>(std::tolower(c));
  }
  if (lowercase.size() == 1) return static_cast<Key>(lowercase[0]);
  for (const auto& [known, key] : kNames) {
    if (known == lowercase) return key;
  }
  return std::nullopt;
}

// The pointer's finger came down when no other was there, so it is first in the list.
bool Input::pointerPressed() const {
  return pointerFinger_ && touches_.front().phase == TouchPhase::Began;
}
bool Input::pointerHeld() const { return pointerFinger_ && !touches_.front().lifted(); }
bool Input::pointerReleased() const { return pointerFinger_ && touches_.front().lifted(); }

// Auto-repeats don't count here: they reach keyStrokes_ but not pressedKeys_.
bool Input::WasPressed(Key key) const { return std::ranges::count(pressedKeys_, key) > 0; }

bool Input::IsDeveloperShortcutHeld() const {
  return Device::Get().isDevelopment() && IsHeld(Key::LeftAlt);
}

void Input::ReportTouch(int fingerId, TouchPhase phase, Vec2 position) {
  reports_.emplace_back(Touch{fingerId, phase, position});
}
void Input::ReportKey(Key key, bool down) { reports_.emplace_back(KeyChange{key, down}); }
void Input::ReportText(std::string text) { reports_.emplace_back(std::move(text)); }
void Input::ReportWheel(float notches) { reports_.emplace_back(Wheel{notches}); }
void Input::ReleaseEverything() { reports_.emplace_back(ReleaseAll{}); }

void Input::BeginFrame() {
  // Has to come before the erase, because pointerReleased looks at the front of the list, which
  // would then be another finger or none at all.
  if (pointerReleased()) pointerFinger_.reset();
  std::erase_if(touches_, std::mem_fn(&Touch::lifted));
  // Only the finger and its place carry over; the delta goes back to zero.
  for (Touch& touch : touches_) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  wheel_ = 0;
  pressedKeys_.clear();
  keyStrokes_.clear();
  typedText_.clear();

  // A report leaves the queue only after Take has accepted it, so a refused one is tried again
  // first thing next frame.
  const auto take = [this](const auto& report) { return Take(report); };
  while (!reports_.empty() && std::visit(take, reports_.front())) reports_.pop_front();
}

// A finger has one phase a frame. However fast the reports come, the game sees it come down, then
// move, then lift, so neither a tap nor the end of a flick is lost.
bool Input::Take(const Touch& report) {
  const auto touch = std::ranges::find(touches_, report.fingerId, &Touch::fingerId);
  if (touch == touches_.end()) {
    // With no finger down, any report moves the pointer; this is how a hovering mouse gets its
    // position.
    if (touches_.empty()) pointerPosition_ = report.position;
    // Answers true to drop the report: moves and lifts of a finger that isn't listed would
    // otherwise block the queue for good.
    if (report.phase != TouchPhase::Began || (!multiTouch_ && !touches_.empty())) return true;
    // Set only when the list is empty. If the pointer lifts while a second finger stays down, that
    // finger doesn't inherit the role.
    if (touches_.empty()) pointerFinger_ = report.fingerId;
    touches_.push_back(report);
    return true;
  }

  // A quick tap thus takes two frames: Began in one, Ended in the next.
  if (touch->phase == TouchPhase::Began || touch->lifted()) return false;
  if (report.lifted() && touch->phase == TouchPhase::Moved) return false;
  // Moves within a frame add up: from x 10 to 14 to 20 gives 4 + 6 = 10. The delta must be taken
  // before the position is overwritten.
  touch->delta += report.position - touch->position;
  touch->position = report.position;
  if (report.lifted()) {
    touch->phase = report.phase;
  } else if (touch->delta != Vec2()) {
    touch->phase = TouchPhase::Moved;
  }
  if (pointerFinger_ == report.fingerId) pointerPosition_ = report.position;
  return true;
}

bool Input::Take(const KeyChange& report) {
  if (!report.down) {
    // The release of a key that went down in this frame waits, so even the shortest press is held
    // for one frame.
    if (WasPressed(report.key)) return false;
    heldKeys_.erase(report.key);
    return true;
  }
  // Readers take a frame's keys first and its text second, so that must be the order they came in.
  if (!typedText_.empty()) return false;
  // The insert fails for a key already held, which makes this a repeat: a stroke, but not a press.
  if (heldKeys_.insert(report.key).second) pressedKeys_.push_back(report.key);
  keyStrokes_.push_back(report.key);
  return true;
}

bool Input::Take(const std::string& text) {
  typedText_ += text;
  return true;
}

bool Input::Take(const Wheel& report) {
  wheel_ += report.notches;
  return true;
}

bool Input::Take(const ReleaseAll&) {
  const auto isResting = [](const Touch& touch) { return touch.phase == TouchPhase::Stationary; };
  // Waits until each finger's Began or Moved has been seen for a frame. With no fingers down it
  // passes at once.
  if (!std::ranges::all_of(touches_, isResting)) return false;
  for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
  heldKeys_.clear();
  return true;
}

}  // namespace scoopwell
