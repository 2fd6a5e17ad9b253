/*
 * Keeps a wall's two end caps in step with the wall as it is set up, broken and restored. Whether
 * a cap shows is held in its active flag, while breaking changes only its layer.
 */
#include "play/obstacles/walls/wall_script.h"

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/model/obstacle.h"
#include "core/sand/sand_terrain.h"
#include "platform/scene/node.h"

namespace scoopwell {

void WallScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  // `record` is moved away here, so the lines below read `obstacle` instead.
  ObstacleScript::Setup(std::move(record), obstacleIndex);
  // A straight wall is stretched to its length, and its caps must stay round.
  const bool stretched =
      obstacle->type == ObstacleType::Wall || obstacle->type == ObstacleType::SpikeWall;
  for (Node* cap : {wallStart, wallEnd}) {
    cap->SetActive(obstacle->round());
    // On a wall of length 4 a cap is scaled by 0.25, which cancels the stretch.
    if (stretched) cap->SetScale({1 / obstacle->length, 1, 1});
  }
}

void WallScript::Break() {
  for (Node* cap : {wallStart, wallEnd}) {
    if (cap->active())
      GameManager::instance->sand().CutRoundHoleAt(XY(cap->position()), kHalfWidth);
    // Hiding by layer leaves the active flag alone, so after an undo only the caps that showed
    // before show again.
    cap->SetLayer(LayerNumber::Hidden);
  }
  ObstacleScript::Break();
}

void WallScript::UndoBreak() {
  for (Node* cap : {wallStart, wallEnd}) cap->SetLayer(LayerNumber::Wall);
  ObstacleScript::UndoBreak();
}

void WallScript::PlaceCaps(Vec2 start, Vec2 end) {
  wallStart->SetLocalPosition({start, 0});
  wallEnd->SetLocalPosition({end, 0});
}

}  // namespace scoopwell
