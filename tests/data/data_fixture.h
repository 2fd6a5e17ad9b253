// The databases and the player's state on a fresh data folder, without the rest of the game.
#pragma once

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/base/files.h"
#include "platform/services/game_services.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"

namespace scoopwell {

class DataFixture : public testing::Test {
 protected:
  using LevelState = LocalDB::LevelState;

  DataFixture() {
    settings.dataDir = folder.path();
    clock.Set(DateTime(2024, 6, 15, 12));
    QBTune::Reset();
    Start();
  }

  // Ends the run, if there is one, and begins another with `settings`.
  void Start() {
    Stop();
    device.emplace(settings);
    preferences.emplace(folder.PathOf("preferences.db"));
    GameManager::firstLevelID = GameManager::kDefaultFirstLevelID;
    PlayerData::Reset();
    PlayerData::Init();
    db.emplace("0", "");
  }
  void Stop() {
    db.reset();
    preferences.reset();
  }

  // In place of the packaged content, three main stages whose ids are not their order. Stage N has
  // the live levels N02 and N01, in that order.
  void UseSmallWorld() {
    db->RemoveAllLevelsAndStages();
    db->content().Execute("DELETE FROM Reward");
    float order = 0;
    for (const int stage : {5, 7, 6}) {
      db->UpdateStage(
          {.id = stage, .state = LevelState::Live, .picker_id = 1, .sort_order = ++order});
      AddLevel(stage * 100 + 1, stage, 2);
      AddLevel(stage * 100 + 2, stage, 1);
    }
  }
  void AddLevel(int id, int stage, float order, LevelState state = LevelState::Live) {
    db->UpdateLevel({.id = id, .stage_id = stage, .sort_order = order, .state = state});
  }
  void SetStageData(int id, std::string_view stagedata) {
    db->content().Execute("UPDATE Stage SET stagedata = ? WHERE id = ?", stagedata, id);
  }

  TemporaryFolder folder;
  LogCapture log;
  Settings settings;
  WallClock clock;
  GameServices gameServices;
  std::optional<Device> device;
  std::optional<Preferences> preferences;
  std::optional<LocalDB> db;
};

}  // namespace scoopwell
