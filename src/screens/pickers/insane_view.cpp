/*
 * Opens the insane stages' picker and keeps the buttons around it up to date. `Show` builds the
 * picker, turns to the current stage and may replay a stage's opening as a welcome, while `Unlock`
 * goes straight to the opening of a given stage. Both call the picker's `Init` first, because its
 * other steps work on the list of stages that `Init` makes.
 */
#include "screens/pickers/insane_view.h"

#include "core/game_globals.h"
#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "rewards/ladder/reward_ladder_view.h"
#include "rewards/skins/skins_view.h"
#include "screens/pickers/stage_picker.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Opens with a flourish for a player who has come far before ever seeing this screen.
constexpr int kWelcomeStageID = 35;

}  // namespace

void InsaneView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void InsaneView::Show() {
  ViewScript::Show();
  stagePicker->Init();
  // Stage 0 asks the picker to find the current stage itself.
  stagePicker->Setup(0);
  skinsbutton->SetActive(QBTune::gameGlobalsRemoteTune.skinsShop);

  const LocalDB& db = *LocalDB::instance;
  // Must be read before the key is set to 1 below, or the welcome could not play.
  if (Preferences::Get().GetInt(kSeenKey) != 1 &&
      db.GetNumberOfSolvedLevels(stagePicker->picker_id) >= GameGlobals::insaneBadgeLevelLimit) {
    stagePicker->Unlock(kWelcomeStageID);
  }
  Preferences::Get().SetInt(kSeenKey, 1);
  // Hidden when the database has no level for the next id, as there is then nothing to go on to.
  playButton->SetActive(db.GetLevelForID(PlayerData::next_insane_level_id()).has_value());

  RewardLadderView::UpdateLadderButton(*xpLadderButton, *ladderBadge);
}

void InsaneView::RewardLadderButtonTapped() {
  UIManager::StateDidChange(GameState::rewardLadderView);
}

void InsaneView::Unlock(int stageID) {
  // Calls the base `Show` and not this class's own, which would turn to the current stage and mark
  // the screen as seen.
  ViewScript::Show();
  stagePicker->Init();
  stagePicker->Unlock(stageID);
}

void InsaneView::SkinsButtonTapped() { SkinsView::instance->SkinsButtonTapped(); }

void InsaneView::NextLevelTapped() {
  const int next = PlayerData::next_insane_level_id();
  // If the next level does not exist, the level id stays as it was and the game view opens with
  // that one.
  if (LocalDB::instance->GetLevelForID(next)) PlayerData::SetLevelID(next);
  UIManager::StateDidChange(GameState::gameView);
}

}  // namespace scoopwell
