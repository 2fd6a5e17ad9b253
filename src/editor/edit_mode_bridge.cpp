/*
 * Passes the start and end of editing to the board's containers, and leads from a level record to
 * the scene object at the same place. A lookup takes two steps: the record's index in its level
 * list, then the script on the child at that index. A miss in the first step is -1, which the
 * second turns into null. Nothing is cached, so a lookup reads the lists and children as they are
 * at that moment.
 */
#include "editor/edit_mode_bridge.h"

#include <algorithm>

#include "core/game_manager.h"
#include "editor/level_editor.h"
#include "platform/base/log.h"
#include "play/ball/ball_script.h"
#include "play/common/play_object.h"
#include "play/cups/basket_script.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

template <typename Record>
int IndexOf(const std::vector<std::shared_ptr<Record>>& list, const Record& record) {
  // Compares addresses, so an equal copy of a record gives -1; pass the very object that the level
  // holds.
  const auto found =
      std::ranges::find_if(list, [&](const auto& entry) { return entry.get() == &record; });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <typename Script>
Script* ChildScript(const Node* parent, int index) {
  if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
  return parent->child(index).template Get<Script>();
}

void BroadcastToBoard(GameManager& game, void (PlayObject::*message)()) {
  for (Node* container : game.playContainers()) {
    if (container) container->Broadcast(message);
  }
}

}  // namespace

void EditModeBegan(GameManager& game) {
  Log("Broadcast EditModebegan");
  BroadcastToBoard(game, &PlayObject::EditModeBegan);
  game.PausePhysics(false);
}

void EditModeEnded(GameManager& game) {
  BroadcastToBoard(game, &PlayObject::EditModeEnded);
  if (LevelEditor::instance) LevelEditor::instance->CleanUpLevelHandles();
  game.ResumePhysics();
}

ObstacleScript* FindObstacleInstance(const GameManager& game, const Obstacle& obstacle) {
  if (!game.levelData) return nullptr;
  return ChildScript<ObstacleScript>(game.obstaclesParent.get(),
                                     IndexOf(game.levelData->obstacles, obstacle));
}

BallScript* FindBallInstance(const GameManager& game, const BallItem& ball) {
  if (!game.levelData) return nullptr;
  return ChildScript<BallScript>(game.ballsParent.get(), IndexOf(game.levelData->ballItems, ball));
}

// Searches the ball list too: one ball record stands for a ball and a cup, at the same index under
// two parents.
BasketScript* FindBasketInstance(const GameManager& game, const BallItem& ball) {
  if (!game.levelData) return nullptr;
  return ChildScript<BasketScript>(game.basketsParent.get(),
                                   IndexOf(game.levelData->ballItems, ball));
}

std::shared_ptr<Obstacle> RecordOf(const ObstacleScript& obstacle) { return obstacle.obstacle; }

}  // namespace scoopwell
