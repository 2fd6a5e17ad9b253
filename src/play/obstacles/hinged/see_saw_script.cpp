/*
 * Drives the plank during play and gives each of its ends its own push from a blast. Moves are
 * recorded and played back with the position of the turning part itself, not that of this node.
 */
#include "play/obstacles/hinged/see_saw_script.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/obstacle.h"
#include "platform/scene/node.h"
#include "play/common/blast.h"

namespace scoopwell {
namespace {

constexpr float kBlastOnEachEnd = 3 * GameGlobals::bombForce;

}  // namespace

void SeeSawScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  TrapDoorScript::Setup(std::move(record), obstacleIndex);
  gear->SetActive(obstacle->time != 0);
}

void SeeSawScript::OnStep() {
  if (!rigidBody) return;
  // Old levels kept something else in this field.
  if (obstacle->time > 1) {
    // Done before the check for play, so the gear goes even while the game is not playing, and
    // `Drive` gets no power above 1.
    obstacle->time = 0;
    gear->SetActive(false);
  }
  if (!GameManager::instance->isPlaying) return;
  Drive({.topSpeed = 500, .torqueImpulse = 20});
  ObstacleScript::OnStep();
}

void SeeSawScript::RecordChanges(SolutionPlaybackFrame& frame) {
  if (door) turns_.Record(frame, index, XY(door->position()), door->angle());
}

void SeeSawScript::Playback(const SolutionPlayback& move) {
  if (!door || !IsOwn(move)) return;
  // A move holds no depth, so the door keeps its own.
  door->SetPose(move.ToVector3(door->position().z), FromEuler(move.ToEulerAngle()));
}

void SeeSawScript::BombDetonated(Vec2 center, float radius, float /*effectRadius*/) {
  // Only the reach and the delay are used; the push is worked out after the wait, from where the
  // ends are by then.
  const Blast blast = Blast::OnLever(XY(node().position()), center, radius);
  if (rigidBody && blast.reaches()) StartRoutine(BombBlastWave(center, radius, blast.delay));
}

Routine SeeSawScript::BombBlastWave(Vec2 center, float radius, float delay) {
  co_await BlastArrival_CR(delay);
  if (!rigidBody) co_return;
  for (const Vec2& end : {DoorEnd(1), DoorEnd(-1)}) {
    // Beyond the nearest distance, an end twice as far gets half the push. The lower bound keeps
    // the push finite at the bomb's centre.
    const float distance = std::max(glm::distance(end, center), Blast::kLeverNearest * radius);
    rigidBody->AddImpulseAt(kBlastOnEachEnd * radius / distance * Normalized(end - center), end);
  }
}

}  // namespace scoopwell
