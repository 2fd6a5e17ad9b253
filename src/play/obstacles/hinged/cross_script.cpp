/*
 * Drives the planks with a motor during play, and turns a blast into a delayed push that spins
 * them. Each late frame puts the turning part back on its pivot.
 */
#include "play/obstacles/hinged/cross_script.h"

#include "core/game_manager.h"
#include "core/model/obstacle.h"
#include "platform/scene/node.h"
#include "play/common/blast.h"

namespace scoopwell {
namespace {

constexpr float kBlastFactor = 4;

}  // namespace

void CrossScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  TrapDoorScript::Setup(std::move(record), obstacleIndex);
  // A negative power turns the other way, so it shows the gear too.
  gear->SetActive(obstacle->time != 0);
}

void CrossScript::OnStep() {
  if (!GameManager::instance->isPlaying || !rigidBody) return;
  Drive({.topSpeed = 250, .torqueImpulse = 10});
  ObstacleScript::OnStep();
}

// Under load the joint gives a little, which would show.
void CrossScript::OnLateFrame() {
  if (door && door->localPosition() != Vec3()) door->SetLocalPosition({});
}

void CrossScript::BombDetonated(Vec2 center, float radius, float effectRadius) {
  const Blast blast = Blast::At(XY(node().position()), center, radius, effectRadius);
  if (blast.reaches()) StartRoutine(BombBlastWave(blast.force, blast.delay));
}

Routine CrossScript::BombBlastWave(Vec2 force, float delay) {
  co_await BlastArrival_CR(delay);
  // The whole push goes to one end, because equal pushes on both would not turn it about its
  // middle.
  if (rigidBody) rigidBody->AddImpulseAt(kBlastFactor * force, DoorEnd(1));
}

}  // namespace scoopwell
