/*
 * Searches under the post during `Setup` and gives each loose obstacle found a joint at the post's
 * place. `door` and `rigidBody` end up on the last one, which the inherited motor then drives.
 * `SetHolding` switches between a trigger that may show a gear and a solid post.
 */
#include "play/obstacles/hinged/peg_script.h"

#include "core/model/obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr float kReach = 0.3f;

}  // namespace

void PegScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  SeeSawScript::Setup(std::move(record), obstacleIndex);
  // Has to follow the base's `Setup`, since `SetHolding` reads the power from the record.
  CheckAndSetupHingeJoints();
}

void PegScript::CheckAndSetupHingeJoints(const Node* sliceObj) {
  // A full search starts from a solid post; a search for one object leaves the present hold alone.
  if (!sliceObj) SetHolding(false);
  for (Collider* hit :
       Physics::Get().OverlapCircle(XY(node().position()), kReach, hingeLayerMask)) {
    Node& object = hit->node();
    auto* pinned = object.Get<ObstacleScript>();
    auto* body = object.Get<RigidBody>();
    if (pinned && body && (!sliceObj || sliceObj == &object)) Pin(*pinned, *body);
  }
}

void PegScript::Pin(ObstacleScript& pinned, RigidBody& body) {
  door = pinned.node();
  rigidBody = body;
  HingeJoint& joint = door->Add<HingeJoint>();
  joint.SetAnchor(XY(door->ToLocal(node().position())));
  joint.SetCollideConnected(true);
  // Through this list a shattering obstacle finds the pegs to release.
  pinned.pegs.push_back(this);
  hingeMesh->SetActive(true);
  SetHolding(true);
}

void PegScript::SetHolding(bool holding) {
  collider->SetTrigger(holding);
  gear->SetActive(holding && obstacle->time != 0);
}

// Pegs come last, so what had shattered is whole again by now. A solid peg would jam in it.
void PegScript::RestoreStateForUndo() {
  if (door && !door->Get<ObstacleScript>()->isBroken) SetHolding(true);
}

Routine PegScript::CheckPegsLate(Ref<Node> sliceObj) {
  co_await NextFrame();
  // The object may be gone by the next frame.
  if (sliceObj) CheckAndSetupHingeJoints(sliceObj);
}

}  // namespace scoopwell
