// The controls that lie over the board while a level is played, and the rules of when a level may
// be skipped for a video.
#pragma once

#include "screens/view_script.h"

namespace scoopwell {

class Animator;
class Button;
class LevelPlateScript;
class MinigamePanelScript;
class SkipButton;
class Text;
class UndoButtonScript;

class GameView : public ViewScript {
 public:
  static inline Ref<GameView> instance;

  void OnCreate() override;
  // At the start of a level.
  void Show() override;
  void Hide() override;

  void HintButtonTapped();
  void RestartButtonTapped();

  // --- Skipping

  // For a player who has restarted a level that bars their way. After many restarts, each call may
  // refuse by chance.
  bool IsSkipButtonAvailable() const;
  // After every restart.
  void RefreshSkipButton();
  void SkipButtonTapped();

  // --- The offer of a solution for a video

  // The score from which it is next made. 0 means never.
  static int nextRVLevel();
  void ShowRVOffer();
  void DidHideRVPopup();

  // --- Downloads of solutions, and the developers' note on the level's stored one

  void UpdateHintDebugText();
  void SolutionDownloadStarted(int levelID);
  // A critical download is one that the player waits for.
  void SolutionDownloadFailed(int levelID, bool critical, bool noInternet);
  void TryToDownloadSolutionAgainButtonTapped();

  Button* solutionButton = nullptr;
  UndoButtonScript* undoButton = nullptr;
  SkipButton* skipButton = nullptr;
  LevelPlateScript* levelPlate = nullptr;
  // The clock and score of a basketball level; inactive in every other level.
  MinigamePanelScript* miniGamePanel = nullptr;
  Text* hintDebugText = nullptr;
  // "Alert" points a stuck player to the button; "Idle" ends that.
  Animator* restartButtonAnim = nullptr;
  // The video that pays for a skip is running.
  bool isShowingRV = false;

 private:
  void SetupSkipButtonAtLevelStart();
  void ShowSkipButton();
  // A reminder of a skip button that has been waiting a while.
  void BounceSkipButtonLater();
  void RewardedVideoToSkipCompleted(bool success);

  RoutineHandle showSkipButton_;
  RoutineHandle bounceSkipButton_;
};

}  // namespace scoopwell
