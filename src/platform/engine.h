// The engine: owns one of each platform module, and runs them in the order of a frame.
#pragma once

#include <memory>

#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/settings.h"

namespace scoopwell {

class Window;

class Engine {
 public:
  enum class Sound { Audible, Silent };

  // The data folder of `settings` must exist. `screenSize` is in pixels.
  Engine(const Settings& settings, Vec2 screenSize, Sound sound);
  // Tells the components that the app quits, then takes everything down.
  ~Engine();

  // Runs frames in real time until the window is closed or the game quits.
  void RunInWindow(Window& window);

  // One frame that took `seconds`. `show` is called at the point where the frame is drawn.
  void RunFrame(double seconds, const Action& show = {});
  // Draws the scene as it stands. Needs a `Window`, and changes nothing in the game.
  void Draw();

  void SetFocused(bool focused);
  // While the app is paused, frames move only the wall clock and unscaled time.
  void SetPaused(bool paused);

 private:
  struct Modules;
  std::unique_ptr<Modules> modules_;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace scoopwell
