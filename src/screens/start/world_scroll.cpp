#include "screens/start/world_scroll.h"

#include <algorithm>
#include <cmath>

#include "core/math/qb_lerp.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "screens/start/stage_banner.h"
#include "screens/start/start_view.h"
#include "screens/world/gate_script.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/progress_ball_script.h"
#include "screens/world/stage_manager.h"

namespace scoopwell {
namespace {

// The world moves this many times as far as the finger.
constexpr float kDragFactor = 2;
// A fling faster than this, in units a frame, is boosted.
constexpr float kFastFling = 20;
constexpr float kGlideFriction = 0.95f;

// A scroll takes this long for each square root of its length, and one of the extras.
constexpr float kSecondsPerRoot = 0.1f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kGateSeconds = 0.5f;
constexpr float kDriftSeconds = 3;

// Times the screen's aspect: how far below the middle of the first, the top and a closed section
// the view stops, and below which it snaps back instead of gliding.
constexpr float kBelowFirst = 10;
constexpr float kBelowTop = 5;
constexpr float kBelowClosed = 10;
constexpr float kLowestGlide = -5;

StageManager& World() { return *StageManager::instance; }
int LastIndex() { return static_cast<int>(World().stageScripts.size()) - 1; }
float HeightOf(int index) { return index * NewStageScript::kStageHeight; }

// The lower one of two that are equally near.
int SectionNearest(float y) {
  const float nearest = std::ceil(y / NewStageScript::kStageHeight - 0.5f);
  return static_cast<int>(std::clamp<float>(nearest, 0, LastIndex()));
}

}  // namespace

void WorldScroll::OnLateFrame() {
  if (!view->IsInFront()) return fingerY_.reset();
  const Input& input = Input::Get();
  if (input.pointerPressed()) fingerY_.reset();
  if (input.pointerPressed() || (fingerY_ && input.pointerHeld())) {
    Drag();
  } else if (std::exchange(fingerY_, std::nullopt)) {
    Fling();
  } else if (autoScroll_) {
    FollowAutoScroll();
  } else {
    moveY *= kGlideFriction;
    posY += moveY;
  }
  UpdateScroll();
}

void WorldScroll::Drag() {
  const Vec3 onGround = World().GetWorldPositionOnPlane(Input::Get().pointerPosition());
  const float y = World().cameraTRN->ToLocal(onGround).y;
  moveY = (fingerY_.value_or(y) - y) * kDragFactor;
  posY += moveY;
  fingerY_ = y;
}

void WorldScroll::Fling() {
  if (std::abs(moveY) > kFastFling) {
    moveY *= std::abs(moveY) / kFastFling;
    Log("speed:{}", moveY);
  }
  const int target = SectionNearest(lookAhead());
  const bool staysWithBall = target == view->progressIndex && target == view->banner->lastIndex();
  if (!staysWithBall || posY < kLowestGlide * World().aspect()) ScrollToIndex(target, false);
}

void WorldScroll::ScrollToIndex(int toIndex, bool forced) {
  Log("ScrollToIndex:{}", toIndex);
  forced_ = forced;
  index = toIndex;
  const Node& ball = World().progressBall->node();
  const float ballY = ball.position().y;
  float target = HeightOf(index);
  const bool ballIsNearer = std::abs(target - lookAhead()) > std::abs(ballY - lookAhead());
  if (index == view->progressIndex && ball.active() && (forced || ballIsNearer)) {
    target = ballY;
  } else if (!view->IsStageUnlocked(index)) {
    target -= kBelowClosed * World().aspect();
  }
  StartAutoScroll(target, kSnapSeconds + (forced ? kDriftSeconds : 0));
}

void WorldScroll::ScrollToGate(int toIndex) {
  index = toIndex;
  StartAutoScroll(World().stageScripts[index]->gate->node().position().y, kGateSeconds);
}

void WorldScroll::StartAutoScroll(float toPosY, float extraSeconds) {
  autoScroll_ = true;
  fromPosY_ = posY;
  toPosY_ = toPosY;
  fromTime_ = Time::Get().now();
  scrollDuration_ = std::sqrt(std::abs(toPosY - posY)) * kSecondsPerRoot + extraSeconds;
}

void WorldScroll::FollowAutoScroll() {
  moveY = 0;
  const float t = std::min(Time::Get().now() - fromTime_, scrollDuration_);
  posY = forced_ ? QBLerp::EaseInOutCubic(fromPosY_, toPosY_, t, scrollDuration_)
                 : QBLerp::EaseOutCubic(fromPosY_, toPosY_, t, scrollDuration_);
  autoScroll_ = t < scrollDuration_;
}

void WorldScroll::UpdateScroll() {
  const float aspect = World().aspect();
  posY = std::clamp(posY, -kBelowFirst * aspect, HeightOf(LastIndex()) - kBelowTop * aspect);
  if (index > LastIndex()) {
    Log("index too high:{}", index);
    index = LastIndex();
  }
  World().LookAt(posY, view->progressIndex);
  // An open section puts its theme's colours back on as the view comes to it; one that is opening
  // is left to its gate.
  const bool reached = index != view->banner->lastIndex();
  if (reached && !view->unlocking && view->IsStageUnlocked(index))
    World().stageScripts[index]->Show();
  view->banner->Follow(index, posY);
}

}  // namespace scoopwell
