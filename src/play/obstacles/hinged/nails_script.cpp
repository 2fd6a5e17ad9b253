/*
 * One circle query finds what lies under the nails, and the first collider with a body gets the
 * joint. The nails' own node then moves under that body's node.
 */
#include "play/obstacles/hinged/nails_script.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr float kReach = 1;

}  // namespace

void NailsScript::CheckAndSetupHingeJoints() {
  const auto found = Physics::Get().OverlapCircle(XY(node().position()), kReach, hingeLayerMask);
  const auto first = std::ranges::find_if(found, &Collider::body);
  thisCollider->SetTrigger(first != found.end());
  if (first == found.end()) return;

  Node& nailed = (*first)->node();
  // Only the next collider is looked at; if it has no body, the first is nailed to the world.
  RigidBody* second = first + 1 == found.end() ? nullptr : first[1]->body();
  // Two parts of one body are one thing to nail down.
  if (second == (*first)->body()) second = nullptr;
  FixedJoint& joint = nailed.Add<FixedJoint>();
  joint.SetAnchor(XY(nailed.ToLocal(node().position())));
  joint.SetConnectedBody(second);
  model->SetMaterial(second ? movingMaterial : fixedMaterial);

  node().SetParent(&nailed);
  node().SetLocalRotation({});
  // Cancels the parent's stretch: under a plank scaled 4 by 0.5, this is 0.25 by 2.
  node().SetScale(1.f / nailed.worldScale());
}

}  // namespace scoopwell
