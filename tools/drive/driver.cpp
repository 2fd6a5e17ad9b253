/*
 * Starts the game, moves it on in frames of a sixtieth of a second and runs script commands
 * between them. Launch builds an engine and runs frames until the game scene is loaded; Relaunch
 * destroys the old engine and takes the same way again, while the options, the kept changes and
 * the jitter live on in the driver. Wait, Until and Touch all advance the game through RunFrames.
 * A command that fails ends the script in Run, which turns the exception into text.
 */
#include "drive/driver.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <thread>

#include "app/game.h"
#include "app/scenes.h"
#include "drive/commands.h"
#include "platform/base/chance.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/net/http.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/scene.h"

namespace scoopwell {
namespace {

constexpr float kLongestLoadingSeconds = 60;

}  // namespace

// Owns the driver's subscription to the scene loads of each launch.
struct Driver::Listener : Referable {};

Driver::Driver(Options options, std::ostream& output)
    : options_(std::move(options)), output_(output), listener_(std::make_unique<Listener>()) {
  Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
  engine_ = std::make_unique<Engine>(options_.settings, options_.size, Engine::Sound::Silent);
  // The clock, the seed and the subscription are set once the engine exists and before the game
  // starts, so its first scene already runs with them.
  WallClock::Get().Set(options_.clock);
  Chance::Get().Seed(options_.seed);
  // The loading scene reads the remote values; the game scene is the first to use them.
  Scene::Get().loaded.Subscribe(listener_.get(), [this] {
    if (Scene::Get().index() != kGameScene) return;
    for (const auto& change : kept_) change();
  });
  // The link is used up by the first launch; a relaunch starts without one.
  StartGame(std::exchange(options_.link, ""));
  if (!Until([] { return Scene::Get().index() == kGameScene; }, kLongestLoadingSeconds)) {
    Fatal("The loading scene did not end");
  }
}

void Driver::Relaunch() {
  // Launch sets the clock from the options, so the current time is saved there first. Otherwise a
  // relaunch would throw the game back to its starting time.
  options_.clock = WallClock::Get().Now();
  // Assigning a new engine directly would build it while the old one was still alive.
  engine_.reset();
  Launch();
}

void Driver::KeepAcrossLaunches(std::function<void()> change) {
  // Runs before the move, which may leave `change` empty.
  change();
  kept_.push_back(std::move(change));
}

void Driver::AddRemoteValue(const std::string& name, TuningValue value) {
  options_.settings.tuning.insert_or_assign(name, value);
}

std::optional<std::string> Driver::Run(std::istream& script) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank and comment lines count too, so the number matches the file.
    ++number;
    try {
      RunCommand(*this, line);
    } catch (const CommandFailed& failure) {
      return fmt::format("line {}: {}", number, failure.reason);
    }
  }
  return std::nullopt;
}

void Driver::RunFrames(int count) {
  constexpr std::chrono::duration<double> kFrame(1.0 / kFramesPerSecond);
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine_->RunFrame(kFrame.count(), [this] {
      std::string error;
      if (Renderer::Get().frameWanted && !Draw(&error)) {
        LogError("cannot draw: {}", error);
        // Left set, the request would bring another attempt and another log entry in the next
        // frame.
        Renderer::Get().frameWanted = false;
      }
    });
    // A server lives in real time: racing ahead would make it look stalled.
    if (Http::Get().busy()) std::this_thread::sleep_until(start + kFrame);
  }
}

// Rounds to whole frames: 0.01 seconds is one frame, 0.005 is none.
void Driver::Wait(float seconds) { RunFrames(RoundToInt(seconds * kFramesPerSecond)); }

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first frame and after the last. One second allows 60
  // frames and 61 checks; zero seconds allows one check and no frame.
  for (int left = RoundToInt(seconds * kFramesPerSecond); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames(1);
  }
  return true;
}

void Driver::Touch(TouchPhase phase, Vec2 position, int finger) {
  Input::Get().ReportTouch(finger, phase, position);
  RunFrames(1);
}

void Driver::Jitter(std::uint32_t seed, float units) {
  jitter_.seed(seed);
  jitterUnits_ = units;
}

Vec2 Driver::Jittered(Vec2 point) {
  if (jitterUnits_ <= 0) return point;
  // Evenly over the disc, from the generator's raw numbers, which are the same everywhere.
  const auto unit = [this] { return static_cast<float>(jitter_()) / 4'294'967'296.f; };
  // The root makes up for the greater area further out: a draw of 0.25 gives half the radius, and
  // the inner half of the radius holds a quarter of the disc. Distance and angle are drawn in
  // separate statements, which fixes their order.
  const float distance = jitterUnits_ * std::sqrt(unit());
  const float angle = 2 * glm::pi<float>() * unit();
  return point + distance * Vec2{std::cos(angle), std::sin(angle)};
}

bool Driver::Draw(std::string* error) {
  // After a failure the window stays null, so the next drawing tries to open it again.
  if (!window_) window_ = Window::OpenOffscreen(options_.size, error);
  if (window_) engine_->Draw();
  return window_ != nullptr;
}

}  // namespace scoopwell
