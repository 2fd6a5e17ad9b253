// The controller of the game scene. It starts the game, runs the frame and step loops, and sees a
// level through from its start to a win, a loss or a skip. A concern with state of its own belongs
// to one of its collaborators, which are reached through the accessors.
//
// Start-up and the loops are in game_manager.cpp, the life of a level in level/.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/level_data.h"
#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace scoopwell {

class Adverts;
class AudioSource;
class BallScript;
class BasketballGame;
class BasketScript;
class DailyMinigame;
class LevelBuilder;
class LevelLinks;
class Light;
class LocalDB;
class ObstacleSetup;
class OnboardingTutorial;
class ParticleEmitter;
class PlayEvents;
class SandDigger;
class SandTerrain;
class Seasons;
class SignInReminder;
class SolutionControl;
class SolutionScript;
struct Material;
struct Theme;
struct ThemePack;
namespace rows {
struct Level;
}

class GameManager : public Component {
 public:
  static constexpr int kDefaultFirstLevelID = 1000;
  // As a theme index: the theme of the level's stage.
  static constexpr int kStageTheme = -1;

  static constexpr float kNeverSynced = -1;

  static inline Ref<GameManager> instance;
  // The tutorial level. Each level set has its own.
  static inline int firstLevelID = kDefaultFirstLevelID;

  GameManager();
  ~GameManager() override;

  static bool IsChinaApp();
  // Every level button and cell is open and can be played: with `allLevelsUnlocked`, and in a
  // development run. The player's progress stays as it is.
  static bool AllLevelsOpen();
  void SyncAllData();
  void CheckCountry() { freeSolutionsRV = IsChinaApp(); }

  // --- Collaborators

  SandTerrain& sand() const { return *sand_; }
  SandDigger& digger() const { return *digger_; }
  LevelBuilder& builder() const { return *builder_; }
  ObstacleSetup& obstacles() const { return *obstacles_; }
  PlayEvents& events() const { return *events_; }
  OnboardingTutorial& onboarding() const { return *onboarding_; }
  SolutionControl& solutions() const { return *solutions_; }
  Adverts& adverts() const { return *adverts_; }
  SignInReminder& signInReminder() const { return *signInReminder_; }
  LevelLinks& links() const { return *links_; }
  Seasons& seasons() const { return *seasons_; }
  DailyMinigame& daily() const { return *daily_; }
  BasketballGame& basketball() const { return *basketball_; }

  // --- Setting a level up from `levelData`

  void SetupLevel(int themeIndex = kStageTheme);
  void SetTheme(int themeIndex);
  // The level behind the old main menu; nothing while the start screen stands in for that.
  void SetupMainMenu(bool forceReload);
  void CleanupLevel();
  void EndOnboardingTutorial();
  // A copy of that template, which goes when the level does. Null when there is no such template.
  Node* AddLevelObject(std::string_view templateName, Vec3 position, Node* parent = nullptr);

  // --- Entering a level. An id with no row leads back to the start screen.

  void PlayButtonTapped();
  // For the screen state machine as it enters `gameView`. False, with nothing changed, when there
  // is no such level: the caller then goes to the start screen.
  [[nodiscard]] bool StartLevel(int level_id);
  void SwitchToLevel(int level_id, bool levelEditor);
  // To the next level on the current level's path.
  void SwitchToLevel();
  // Reads the level from the database again; the other two rebuild it from `levelData`.
  void RestartLevelNow();
  void RestartLevel();
  void RestartLevelWithTheme(int themeIndex);
  void ReloadScene();
  void UpdateButtonTapped();

  // --- Play

  bool isMainMenuLevel() const;
  // Where a broadcast to everything on the board goes, in this order.
  std::array<Node*, 3> playContainers() const {
    return {obstaclesParent, ballsParent, basketsParent};
  }

  void PausePhysics(bool forcePause = false);
  // Also starts the music.
  void ResumePhysics();

  void BallMoves(BallScript& ball);
  void BallStopsMoving(BallScript& ball);
  void BallEnteredBasket(BallScript& ball, BasketScript& basket, bool correctColor);
  void BallLeftBasket(BallScript& ball, BasketScript& basket, bool correctColor);
  // These two point a beginner to the restart button; with `force`, anyone.
  void IronBallEnteredCup();
  void BallIsLost(bool force);
  // The height of the lowest ball that is still out.
  float GetLowestBallPos() const;

  // --- Leaving a level

  void GameOver();
  void LevelCompleted();
  // The scratch card is finished: the level's time is counted and play ends, with no win.
  void ScratchGameCompletedNow();
  void LevelUp(bool showAd, bool skipLevel);
  // Whether finishing or skipping this level leads to the start screen instead of the next level.
  bool CheckExitToStartView(bool firstSolved);
  void RestartButtonTapped();
  // Skips in the next physics step.
  void SkipLevel();
  void SkipLevelNow();
  void BackButtonTapped();
  // The same, with no advert first.
  void GoBack();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void OnAppPause(bool paused) override;

  // --- Set by the scene

  // Holds the whole board.
  Ref<Node> gameLevel;
  // The play objects hang under these, and broadcasts go down them.
  Ref<Node> obstaclesParent;
  Ref<Node> soilParent;
  Ref<Node> ballsParent;
  Ref<Node> basketsParent;
  // Follows the pointer while a solution is recorded.
  Ref<Node> marker;
  // Draws the stroke of a hint.
  Ref<SolutionScript> solutionArrow;
  Ref<Light> gameLight;
  // Takes the theme's frame colour.
  std::shared_ptr<Material> wallMaterial;
  Ref<AudioSource> musicSource;
  // The confetti of the level-complete screen.
  Ref<ParticleEmitter> levelParty;
  // Balls survive a clean-up and a rebuild.
  bool keepBallsInCreativeLevel = false;
  // For trying levels out: every level counts as open, and no stage asks for a newer app.
  bool allLevelsUnlocked = false;

  // --- For the life of the scene

  std::string server_url;
  std::unique_ptr<LocalDB> localDB;
  // Null when it could not be loaded.
  std::shared_ptr<const ThemePack> themePack;
  bool freeSolutionsRV = false;
  // In unscaled time.
  float lastSync = kNeverSynced;

  // --- The current level. Both are null until one has been loaded.

  std::shared_ptr<rows::Level> level;
  std::shared_ptr<LevelData> levelData;

  // Never null.
  std::shared_ptr<const Theme> theme;
  // The look in use: the theme's, but for what an administrator or a season overrides.
  Color sandColor;
  Color backgroundColor1;
  Color backgroundColor2;
  Color frameColor;
  // By `BallColor`: the table of the last ball that was set up.
  std::vector<Color> ballColors;

  // Everything that a clean-up destroys, in the order it was made.
  std::vector<Ref<Node>> levelObjects;
  // In the order of the ball items.
  std::vector<Ref<BallScript>> ballList;
  std::vector<Ref<BasketScript>> basketList;
  // The balls that have a cup, and those of them that are not in it yet.
  int totalBalls = 0;
  int ballsLeft = 0;
  // The one that last reported moving fastest.
  Ref<BallScript> movingBall;

  bool isPlaying = false;
  // The play objects were told to pause and not yet to resume.
  bool physicsPaused = false;
  // Since the level was entered; and since then or the last interstitial on a restart.
  int restarts = 0;
  int restartsFSFree = 0;
  bool skipLevelInNextFrame = false;
  bool firstSolve = false;
  bool firstMainMenuSolve = false;
  // The game time at which the finger last lifted.
  float lastActiveTime = 0;

 private:
  // The beginners' stage, which also stands in for a stage that is missing.
  static constexpr int kFirstStageID = 1;

  void AddCollaborators();
  void InitLocalDB();
  void LoadThemePack();
  void MoveHandWithPointer();

  // False, with nothing changed, when there is no such row. Entering also tells `PlayerData`.
  bool LoadLevel(int level_id);
  bool EnterLevel(int level_id);
  int StageThemeIndex() const;
  void CatchBall(BallScript& ball, BasketScript& basket);
  void CatchMenuBall(BallScript& ball);

  SandTerrain* sand_ = nullptr;
  std::unique_ptr<SandDigger> digger_;
  LevelBuilder* builder_ = nullptr;
  ObstacleSetup* obstacles_ = nullptr;
  PlayEvents* events_ = nullptr;
  OnboardingTutorial* onboarding_ = nullptr;
  SolutionControl* solutions_ = nullptr;
  Adverts* adverts_ = nullptr;
  SignInReminder* signInReminder_ = nullptr;
  LevelLinks* links_ = nullptr;
  Seasons* seasons_ = nullptr;
  std::unique_ptr<DailyMinigame> daily_;
  BasketballGame* basketball_ = nullptr;

  int lastLevel_id_ = 0;
};

}  // namespace scoopwell
