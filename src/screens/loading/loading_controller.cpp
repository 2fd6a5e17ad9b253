/*
 * Starts a routine when the scene starts, which waits for both the kit and a minimum time, then
 * sets up the A/B test and loads the game scene. Meanwhile it moves a progress value that follows
 * the clock, not the kit's real progress.
 */
#include "screens/loading/loading_controller.h"

#include "app/scenes.h"
#include "core/qb_tune.h"
#include "platform/base/time.h"
#include "platform/scene/scene.h"

namespace scoopwell {
namespace {

constexpr float kStepSeconds = 0.1f;

}  // namespace

void LoadingController::OnCreate() {
  HexfoldKit::Get().initFinished.Subscribe(this, &LoadingController::OnHexfoldKitInitFinished);
  // The kit may be quicker than the scene.
  if (const auto& result = HexfoldKit::Get().initResult()) OnHexfoldKitInitFinished(*result);
}

void LoadingController::OnStart() { StartRoutine(InitialLoad()); }

Routine LoadingController::InitialLoad() {
  Log("LOADING STARTED...");
  _startTime = Time::Get().now();
  // Each step adds 0.05 per 0.1 seconds, so with a quick kit the value is near 0.5 after the
  // one-second minimum and then jumps to 1.
  while (!_hexfoldKitLoaded || Time::Get().now() - _startTime < MINIMUM_WAIT) {
    co_await Seconds(kStepSeconds);
    if (_HKProgress <= 1) _HKProgress += PERCENT_PER_STEP;
  }
  _HKProgress = 1;
  HexfoldKit::Get().initFinished.Unsubscribe(this);
  QBTune::InitializeABTest();
  Log("LOADING MAIN SCENE...");
  LoadGameScene();
}

void LoadingController::LoadGameScene() { Scene::Get().Load(kGameScene); }

}  // namespace scoopwell
