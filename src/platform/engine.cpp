/*
 * Owns every module of the running game and drives them frame by frame. `RunInWindow` measures
 * time, passes on focus and visibility, and calls `RunFrame`, which takes the modules through one
 * frame in a fixed order. While paused, only the clocks and the network requests move on. A caller
 * can also run frames itself, with or without something to show.
 */
#include "platform/engine.h"

#include <chrono>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/base/chance.h"
#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/base/memory.h"
#include "platform/base/package.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/scene.h"
#include "platform/services/deep_links.h"
#include "platform/services/game_services.h"
#include "platform/services/haptics.h"
#include "platform/services/hexfold_kit.h"
#include "platform/services/network.h"
#include "platform/services/notifications.h"
#include "platform/services/replies.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"

namespace scoopwell {

// The scene comes last, so that it goes first: its components use everything else.
struct Engine::Modules {
  Modules(const Settings& settings, Sound sound)
      : device(settings),
        preferences(device.DataPath("preferences.db")),
        audio(sound == Sound::Audible ? AudioOutput::Device : AudioOutput::Silent) {}

  // Members are built in this order, whatever the constructor's list says: `preferences` asks
  // `device` for its path, so `device` has to stay ahead of it.
  Device device;
  Time time;
  WallClock wallClock;
  Chance chance;
  Preferences preferences;
  Input input;
  Audio audio;
  Physics physics;
  Renderer renderer;
  Ui ui;

  Http http;
  Replies replies;
  HexfoldKit kit;
  GameServices gameServices;
  Notifications notifications;
  Haptics haptics;
  Network network;
  DeepLinks deepLinks;

  Templates templates;
  Scene scene;
};

Engine::Engine(const Settings& settings, Vec2 screenSize, Sound sound)
    : modules_(std::make_unique<Modules>(settings, sound)) {
  package::ForgetMissing();
  modules_->device.screenSize = screenSize;
  modules_->kit.Init();
}

// Told while all modules still exist; they are destroyed after this body.
Engine::~Engine() { modules_->scene.Tell(&Component::OnAppQuit); }

void Engine::RunInWindow(Window& window) {
  using Stopwatch = std::chrono::steady_clock;
  using Duration = std::chrono::duration<double>;
  Device& device = modules_->device;
  device.browser = Window::OpenInBrowser;

  auto lastStart = Stopwatch::now();
  while (!device.quitAsked()) {
    const Window::State& state = window.PollEvents(modules_->input);
    if (state.closed) break;
    const auto start = Stopwatch::now();
    // From the start of the last round to the start of this one, so drawing, sleeping and waiting
    // are all counted.
    const double seconds = Duration(start - std::exchange(lastStart, start)).count();
    device.screenSize = window.size();
    // Ahead of the frame, so that the frame already runs with the new focus.
    SetFocused(state.focused && state.visible);

    // The time that has just gone by was spent in the state the app was in, paused or not.
    RunFrame(seconds, [&] {
      Draw();
      window.Present();
    });
    // After the frame. When the window reappears following 10 hidden seconds, `paused_` is still
    // true in `RunFrame`, and those seconds pass as background time instead of game time.
    SetPaused(!state.visible);

    // A display that paces the frames has used up this time already.
    constexpr double kShareOfFrame = 0.97;
    // At 60 frames a second this waits until 16.2 ms after the start. A display that took 16.7 ms
    // is already past that, so nothing is added.
    std::this_thread::sleep_until(start + Duration(kShareOfFrame / device.targetFrameRate));
    // Hidden, the loop sleeps until something happens instead of spinning.
    if (paused_) window.WaitForEvent();
  }
}

void Engine::RunFrame(double seconds, const Action& show) {
  Modules& m = *modules_;
  // These two come before the test for a pause, so that the wall clock and running requests go on
  // through it.
  m.wallClock.Advance(seconds);
  m.http.Poll();
  if (paused_) return m.time.PassInBackground(seconds);

  // The clock moves first, since everything below may ask it for this frame's time.
  m.time.BeginFrame(seconds);
  m.input.BeginFrame();
  m.replies.Deliver();
  m.deepLinks.Deliver();
  m.ui.HandleInput();
  // The step length is read at each call, so a change to it counts from the next step on.
  m.scene.Update([&m] { m.physics.Step(m.time.step()); });
  m.audio.Update(m.time.unscaledDelta());
  // Whatever the player is about to see as theirs is stored first.
  m.preferences.Save();
  // Empty for a frame that nobody looks at.
  if (show) show();
  m.scene.EndFrame();
  // Catches what changed since the save above, while showing or in `EndFrame`.
  m.preferences.Save();
  // Last, when the scene has let go of what the frame destroyed; earlier, that memory wouldn't be
  // free yet.
  memory::ReturnFreedIfAsked();
}

void Engine::Draw() {
  // Lives until `Draw` returns, so it spans all the painting below.
  const Physics::Interpolated betweenSteps;
  modules_->renderer.Draw([this](Painter& painter) { modules_->ui.Draw(painter); });
  modules_->renderer.frameWanted = false;
}

void Engine::SetFocused(bool focused) {
  // `exchange` stores the new state and returns the old, so components hear only of changes.
  if (std::exchange(focused_, focused) == focused) return;
  // Keys let go in another window may not be reported here and would otherwise seem held.
  if (!focused) modules_->input.ReleaseEverything();
  modules_->scene.Tell(&Component::OnAppFocus, focused);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  modules_->audio.SetPaused(paused);
  modules_->scene.Tell(&Component::OnAppPause, paused);
  // A paused app may be ended without another word.
  modules_->preferences.Save();
}

}  // namespace scoopwell
