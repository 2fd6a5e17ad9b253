#include "play/elements/fire/flamable_part_script.h"

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/elements/fire/flamable_script.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

FlamableScript* FlamablePartScript::OwnerOf(const Collider& collider) {
  const auto* part = collider.node().Get<FlamablePartScript>();
  if (!part) return nullptr;
  return part->flamableScript;
}

void FlamablePartScript::OnCreate() {
  if (!flamableScript) flamableScript = node().GetInParents<FlamableScript>();
  if (!flamableScript) return;
  flamableScript->flamables.push_back(this);
  if (auto* collider = node().Get<Collider>(); collider && inflamable) collider->SetEnabled(false);
  obstacle_ = flamableScript->node().Get<ObstacleScript>();
}

void FlamablePartScript::OnContactBegin(const Contact& contact) { Meet(contact.other); }

void FlamablePartScript::OnContactStay(const Contact& contact) { PassFire(contact.other); }

void FlamablePartScript::OnTriggerBegin(Collider& other) { Meet(other); }

void FlamablePartScript::Meet(const Collider& other) {
  if (flamableScript && other.node().tag() == tags::kWater) flamableScript->FireOff();
  PassFire(other);
}

// The part reports this, as an obstacle's own script hears nothing of a door that hangs under it.
void FlamablePartScript::PassFire(const Collider& other) {
  if (obstacle_) obstacle_->TestFire(other);
}

}  // namespace scoopwell
