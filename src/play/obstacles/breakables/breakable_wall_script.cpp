/*
 * Answers a crater by working out a push and a delay from the distance to the bomb, then waits in
 * a routine before it breaks the obstacle. Breaking informs the `ObstacleScript` on the same node,
 * spawns a splitter for the debris and releases the pegs. `isBroken` is tested before and after
 * the wait, so only the first of several waves takes effect.
 */
#include "play/obstacles/breakables/breakable_wall_script.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/obstacle.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "play/debris/splitter_script.h"
#include "play/obstacles/hinged/peg_script.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

// Anything nearer to the bomb counts as this far away.
constexpr float kNearestDistance = 6;
constexpr float kForceShare = 0.02f;
// In seconds.
constexpr float kHeadStart = 0.07f;
constexpr float kWaveSlowdown = 2;

}  // namespace

void BreakableWallScript::OnStart() { node().Get<ObstacleScript>()->shouldSaveStateForUndo = true; }

void BreakableWallScript::BombDetonatedAndCutHole(Vec2 bombCenter, float bombSize,
                                                  float cutRadius) {
  if (isBroken) return;
  const Vec2 away = XY(node().position()) - bombCenter;
  // With a cut radius of 10, a wall 4 away counts as 6 away, and one 12 away as 10. The second
  // gets no force, yet it still shatters.
  const float distance = std::max(std::min(cutRadius, glm::length(away)), kNearestDistance);
  // The head start comes off before the doubling, so it shortens the wait by 0.14 seconds.
  const float delay = (distance / GameGlobals::bombBlastWaveSpeed - kHeadStart) * kWaveSlowdown;
  const float force = (cutRadius - distance) * GameGlobals::bombForce * bombSize * kForceShare;
  Log("BombDetonatedAndCutHole bombEffect:{} delay:{}", force, delay);
  StartRoutine(BombBlastWave(bombCenter, force * Normalized(away), delay));
}

Routine BreakableWallScript::BombBlastWave(Vec2 pos, Vec2 force, float delay) {
  co_await Seconds(delay);
  co_await NextStep();
  // Another bomb's wave may have come first.
  if (isBroken) co_return;
  node().Get<ObstacleScript>()->Break();
  Shatter(pos, force);
  isBroken = true;
}

void BreakableWallScript::Shatter(Vec2 pos, Vec2 force) {
  ObstacleScript& script = *node().Get<ObstacleScript>();
  const char* name = script.obstacle->type == ObstacleType::Rock ? "RockSplitter" : "WallSplitter";
  Node* spawner = GameManager::instance->AddLevelObject(name, node().position());
  if (auto* splitter = spawner ? spawner->Get<SplitterScript>() : nullptr) {
    splitter->InitMesh(node(), pos, force);
  }
  // Runs even if no splitter could be made.
  for (PegScript* peg : script.pegs) {
    if (peg) peg->Unhinge();
  }
}

}  // namespace scoopwell
