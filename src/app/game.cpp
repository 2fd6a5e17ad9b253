/*
 * Clears the state that the process keeps between games, registers the scenes and templates, then
 * loads the loading scene. A link is handed over last, after the load has been asked for.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/math/qb_random.h"
#include "core/qb_tune.h"
#include "data/leaderboard/leaderboard_db.h"
#include "data/player_data.h"
#include "platform/base/device.h"
#include "platform/scene/scene.h"
#include "platform/services/deep_links.h"
#include "platform/storage/database.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Everything that outlives a scene. Tests start the game many times in one process.
void ResetProcessState() {
  // Takes the settings from the device, which is why main builds the engine before it calls
  // StartGame.
  GameGlobals::Reset(Device::Get().settings());
  QBTune::Reset();
  QBRandom::Reset();
  GameManager::firstLevelID = GameManager::kDefaultFirstLevelID;
  PlayerData::Reset();
  LeaderboardDB::Reset();
  UIManager::ResetState();
  Database::ForgetFailedWrites();
}

}  // namespace

void StartGame(const std::string& link) {
  ResetProcessState();
  RegisterScenesAndTemplates();
  Scene::Get().Load(kLoadingScene);
  if (!link.empty()) DeepLinks::Get().Receive(link);
}

}  // namespace scoopwell
