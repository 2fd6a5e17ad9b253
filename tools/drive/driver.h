// Runs the real game with no display, on a virtual clock, and plays it through the input that a
// player's fingers use. docs/driver.md lists the commands.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/input/input.h"

namespace scoopwell {

class Engine;
class Window;

class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  // Starts the game and passes through the loading scene. `state` prints to `output`.
  Driver(Options options, std::ostream& output);
  ~Driver();

  // Runs the commands up to the first that fails, and answers "line N: reason" for that one.
  [[nodiscard]] std::optional<std::string> Run(std::istream& script);

  void RunFrames(int count);
  void Wait(float seconds);
  // Runs frames until the condition holds. False when the time is up first.
  bool Until(const std::function<bool()>& condition, float seconds);

  // One touch event, then one frame. Here as in the game, positions count from the lower left.
  void Touch(TouchPhase phase, Vec2 position, int finger = 0);

  // From now on, moves each point that a script digs through by a random amount of up to `units`
  // board units, drawn from `seed`, so that the same script always moves them alike. 0 stops it.
  void Jitter(std::uint32_t seed, float units);
  Vec2 Jittered(Vec2 point);

  // Quits the game and starts it again on the same data folder.
  void Relaunch();
  // Does it now, and again whenever a launch loads the game scene, before anything in it starts:
  // what `remote` changes stays changed across `relaunch`, as a remote value would.
  void KeepAcrossLaunches(std::function<void()> change);
  // From the next launch on, the advertising kit hands this tuning value to the loading scene with
  // its others, so that even what the game reads while its scene is built sees it.
  void AddRemoteValue(const std::string& name, TuningValue value);
  // Draws the screen. False, with the reason in `error`, when there is no OpenGL.
  bool Draw(std::string* error = nullptr);

  Engine& engine() { return *engine_; }
  std::ostream& output() { return output_; }

 private:
  void Launch();

  struct Listener;

  Options options_;
  std::ostream& output_;
  std::vector<std::function<void()>> kept_;
  std::unique_ptr<Listener> listener_;
  // Opened at the first drawing. It outlives the engine, whose textures are in its context.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
  std::mt19937 jitter_;
  float jitterUnits_ = 0;
};

}  // namespace scoopwell
