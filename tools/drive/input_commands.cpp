// The commands that stand for fingers and keys.

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/state.h"
#include "platform/base/device.h"

namespace scoopwell::commands {
namespace {

// Scripts count pixels from the top left, as pictures do.
Vec2 ReadPixel(Arguments& args) {
  const float x = args.Number("an x in pixels");
  // The y is turned over against the screen's height: on a screen 844 pixels high, `10 44` becomes
  // (10, 800).
  return {x, Device::Get().screenSize.y - args.Number("a y in pixels")};
}

}  // namespace

void Tap(Driver& driver, Arguments& args) {
  const std::string name = args.Rest("a control's name");
  const std::optional<Vec2> position = FindControl(name);
  // The failure lists the names that can be tapped at this moment, so a misspelt name shows up
  // beside the right one.
  if (!position) Fail("there is no control \"{}\" to tap, only {}", name, StateAt("controls/name"));
  // FindControl gives the position as the UI holds it, so it goes to Touch without the turning
  // over that ReadPixel does. Of two controls with one name, the first in the UI's list is tapped.
  driver.Touch(TouchPhase::Began, *position);
  driver.Touch(TouchPhase::Ended, *position);
}

void Touch(Driver& driver, Arguments& args) {
  const std::string event = args.Word("down, move or up");
  // Checked before the phase is chosen, because the chain below takes whatever is neither down nor
  // move as up.
  if (event != "down" && event != "move" && event != "up") Fail("expected down, move or up");
  const TouchPhase phase = event == "down"   ? TouchPhase::Began
                           : event == "move" ? TouchPhase::Moved
                                             : TouchPhase::Ended;
  const Vec2 position = ReadPixel(args);
  driver.Touch(phase, position, args.empty() ? 0 : args.Integer("a finger's number"));
}

void Swipe(Driver& driver, Arguments& args) {
  const Vec2 from = ReadPixel(args);
  const Vec2 to = ReadPixel(args);
  // At least one step, so that a swipe of zero seconds still moves and the division below has no
  // zero divisor.
  const int frames = std::max(1, RoundToInt(args.Seconds() * Driver::kFramesPerSecond));
  driver.Touch(TouchPhase::Began, from);
  // Counting starts at 1 because the finger is already at `from`. Four steps from x 0 to x 100 go
  // to 25, 50, 75 and 100, so the last move is at `to`, where the finger is lifted.
  for (int i = 1; i <= frames; ++i) {
    driver.Touch(TouchPhase::Moved, glm::mix(from, to, static_cast<float>(i) / frames));
  }
  driver.Touch(TouchPhase::Ended, to);
}

void PressKey(Driver& driver, Arguments& args) {
  const std::string name = args.Word("a key");
  const std::optional<Key> key = KeyNamed(name);
  if (!key) Fail("there is no key \"{}\"", name);
  const std::string only = args.empty() ? "" : args.Word("down or up");
  if (!only.empty() && only != "down" && only != "up") Fail("expected down or up");
  for (const bool down : {true, false}) {
    // With no word given neither pass is skipped, and press and release each get a frame of their
    // own. With `down` the release is left out, so the key stays reported as held until a later
    // command lets it go.
    if (only == (down ? "up" : "down")) continue;
    Input::Get().ReportKey(*key, down);
    driver.RunFrames(1);
  }
}

void Type(Driver& driver, Arguments& args) {
  Input::Get().ReportText(args.Rest("a text"));
  driver.RunFrames(1);
}

}  // namespace scoopwell::commands
