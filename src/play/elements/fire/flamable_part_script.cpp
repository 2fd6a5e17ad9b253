/*
 * Reports what one piece touches to the fire state it shares with the object's other pieces, and
 * to the obstacle if there is one. Water puts the fire out on first touch, while fire is reported
 * for as long as the touch lasts, because catching fire takes many steps. `OnCreate` makes the
 * links that the handlers rely on, and they do nothing where a link is null.
 */
#include "play/elements/fire/flamable_part_script.h"

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/elements/fire/flamable_script.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

// Null both for a collider without a part and for a part that found no owner.
FlamableScript* FlamablePartScript::OwnerOf(const Collider& collider) {
  const auto* part = collider.node().Get<FlamablePartScript>();
  if (!part) return nullptr;
  return part->flamableScript;
}

bool FlamablePartScript::IsBurning(const Collider& collider) {
  const FlamableScript* owner = OwnerOf(collider);
  return owner && owner->isBurning();
}

void FlamablePartScript::OnCreate() {
  if (!flamableScript) flamableScript = node().GetInParents<FlamableScript>();
  if (!flamableScript) return;
  flamableScript->flamables.push_back(this);
  // Done only after an owner is found: it is the owner's fire that switches this collider on
  // again.
  if (auto* collider = node().Get<Collider>(); collider && inflamable) collider->SetEnabled(false);
  obstacle_ = flamableScript->node().Get<ObstacleScript>();
}

void FlamablePartScript::OnContactBegin(const Contact& contact) {
  MeetWater(contact.other);
  PassFire(contact.other);
}

void FlamablePartScript::OnContactStay(const Contact& contact) { PassFire(contact.other); }

void FlamablePartScript::OnTriggerBegin(Collider& other) {
  MeetWater(other);
  if (obstacle_) obstacle_->water.TriggerEnterWithWaterDrop(*obstacle_, other);
}

// Lava flows past what it heats, so it is felt through its trigger, by balls and cups as well.
void FlamablePartScript::OnTriggerStay(Collider& other) {
  // Both sides are asked: this object must be able to catch fire, and the other must be burning at
  // this moment.
  if (!flamableScript || !flamableScript->canCatchFire() || !IsBurning(other)) return;
  if (!flamableScript->isShielded()) flamableScript->Ignite();
}

void FlamablePartScript::OnTriggerEnd(Collider& other) {
  if (obstacle_) obstacle_->water.TriggerLeaveWithWaterDrop(*obstacle_, other);
}

void FlamablePartScript::MeetWater(const Collider& other) {
  // Each drop that arrives calls this, but `FireOff` ignores it unless the object burns.
  if (flamableScript && other.node().tag() == tags::kWater) flamableScript->FireOff();
}

// The part reports this, as an obstacle's own script hears nothing of a door that hangs under it.
void FlamablePartScript::PassFire(const Collider& other) {
  if (obstacle_) obstacle_->TestFire(other);
}

}  // namespace scoopwell
