/*
 * Lets water act on obstacles and balls by tracking the drops that touch them. Trigger events add
 * and remove drops, and the first and last of these switch a floating obstacle's drag to that of
 * water and back. While drops remain, `Step` pushes the obstacle: free bodies are carried and
 * lifted, hinged ones only turned. Stone does not float, so each drop it meets is matched by a
 * clone at the water's surface, and each drop that leaves takes a clone away.
 */
#include "play/elements/water/floating.h"

#include <algorithm>

#include "core/layer_number.h"
#include "core/math/qb_lerp.h"
#include "platform/base/chance.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"
#include "play/elements/water/water_box_script.h"
#include "play/elements/water/water_drop_script.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

constexpr Vec2 kLiftPerDrop{0, 3};
// In lifts of one drop.
constexpr float kMostLiftOnBall = 4;
constexpr float kDragInWater = 2;
constexpr float kAngularDragOnHinge = 1;
// Of a single drop on a hinged plank. It fades to nothing as the plank goes under.
constexpr float kPushOnHinge = 3;
// Displaced drops come up within this distance of the middle of the surface.
constexpr float kCloneSpread = 3;

bool IsHinged(const Obstacle& record) {
  using enum ObstacleType;
  return record.type == Trapdoor || record.type == SeeSaw || record.type == Cross;
}

bool IsStone(const Obstacle& record) {
  return record.type == ObstacleType::StoneBox || record.type == ObstacleType::StoneBall;
}

// A plank of length 5 counts as covered at 6 drops, a cross of radius 1 at 7.
float DropsToCover(const Obstacle& record) {
  return (record.type == ObstacleType::Cross ? record.radius * 6 : record.length) + 1;
}

// The first force fades to zero as the body comes to move with the drop. The lift acts where the
// drop is, so drops under one end tip the body.
void DragAndLift(RigidBody& body, const RigidBody& drop, float lifts) {
  body.AddForce(drop.velocity() - body.velocity());
  body.AddForceAt(kLiftPerDrop * lifts, drop.position());
}

}  // namespace

// Null also for a drop that is already held, so that it is never counted twice.
WaterDropScript* DropsInContact::Enter(const Collider& trigger) {
  WaterDropScript* drop = WaterDropScript::OfTrigger(trigger);
  if (!drop || !drop->alive() || std::ranges::count(drops_, drop, &Ref<WaterDropScript>::get)) {
    return nullptr;
  }
  return drops_.emplace_back(drop);
}

// Drops that no longer exist are swept out as well, so the answer can be true when only those
// went.
bool DropsInContact::Leave(const Collider& trigger) {
  const WaterDropScript* drop = WaterDropScript::OfTrigger(trigger);
  return std::erase_if(drops_, [&](const WaterDropScript* held) { return !held || held == drop; });
}

void DropsInContact::Carry(RigidBody& body) const {
  for (const WaterDropScript* drop : drops_) {
    if (drop && !drop->paused()) DragAndLift(body, *drop->rbody, 1);
  }
}

// Drops lie deeper in the board than balls, so one straight behind a ball lifts it most.
void DropsInContact::CarryBall(RigidBody& ball) const {
  for (const WaterDropScript* drop : drops_) {
    if (!drop || drop->paused()) continue;
    const Vec3 towards = Normalized(drop->node().position() - ball.node().position());
    // The flat part of the unit vector shrinks as the drop gets further behind the ball. A length
    // of 1 gives one lift, 0.5 gives two, and 0 is held at 0.25, which gives the greatest lift of
    // four and avoids a division by zero.
    DragAndLift(ball, *drop->rbody, 1 / std::max(glm::length(XY(towards)), 1 / kMostLiftOnBall));
  }
}

// No lift here: the drop's motion relative to the body pushes at the drop's own place, which
// swings a hinged body round.
void DropsInContact::Turn(RigidBody& body, float strength) const {
  for (const WaterDropScript* drop : drops_) {
    if (!drop || drop->paused()) continue;
    body.AddForceAt((drop->rbody->velocity() - body.velocity()) * strength,
                    drop->rbody->position());
  }
}

void Floating::TriggerEnterWithWaterDrop(ObstacleScript& owner, const Collider& trigger) {
  const WaterDropScript* drop = WaterDropScript::OfTrigger(trigger);
  if (!drop || !owner.obstacle || !owner.rigidBody) return;
  // The clones are drops too. Without this test a stone that touched its own clone would make
  // another one for it.
  if (std::ranges::count(waterDropClones, drop, &Ref<WaterDropScript>::get)) return;
  if (!waterDropsInContact.Enter(trigger)) return;
  if (owner.floatsInWater) {
    // Only the first drop may do this: a second call would save the water's drag as the body's
    // own, and it would never get that back.
    if (waterDropsInContact.count() == 1) BeginFloating(owner);
  } else if (IsStone(*owner.obstacle)) {
    Displace(*drop);
  }
}

void Floating::TriggerLeaveWithWaterDrop(ObstacleScript& owner, const Collider& trigger) {
  if (!waterDropsInContact.Leave(trigger)) return;
  // One clone goes for each departure, the oldest first, whichever drop has left. Only stones have
  // clones.
  if (!waterDropClones.empty()) {
    // Off the list first: deleting it ends its contacts, which may come back here.
    WaterDropScript* clone = waterDropClones.front();
    waterDropClones.erase(waterDropClones.begin());
    if (clone) {
      Log("Delete waterdrop clone:{}", clone->node().name());
      clone->DeleteNow();
    }
  }
  // The body's own drag returns once the last drop has gone, not before.
  if (owner.floatsInWater && owner.rigidBody && waterDropsInContact.count() == 0) {
    owner.rigidBody->SetDrag(savedDrag_);
    owner.rigidBody->SetAngularDrag(savedAngularDrag_);
  }
}

void Floating::Step(ObstacleScript& owner) const {
  const int drops = waterDropsInContact.count();
  if (drops == 0 || !owner.floatsInWater || !owner.rigidBody) return;
  if (!IsHinged(*owner.obstacle)) return waterDropsInContact.Carry(*owner.rigidBody);
  // Three drops on a see-saw of length 5 give 3 / 6 = 0.5, halfway along the fade of the push; at
  // six it has reached zero.
  const float covered = drops / DropsToCover(*owner.obstacle);
  waterDropsInContact.Turn(*owner.rigidBody, QBLerp::EaseInOut(kPushOnHinge, 0, covered, 1));
}

void Floating::BeginFloating(ObstacleScript& owner) {
  RigidBody& body = *owner.rigidBody;
  savedDrag_ = body.drag();
  savedAngularDrag_ = body.angularDrag();
  body.SetDrag(kDragInWater);
  body.SetAngularDrag(IsHinged(*owner.obstacle) ? kAngularDragOnHinge : kDragInWater);
}

void Floating::Displace(const WaterDropScript& drop) {
  // A drop without a water box has no surface to rise to, and so is not cloned.
  if (!drop.waterBox) return;
  Vec3 place = drop.waterBox->surfaceCenter;
  place.x += Chance::Get().Range(-kCloneSpread, kCloneSpread);
  // The middle of a winding or divided water may well be solid ground.
  if (Physics::Get().OverlapPoint(XY(place), MaskOf(LayerNumber::Sand, LayerNumber::Wall))) {
    place = drop.node().position();
  }
  WaterDropScript& clone = WaterDropScript::Make(drop.type, drop.node().parent(), place);
  Log("Clone waterdrop:{}", clone.node().name());
  clone.Setup(drop.waterBox, drop.dropSize, drop.obstacleIndex);
  // From here on `TriggerEnterWithWaterDrop` knows it as a clone, and a departing drop can remove
  // it.
  waterDropClones.push_back(clone);
}

}  // namespace scoopwell
