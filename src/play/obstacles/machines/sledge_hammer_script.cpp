/*
 * Keeps the handle and the stone head in step wherever the hammer is paused, undone, replayed or
 * hit by a blast. The base class looks after the handle's body, and this code adds what concerns
 * the head. Undo and playback place the handle first and then derive the head's pose from it.
 */
#include "play/obstacles/machines/sledge_hammer_script.h"

#include "core/model/obstacle.h"
#include "core/solution/solution.h"
#include "platform/scene/node.h"
#include "play/common/blast.h"

namespace scoopwell {
namespace {

constexpr float kStoppedSpeed = 0.01f;

}  // namespace

void SledgeHammerScript::Pause() {
  // A second pause ends here, before the head's hold is taken again.
  if (!hold_.Hold(*rigidBody)) return Log("already paused");
  headHold_.Hold(*stoneHead);
}

void SledgeHammerScript::Resume() {
  hold_.Release(*rigidBody);
  headHold_.Release(*stoneHead);
}

void SledgeHammerScript::OnStep() {
  ObstacleScript::OnStep();
  // Ends the last creeping movement, so that the handle comes to rest.
  if (rigidBody->speed() < kStoppedSpeed) rigidBody->SetVelocity({});
}

void SledgeHammerScript::SaveStateForUndo() {
  ObstacleScript::SaveStateForUndo();
  savedSwings_.Push({rigidBody->position(), stoneHead->velocity()});
}

void SledgeHammerScript::RestoreStateForUndo() {
  ObstacleScript::RestoreStateForUndo();
  const SavedSwing* swing = savedSwings_.StepBack();
  if (!swing) return;
  // The base has already turned the handle back; the head's pose needs both that rotation and this
  // position.
  rigidBody->SetPosition(swing->doorPos);
  PutHeadOnHandle();
  stoneHead->SetVelocity(swing->headVelocity);
  // Welded bodies turn at the same rate, so the head's spin needs no saving of its own.
  stoneHead->SetAngularVelocity(rigidBody->angularVelocity());
}

// Records the handle's pose in place of the base's record of the node.
void SledgeHammerScript::RecordChanges(SolutionPlaybackFrame& frame) {
  turns_.Record(frame, index, XY(door->position()), door->angle());
}

void SledgeHammerScript::Playback(const SolutionPlayback& move) {
  if (!IsOwn(move)) return;
  door->SetPose(move.ToVector3(door->position().z), FromEuler(move.ToEulerAngle()));
  PutHeadOnHandle();
}

void SledgeHammerScript::PutHeadOnHandle() {
  // Half a length along the handle from its middle: 5 units out for a hammer of length 10.
  stoneHead->node().SetPose(door->position() + door->right() * (obstacle->length / 2),
                            door->rotation());
}

void SledgeHammerScript::BombDidExplode(Vec2 center, float size) {
  const Blast blast = Blast::OnLever(XY(node().position()), center, size);
  if (blast.reaches()) StartRoutine(BombBlastWave(blast.force, blast.delay));
}

Routine SledgeHammerScript::BombBlastWave(Vec2 force, float delay) {
  co_await BlastArrival_CR(delay);
  // The head's position is read after the wait, so the push lands where the head has swung to by
  // then.
  rigidBody->AddImpulseAt(force, stoneHead->position());
}

}  // namespace scoopwell
