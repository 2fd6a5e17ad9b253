/*
 * Turns a one-ball level into level text, stores it as a database row, and then takes the game
 * into the editor with it.
 */
#include "support/editor_levels.h"

#include "core/game_manager.h"
#include "core/model/level_text.h"
#include "editor/level_editor.h"
#include "screens/ui_manager.h"

namespace scoopwell {

bool OpenOneBallLevelInEditor(int level_id, int creator, LocalDB::LevelState state) {
  LevelData level;
  level.level_id = level_id;
  auto ball = std::make_shared<BallItem>();
  ball->startPos = {20, 45};
  ball->basketPos = {20, 30};
  level.ballItems.push_back(ball);
  const LocalDB::Level row{
      .id = level_id, .creator = creator, .state = state, .leveldata = WriteLevelText(level)};
  // The row must be stored before SwitchToLevel asks for the level by its id. A failure returns
  // here, with the game's state still unchanged.
  if (!LocalDB::instance->UpdateLevel(row)) return false;
  UIManager::StateDidChange(GameState::levelEditor);
  GameManager::instance->SwitchToLevel(level_id, true);
  LevelEditor& editor = *LevelEditor::instance;
  editor.Show();
  editor.PrepareForEditModeAndCheckRestrictions(true, false);
  return true;
}

}  // namespace scoopwell
