#include "screens/start/start_view.h"

#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr int kMainPicker = 1;

void ShowBoard(bool visible) {
  const GameManager* game = GameManager::instance;
  if (game && game->gameLevel) game->gameLevel->SetActive(visible);
}

}  // namespace

void StartView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void StartView::Show() {
  ViewScript::Show();
  ShowBoard(false);
  PlayerData::CheckAndRestoreLevelID();
  ShowCurrent();
}

void StartView::Hide() {
  ViewScript::Hide();
  ShowBoard(true);
}

void StartView::ShowCurrent() {
  const LocalDB& db = *LocalDB::instance;
  if (db.GetPickerIDforStageID(db.GetStageIDforLevel(PlayerData::level_id())) != kMainPicker) {
    PlayerData::SetLevelID(PlayerData::next_default_level_id());
  }
  if (const auto next = std::exchange(PlayerData::nextLevelInfo, std::nullopt)) {
    PlayerData::SetLevelID(next->level_id);
    playButtonAnim->Play("BigBounce");
  }
  levelLabel->SetText(db.GetNameOfLevel(PlayerData::level_id()));
}

void StartView::PlayButtonTapped() {
  GameManager::instance->SwitchToLevel(PlayerData::level_id(), false);
}

}  // namespace scoopwell
