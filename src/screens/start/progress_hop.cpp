/*
 * Plays the ball's move as a chain of routines under one handle, `jumping_`, so that `Stop` ends
 * whichever step is under way. `JumpToLevel_CR` marks the solved level, opens what has to be
 * opened and sends the ball along a route through `Travel_CR`. If a chest waits there, the hop
 * ends by opening it, and `JumpFromChest` later makes the last short way. Without a chest, and
 * after that short way, the play button bounces.
 */
#include "screens/start/progress_hop.h"

#include <fmt/format.h>

#include <cmath>

#include "core/math/qb_lerp.h"
#include "data/local_db.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "screens/start/start_view.h"
#include "screens/start/world_scroll.h"
#include "screens/world/gate_script.h"
#include "screens/world/level_picker_button_script.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/path_points.h"
#include "screens/world/progress_ball_script.h"
#include "screens/world/stage_manager.h"

namespace scoopwell {
namespace {

constexpr float kBeat = 0.25f;
constexpr float kCrouchSeconds = 0.15f;
constexpr float kSecondsBeforeInvite = 0.5f;

constexpr float kPointSpacing = 0.2f;
// With points 0.2 apart this gives about 4 units a second: a route of 4 units has some 20 points
// and takes about one second.
constexpr float kSecondsPerPoint = 0.05f;
constexpr int kJumpsThroughGate = 10;
constexpr float kHopHeight = 2;
constexpr float kHopHeightFromChest = 1;
constexpr float kRoomForChest = 0.5f;
constexpr int kHopSounds = 3;

ProgressBallScript& Ball() { return *StageManager::instance->progressBall; }

// A level without stats counts as not solved. Replaying a level raises the count past 1, so its
// cell is not marked anew.
bool WasSolvedJustOnce(int level_id) {
  const std::optional<LevelStats> stats = LocalDB::instance->GetLevelStats(level_id);
  return stats && stats->solved_times == 1;
}

}  // namespace

void ProgressHop::JumpToLevel(const NextLevelInfo& next) {
  leadsToChest_ = view->nextLevel->HasRewardToClaim();
  StartRoutine(jumping_, JumpToLevel_CR(next.stageWillBeUnlocked, next.levelWasUnlocked));
}

void ProgressHop::JumpFromChest() { StartRoutine(jumping_, JumpFromChest_CR()); }

void ProgressHop::Stop() {
  jumping_.Stop();
  leadsToChest_ = false;
}

Routine ProgressHop::JumpToLevel_CR(bool unlockStage, bool unlockLevel) {
  if (WasSolvedJustOnce(view->currentLevel->level_id)) {
    view->currentLevel->UpdateCell(true, false, false);
    view->currentLevel->Solve();
  }
  co_await Seconds(kBeat);

  if (unlockStage && view->currentStage->isLocked) {
    view->currentStage->Unlock(false);
    // The route leads through the gate, so the ball waits until it stands open.
    co_await Until([&] { return view->currentStage->gate->opened; });
  }
  view->nextLevel->Unlock(LocalDB::instance->IsLevelSolved(view->nextLevel->level_id));
  if (unlockLevel) {
    PlayWorldSound("Unlock");
    co_await Seconds(kBeat);
  }

  if (leadsToChest_) view->nextLevel->StopChest();
  Routine travel = Travel_CR(RouteToNextLevel());
  co_await travel;

  view->scroll->ScrollToIndex(view->progressIndex, !unlockStage);
  // Clears the flag as the chest opens. The invitation to play is then left to `JumpFromChest_CR`.
  if (std::exchange(leadsToChest_, false)) {
    view->nextLevel->OpenChest();
  } else {
    co_await InviteToPlay_CR();
  }
}

Routine ProgressHop::JumpFromChest_CR() {
  co_await Seconds(kBeat);
  Route route{.height = kHopHeightFromChest};
  // Starts at the ball itself, because after the hop to the chest `currentLevel` is already
  // `nextLevel`.
  route.points = {Ball().node().position(), view->nextLevel->node().position()};
  Routine travel = Travel_CR(std::move(route));
  co_await travel;
  co_await InviteToPlay_CR();
}

ProgressHop::Route ProgressHop::RouteToNextLevel() const {
  Route route{.points = {view->currentLevel->node().position()}, .height = kHopHeight};
  if (view->nextLevel->stage_id != view->currentLevel->stage_id) {
    view->currentStage->gate->steps.AppendTo(route.points);
    route.jumps = kJumpsThroughGate;
  }
  view->nextLevel->steps.AppendTo(route.points);
  if (leadsToChest_) {
    // Drops the last point but one and lowers the end by 0.5, so the ball stops in front of the
    // chest. The steps must add at least two points, or the start would be the one dropped.
    route.points.erase(route.points.end() - 2);
    route.points.back().y -= kRoomForChest;
  }
  return route;
}

Routine ProgressHop::Travel_CR(Route route) {
  Ball().Jump();
  co_await Seconds(kCrouchSeconds);

  // The route must be built before this, since `RouteToNextLevel` starts from the old
  // `currentLevel`.
  view->currentLevel = view->nextLevel;
  const std::vector<Vec3> points = EvenlySpaced(route.points, kPointSpacing);
  const float duration = points.size() * kSecondsPerPoint;
  int jumpsBegun = 0;
  co_await Animate(duration, [&](float elapsed) {
    const auto [from, to, share] = StretchAt(points, elapsed / duration);
    const float jumps = route.jumps * elapsed / duration;
    // The sine is zero at whole numbers, so each jump is one arch, highest halfway. The lift goes
    // towards negative z.
    const float lift = std::abs(std::sin(jumps * kPi)) * route.height;
    Ball().node().SetPosition({XY(QBLerp::EaseInOutCubic(from, to, share, 1)), -lift});
    // A sound falls on the start of each jump: Hop1 at 0, Hop2 at 1, Hop3 at 2, then Hop1 again.
    // The second test keeps the final landing silent, when `jumps` reaches `route.jumps`.
    if (jumps >= jumpsBegun && jumpsBegun < route.jumps) {
      PlayWorldSound(fmt::format("Hop{}", jumpsBegun++ % kHopSounds + 1));
    }
  });
  Ball().node().SetPosition(points.back());
  Ball().Land();
  co_await Seconds(kBeat);
}

Routine ProgressHop::InviteToPlay_CR() {
  co_await Seconds(kSecondsBeforeInvite);
  view->playButtonAnim->Play("BigBounce");
}

}  // namespace scoopwell
