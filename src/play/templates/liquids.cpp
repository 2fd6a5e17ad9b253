#include "play/templates/liquids.h"

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/physics/collider.h"
#include "play/common/tags.h"
#include "play/elements/water/liquid_renderer.h"
#include "play/elements/water/water_box_script.h"
#include "play/elements/water/water_drop_script.h"
#include "play/obstacles/obstacle_script.h"
#include "play/templates/fire.h"

namespace scoopwell {
namespace {

constexpr float kDropMass = 0.002f;
// Little enough that the last drops slide off a ledge, where they would raise the mean surface.
constexpr float kWaterDrag = 0.1f;
constexpr float kLavaDrag = 1.5f;
// In the drop's own space. The wider it is, the more drops lift a body: at this size a crate
// floats half under, and a ball with its head out.
constexpr float kTriggerRadius = 0.8f;
// Just behind the sand's face, which trims the sheet, and before whatever lies in the liquid.
constexpr float kSheetDepth = 0.01f;

// Returns the trigger's node.
Node& AddDrop(Node& node, WaterType type, float drag) {
  node.SetLayer(LayerNumber::Water);
  WaterDropScript& drop = node.Add<WaterDropScript>();
  drop.type = type;
  drop.rbody = &node.Add<RigidBody>();
  drop.rbody->SetMass(kDropMass);
  drop.rbody->SetDrag(drag);
  drop.circleCollider = &node.Add<CircleCollider>(WaterDropScript::kRadius);
  drop.circleCollider->SetMaterial({.friction = 0});

  Node& trigger = node.AddChild("Trigger");
  trigger.SetLayer(LayerNumber::WaterParticle);
  drop.trigger = &trigger.Add<CircleCollider>(kTriggerRadius);
  drop.trigger->SetTrigger(true);
  return trigger;
}

void BuildWaterDrop(Node& node) {
  node.SetTag(std::string(tags::kWater));
  AddDrop(node, WaterType::WaterDrop, kWaterDrag).SetTag(std::string(tags::kWater));
}

void BuildLavaDrop(Node& node) {
  FlamableScript& heat = MakeFlamable(AddDrop(node, WaterType::Lava, kLavaDrag));
  heat.fireState = FireState::burning;
  // It never starts, so that a pool has no flames, sound or recorded event for every drop.
  heat.SetEnabled(false);
}

void BuildWaterBox(Node& node) {
  node.Add<ObstacleScript>().waterBoxChild = true;
  node.Add<WaterBoxScript>();
}

void SetUpWaterBox(const ObstacleSite& site) { site.record.radius = 1; }

void FillWaterBox(const ObstacleSite& site) {
  const Obstacle& record = site.record;
  site.object.Get<WaterBoxScript>()->Setup(record.length, record.height(),
                                           GameManager::instance->physicsPaused, record.waterType,
                                           site.script.index);
}

}  // namespace

void RegisterLiquidTemplates() {
  Templates::Get().Register(NameOf(WaterType::WaterDrop), BuildWaterDrop);
  Templates::Get().Register(NameOf(WaterType::Lava), BuildLavaDrop);
  RegisterObstacle(ObstacleType::WaterBox, BuildWaterBox, SetUpWaterBox, FillWaterBox);
}

void BuildLiquids(Node& node) {
  node.SetLocalPosition({0, 0, kSheetDepth});
  node.Add<LiquidRenderer>(WaterType::Lava, "lava");
  node.Add<LiquidRenderer>(WaterType::WaterDrop, "water");
}

}  // namespace scoopwell
