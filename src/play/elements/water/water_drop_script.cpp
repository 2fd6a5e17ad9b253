#include "play/elements/water/water_drop_script.h"

#include "core/layer_number.h"
#include "core/prefab_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "play/elements/water/water_box_script.h"

namespace scoopwell {
namespace {

// A drop is at the surface when there is neither water nor sand at this point.
constexpr Vec2 kJustAbove{0, 1.2f};
constexpr LayerMask kCover = MaskOf(LayerNumber::Water, LayerNumber::Sand);

// A drop this far above the surface shrinks and is pressed down, so that a heap levels out.
constexpr float kProudHeight = 0.3f;
constexpr float kPress = 0.005f;
constexpr float kPressPerHeight = 0.001f;
constexpr float kSmallestScale = 0.5f;
constexpr float kScalePerStep = 0.04f;

// Between these speeds a drop is part of a current, and is helped along.
constexpr float kSlowestCurrent = 2.1f;
constexpr float kFastestCurrent = 10;
constexpr float kPushPerSpeed = 0.0001f;
constexpr float kRestingPress = 0.0001f;

Vec2 ForceUnderSurface(Vec2 velocity) {
  const float speed = glm::length(velocity);
  if (speed <= kSlowestCurrent || speed >= kFastestCurrent) return {0, -kRestingPress};
  return Vec2(0, -kPress) + velocity * kPushPerSpeed;
}

}  // namespace

WaterDropScript& WaterDropScript::Make(WaterType type, Node* parent, Vec3 position) {
  return *PrefabManager::instance->GetInstance(NameOf(type), parent, position)
              ->Get<WaterDropScript>();
}

WaterDropScript* WaterDropScript::OfTrigger(const Collider& collider) {
  const Node& node = collider.node();
  const bool isDrop = node.layer() == LayerNumber::WaterParticle;
  return isDrop ? node.GetInParents<WaterDropScript>() : nullptr;
}

void WaterDropScript::Setup(WaterBoxScript* box, float size, int boxIndex) {
  waterBox = box;
  currentScale = dropSize = size;
  obstacleIndex = boxIndex;
  node().SetScale(size);
  Resize(0);
}

void WaterDropScript::DeleteNow() {
  if (alive()) node().Destroy();
}

void WaterDropScript::Pause() {
  if (!hold_.Hold(*rbody)) Log("already paused");
}

void WaterDropScript::Resume() { hold_.Release(*rbody); }

void WaterDropScript::OnStep() {
  if (paused() || !waterBox) return;
  const Vec3 position = node().position();
  const bool atSurface = !Physics::Get().OverlapPoint(XY(position) + kJustAbove, kCover);
  waterBox->WaterdropUpdated(position, atSurface);
  // Sorting out a crowd of overlapping triggers costs more than moving the drops themselves.
  trigger->SetEnabled(waterBox->IsNearAnything(XY(position)));

  if (const float height = position.y - waterBox->surfaceCenter.y; height > kProudHeight) {
    rbody->AddForce({0, -kPress - kPressPerHeight * height});
    if (atSurface) {
      if (currentScale > kSmallestScale) Resize(-kScalePerStep);
      return;
    }
  } else {
    rbody->AddForce(ForceUnderSurface(rbody->velocity()));
  }
  if (currentScale < dropSize) Resize(kScalePerStep);
}

void WaterDropScript::Resize(float change) {
  currentScale = std::min(currentScale + change, dropSize);
  circleCollider->SetRadius(kRadius * currentScale / dropSize);
}

// Waters that meet drain into the box that comes later in the level.
void WaterDropScript::OnContactBegin(const Contact& contact) {
  if (!waterBox || contact.other.node().layer() != LayerNumber::Water) return;
  auto* other = contact.other.node().Get<WaterDropScript>();
  if (!other || !other->waterBox || other->waterBox == waterBox) return;
  if (waterBox->obstacleIndex < other->waterBox->obstacleIndex) {
    waterBox = other->waterBox;
  } else {
    other->waterBox = waterBox;
  }
}

}  // namespace scoopwell
