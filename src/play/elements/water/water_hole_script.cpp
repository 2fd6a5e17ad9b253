/*
 * Fills the hole with as many drops as the area worked out from its record, scattered by random
 * draws, then holds or frees them together as solutions are shown or recorded, and deletes them
 * when disabled.
 */
#include "play/elements/water/water_hole_script.h"

#include "core/game_manager.h"
#include "core/math/qb_random.h"
#include "core/solution/solution_control.h"
#include "play/elements/water/water_drop_script.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

constexpr Vec3 kTowardsViewer{0, 0, -2};

}  // namespace

void WaterHoleScript::OnStart() {
  const Obstacle& record = *node().Get<ObstacleScript>()->obstacle;
  const float r = record.radius;
  const float area = (record.length + r) * (record.height() + r) + (kPi - 4) * r * r;
  // With length 10, height 4 and radius 1 the area is 11 * 5 - 0.86 = 54.14, so 55 drops are made.
  while (drops.size() < area) {
    drops.push_back(WaterDropScript::Make(WaterType::WaterDrop, nullptr, DrawPlace(record)));
  }
}

// The order of the draws is part of the level.
Vec3 WaterHoleScript::DrawPlace(const Obstacle& record) const {
  const Vec2 direction = Direction(QBRandom::value() * 360);
  const float distance = QBRandom::value() * record.radius;
  const float x = QBRandom::Range(-record.length, record.length);
  // Halved below, so before the offset a drop starts between the node's centre and height / 2
  // under it.
  const float y = QBRandom::Range(-record.height(), 0.f);
  const Vec2 place = Vec2(x, y) / 2.f + direction * distance;
  return node().position() + node().rotation() * Vec3(place, 0) + kTowardsViewer;
}

void WaterHoleScript::OnStep() {
  GameManager& game = *GameManager::instance;
  const SolutionControl& solutions = game.solutions();
  const bool pause =
      solutions.isShowingSolution || (solutions.isRecordingSolution && game.physicsPaused);
  if (std::exchange(paused_, pause) == pause) return;
  for (WaterDropScript* drop : drops) {
    if (drop) pause ? drop->Pause() : drop->Resume();
  }
}

void WaterHoleScript::OnDisable() {
  // No parent node would take the drops along, and emptying the list first leaves nothing for a
  // second call.
  for (WaterDropScript* drop : std::exchange(drops, {})) {
    if (drop) drop->DeleteNow();
  }
}

}  // namespace scoopwell
