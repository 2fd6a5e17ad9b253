/*
 * Turns a blast into a delayed twist of the door, and records and replays the node's place
 * together with the door's angle. `Drive` and `DoorEnd` serve the derived machines, which call
 * `Drive` once a step.
 */
#include "play/obstacles/hinged/trap_door_script.h"

#include "core/model/obstacle.h"
#include "platform/scene/node.h"
#include "play/common/blast.h"

namespace scoopwell {
namespace {

constexpr float kBlastLever = -8;

}  // namespace

void TrapDoorScript::Pause() {
  if (paused()) Log("already paused");
  ObstacleScript::Pause();
}

void TrapDoorScript::RecordChanges(SolutionPlaybackFrame& frame) {
  if (door) turns_.Record(frame, index, XY(node().position()), door->angle());
}

void TrapDoorScript::Playback(const SolutionPlayback& move) {
  if (!door || !IsOwn(move)) return;
  node().SetPosition2D(move.ToVector2());
  door->SetRotation(FromEuler(move.ToEulerAngle()));
}

void TrapDoorScript::BombDetonated(Vec2 center, float radius, float effectRadius) {
  const Blast blast = Blast::At(XY(node().position()), center, radius, effectRadius);
  if (blast.reaches()) StartRoutine(BombBlastWave(blast.force, blast.delay));
}

Routine TrapDoorScript::BombBlastWave(Vec2 force, float delay) {
  co_await BlastArrival_CR(delay);
  if (!rigidBody) co_return;
  Log("here");
  // Only the part of the force that points across the door counts; one along it gives 0.
  rigidBody->AddTorqueImpulse(kBlastLever * glm::dot(force, XY(door->up())));
}

// Reads `rigidBody` unchecked, so callers test it first.
void TrapDoorScript::Drive(Motor motor) {
  const float wanted = obstacle->time * motor.topSpeed;
  const float clockwise = -rigidBody->angularVelocity();
  // Power 0.5 with a top speed of 500 wants 250: it pushes at 200 and stops at 250. A door that
  // turns faster is not braked.
  if (wanted > 0 && wanted > clockwise) rigidBody->AddTorqueImpulse(-motor.torqueImpulse);
  if (wanted < 0 && wanted < clockwise) rigidBody->AddTorqueImpulse(motor.torqueImpulse);
}

Vec2 TrapDoorScript::DoorEnd(float side) const {
  return XY(door->position() + door->right() * (side * door->scale().x / 2));
}

}  // namespace scoopwell
