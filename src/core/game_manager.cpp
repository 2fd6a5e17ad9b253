/*
 * Brings the game scene up and drives its loops. OnCreate claims the single instance, opens the
 * local database and creates the collaborators; OnStart relies on them to sync and show the main
 * view. From there OnFrame passes touches to the digger and steers the camera, while OnStep
 * handles a requested skip and the recording and replay of solutions. Syncing runs at start and
 * can run again on a return from the background, with lastSync deciding whether it is due.
 */
#include "core/game_manager.h"

#include "core/adverts/adverts.h"
#include "core/camera/camera_script.h"
#include "core/game_globals.h"
#include "core/level/level_builder.h"
#include "core/level/level_links.h"
#include "core/level/onboarding_tutorial.h"
#include "core/level/play_events.h"
#include "core/model/theme.h"
#include "core/obstacles/obstacle_setup.h"
#include "core/qb_tune.h"
#include "core/sand/sand_digger.h"
#include "core/sand/sand_terrain.h"
#include "core/sign_in_reminder.h"
#include "core/solution/solution_control.h"
#include "data/account/account.h"
#include "data/leaderboard/leaderboard_db.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "data/sync/content_sync.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/base/device.h"
#include "platform/base/package.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/services/hexfold_kit.h"
#include "platform/storage/preferences.h"
#include "rewards/daily/basketball_game.h"
#include "rewards/daily/daily_minigame.h"
#include "rewards/seasons/seasons.h"
#include "rewards/skins/skins_view.h"
#include "screens/game/tutorial_hand_script.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// OptimizeFPS raises the quality only above 59 fps, so a lower target would leave it unable to
// step up.
constexpr int kFramesPerSecond = 60;
// Coming back from the background later than this many seconds after a sync starts another.
constexpr float kSyncInterval = 600;
constexpr int kEveryPicker = -1;

}  // namespace

GameManager::GameManager() : theme(std::make_shared<Theme>()) {}

// Defaulted here because the header only declares LocalDB, SandDigger and DailyMinigame, and a
// unique_ptr needs the full type to delete its object.
GameManager::~GameManager() = default;

bool GameManager::IsChinaApp() { return HexfoldKit::Get().isRegionalEdition(); }

bool GameManager::AllLevelsOpen() {
  return Device::Get().isDevelopment() || (instance && instance->allLevelsUnlocked);
}

void GameManager::OnCreate() {
  // A second manager disables itself and stops here, with no database and null collaborators, so
  // its accessors must not be used.
  if (instance) {
    SetEnabled(false);
    return;
  }
  instance = this;
  // InitLocalDB passes this on to the database, so it has to be set first.
  server_url = GameGlobals::server_url;
  Seasons::checkIfHalloween();
  UIManager::StateDidChange(GameState::loading);
  Device::Get().targetFrameRate = kFramesPerSecond;
  Input::Get().SetMultiTouch(true);
  PlayerData::Init();
  LeaderboardDB::SetupDB();
  InitLocalDB();
  AddCollaborators();
}

void GameManager::InitLocalDB() {
  constexpr std::string_view kRule = "••••••••••••••••••••";
  const std::string user_id = Preferences::Get().GetString("user_id", "0");
  Log("{}\nRead user_id from prefs:{}\n{}", kRule, user_id, kRule);
  localDB = std::make_unique<LocalDB>(user_id, server_url);
  Log("localDB setup ok");
}

// Those added to the node are held here as plain pointers; the two made with make_unique belong to
// the manager. The terrain comes with the scene, so soilParent must be set and carry one.
void GameManager::AddCollaborators() {
  sand_ = soilParent->Get<SandTerrain>();
  digger_ = std::make_unique<SandDigger>();
  builder_ = &node().Add<LevelBuilder>();
  obstacles_ = &node().Add<ObstacleSetup>();
  events_ = &node().Add<PlayEvents>();
  onboarding_ = &node().Add<OnboardingTutorial>();
  solutions_ = &node().Add<SolutionControl>();
  adverts_ = &node().Add<Adverts>();
  signInReminder_ = &node().Add<SignInReminder>();
  links_ = &node().Add<LevelLinks>();
  seasons_ = &node().Add<Seasons>();
  daily_ = std::make_unique<DailyMinigame>();
  basketball_ = &node().Add<BasketballGame>();
}

void GameManager::OnStart() {
  Log("Game Manager start");
  LoadThemePack();
  SyncAllData();
  PlayerData::RecallNextLevel();
  const GameGlobalsRemote& tune = QBTune::gameGlobalsRemoteTune;
  if (tune.dailyChallenge || tune.dailyMinigame) daily().CheckDailyMiniGame(false);
  UIManager::StateDidChange(GameState::mainView);
  localDB->account().cohort = HexfoldKit::Get().cohort();
  CheckCountry();
  links().Listen();
}

// A failure is logged and leaves themePack as it was, and start-up goes on. The path found here
// serves only the log.
void GameManager::LoadThemePack() {
  const std::string path = package::Find(ThemePack::kFile).value_or("");
  Log("Load ThemePack at relPath:{} absPath:{}", ThemePack::kFile, path);
  std::optional<ThemePack> pack = ThemePack::Load();
  if (!pack) {
    LogError("could not load from resources: ThemePack");
    LogError("could not load:{}", path);
    return;
  }
  themePack = std::make_shared<ThemePack>(std::move(*pack));
}

void GameManager::SyncAllData() {
  Log("Sync all data");
  // With the backend off, lastSync keeps kNeverSynced, which also stops OnAppPause from syncing.
  if (!GameGlobals::server_backend) return;
  PlayerData::SetScore(localDB->GetNumberOfSolvedLevels(kEveryPicker));
  localDB->sync().SyncAllTables();
  localDB->account().SignIn();
  lastSync = Time::Get().unscaledNow();
}

void GameManager::OnAppPause(bool paused) {
  if (paused) return;
  const float timeSinceSync = Time::Get().unscaledNow() - lastSync;
  Log("{} timeSinceSync:{}", paused, timeSinceSync);
  // After a sync at 50 s, a return at 640 s is too early (590), while one at 700 s syncs again
  // (650).
  if (lastSync > kNeverSynced && timeSinceSync > kSyncInterval) SyncAllData();
}

void GameManager::OnFrame() {
  if (builder().hasLevel() && gameLevel->active()) {
    for (const Touch& touch : Input::Get().touches()) digger().HandleTouch(touch);
  }
  if (AdminSettingsView::instance->tutHand != TutHand::Off) MoveHandWithPointer();
  CameraScript::instance->SetTargetY(GetLowestBallPos());
}

void GameManager::MoveHandWithPointer() {
  const Input& input = Input::Get();
  TutorialHandScript& hand = *TutorialHandScript::instance;
  if (input.pointerPressed()) hand.Press();
  hand.Move(CameraScript::instance->ScreenToBoard(input.pointerPosition()));
  if (input.pointerReleased()) hand.Release();
}

void GameManager::OnStep() {
  // Leaves a pending skip in place, to be looked at once the skins view is no longer active.
  if (SkinsView::instance && SkinsView::instance->active) return;
  const bool playing = UIManager::state == GameState::gameView;
  // The game-over screen offers a skip too.
  const bool canSkip = playing || UIManager::state == GameState::gameOverView;
  // The request is cleared even in a state that can't skip, so it doesn't fire later. A skip ends
  // the step before anything is recorded or replayed.
  if (std::exchange(skipLevelInNextFrame, false) && canSkip) return SkipLevelNow();
  if (!playing) return solutions().AbandonUndo();
  solutions().RecordStep();
  solutions().ReplayStep();
}

void GameManager::ReloadScene() { Scene::Get().Reload(); }

void GameManager::UpdateButtonTapped() { Device::Get().OpenUrl(GameGlobals::playStoreUrl); }

}  // namespace scoopwell
