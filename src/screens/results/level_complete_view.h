// The screen after a win. It celebrates, offers the level's reward, which a video multiplies, and
// leads on to the next level.
//
// Its entrance and exit are in level_complete_view.cpp, the reward in level_complete_reward.cpp.
#pragma once

#include <array>
#include <string>

#include "platform/base/color.h"
#include "screens/view_script.h"

namespace scoopwell {

class Animator;
class AudioSource;
class CanvasGroup;
class Image;
class LeaderBoardScript;
class StarParty;
class Text;
namespace rows {
struct Level;
}

class LevelCompleteView : public ViewScript {
 public:
  static inline Ref<LevelCompleteView> instance;

  // Sets the screen up at once; it appears a moment later.
  using ViewScript::Show;
  void Show(int level_id);
  // After `Show`, for a basketball game. `bestScore` is the best before this one; the countdown to
  // the next daily game reads the daily clock itself, so `timeLeft` goes unused.
  void SetupMinigameResult(int score, int bestScore, int scoreToBeat, bool firstSolve, int timeLeft,
                           int level_id);
  void Hide() override;

  // Takes the reward as it is.
  void ClaimButtonTapped();
  // Asks for the video that multiplies it.
  void RewardButtonTapped();
  void ShowClaimButton();

  void ContinueButtonTapped();
  void RestartButtonTapped();
  void RewardLadderButtonTapped();
  void LeaderboardDone();
  void EndLeaderboard();

  void OnCreate() override;
  // While it is shown, Space asks for the level's rating, whatever the rules for offering it say.
  void OnFrame() override;

  Text* title = nullptr;
  // Over the title: gold for a win, dimmed for a mini-game that missed its target.
  std::array<Image*, 3> bannerStars{};
  Node* bannerRays = nullptr;
  Text* minigameLabel = nullptr;
  Node* continueButton = nullptr;
  Node* retryButton = nullptr;
  Node* backButton = nullptr;
  Node* difficultyView = nullptr;
  Image* difficultyImage = nullptr;
  // The jingle and the party popper.
  AudioSource* audioSource = nullptr;
  AudioSource* confettiSource = nullptr;

  Node* rewardView = nullptr;
  Text* rewardTitle = nullptr;
  // Its "*" stands for the currency's icon.
  Text* rewardLabel = nullptr;
  Image* rewardImage = nullptr;
  std::string xpSprite;
  StarParty* rewardParty = nullptr;
  // The wallets.
  Node* coinsButton = nullptr;
  Node* XPButton = nullptr;

  Node* claimButton = nullptr;
  CanvasGroup* claimButtonCanvas = nullptr;
  // Its "Idle" fades the button in and then calls `ShowClaimButton`.
  Animator* claimButtonAnim = nullptr;
  Node* rewardButton = nullptr;
  Text* rewardButtonLabel = nullptr;
  Animator* rewardButtonAnim = nullptr;
  Text* multiplierLabel = nullptr;
  Animator* multiplierAnim = nullptr;
  // Behind the multiplier, in the colour for x2, x3 or x4.
  Image* rewardBG = nullptr;
  std::array<Color, 3> rewardColors;
  // Shown with experience when the leaderboard is switched on; a layout may have none.
  LeaderBoardScript* leaderBoard = nullptr;

 private:
  static bool PaysRewards();
  static bool IsNormalLevel();

  void ResetPanels();
  Routine TestInterstitial();
  void InterstitialClosedBeforeLevelComplete(bool didShowAd);
  Routine DelayedShow();
  Routine DelayedShowInLevelEditor();
  Routine Celebrate_CR();
  void ContinueAfterInterstitial(bool didShowAd);
  void ShowWaysOut(bool shown);
  void ShineStars(bool shining);

  void SetupReward(const rows::Level& level);
  void SetupMinigameReward();
  void OfferReward();
  void ShowReward();
  void CreditForLeaderboard();
  void RewardedVideoForRewardCompleted(bool success, int earned);
  Routine Count_CR(int total);
  Routine CountLabel_CR(int from, int to, float seconds);
  Routine Leaderboard_CR(int total);
  // Counts down to the next daily game, second by second.
  Routine TomorrowTimerCR();

  // In coins or experience; 0 when this win pays nothing.
  int reward_ = 0;
  bool rewardTaken_ = false;
  bool showConfetti_ = true;
  // In unscaled time.
  float startShowInterstitialTime_ = 0;

  RoutineHandle appearing_;
  RoutineHandle counting_;
  RoutineHandle leaving_;
  RoutineHandle tomorrowTimer_;
};

}  // namespace scoopwell
