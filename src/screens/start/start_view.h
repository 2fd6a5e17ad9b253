// The start screen: the stage world, with the ball on the player's current level, and the controls
// that lie over it. Scrolling, the ball's hop and the banner are components beside it.
//
// A screen that covers this one clears `active`; the world then neither scrolls nor takes taps.
#pragma once

#include "screens/view_script.h"

namespace scoopwell {

class Animator;
class DailyChallengeButtonScript;
class DailyMinigameButtonScript;
class InsaneButtonScript;
class LevelPickerButtonScript;
class NewStageScript;
class ProgressHop;
class StageBanner;
class Text;
class WorldScroll;
struct NextLevelInfo;

class StartView : public ViewScript {
 public:
  static inline Ref<StartView> instance;

  void OnCreate() override;
  void Show() override;
  void Hide() override;

  // Puts the ball on the current level, and sends it on to the level that the last one led to.
  void ShowCurrent();
  void PlayButtonTapped();
  void ShowRewardPopup(int reward_id);
  void HideRewardPopup();
  void SkinsButtonTapped();
  void RewardLadderButtonTapped();
  // The popup of a chest has gone: either the level starts or the ball hops onto its button.
  void RewardPopupDidHide(bool play);

  // --- start_view_shop.cpp

  void ShopButtonTapped() override;
  // The day of the last visit to the shop, which takes that day's badge off its button.
  static void SetSeenDailyRVDay(int day);

  // --- Input

  bool IsInFront() const;
  // Not while the ball is on its way to a chest: leaving then would lose the reward.
  bool TakesTaps() const;

  // --- start_view_stages.cpp

  // Makes a section for every stage of the main picker.
  void Init();
  // Whether the player may enter the section's stage.
  bool IsStageUnlocked(int stageIndex) const;
  // Also brings the current level back onto the main path.
  int FindCurrentDefaultStageID();
  // Scrolls to a section and opens its gate.
  Routine Unlock_CR(int stageIndex);

  // The section that holds the player's current level.
  int progressIndex = 0;
  Ref<NewStageScript> currentStage;
  // The button under the ball, and the one that it hops to.
  Ref<LevelPickerButtonScript> currentLevel;
  Ref<LevelPickerButtonScript> nextLevel;
  // Makes the next `ShowCurrent` write off the rewards passed in the current section.
  bool forceRefresh = false;
  // While `Unlock_CR` runs.
  bool unlocking = false;
  // Set when the player should be told about the prize ladder.
  bool showLadderPopup = false;

  // --- Set by the layout

  WorldScroll* scroll = nullptr;
  ProgressHop* hop = nullptr;
  StageBanner* banner = nullptr;
  Text* levelLabel = nullptr;
  Node* skinsbutton = nullptr;
  // Shown by the server's `level_editor_available`: 0 to nobody, 1 to all, 2 to designers.
  Node* levelEditorButton = nullptr;
  static bool LevelEditorButtonVisible();
  // After the server's settings or the player's rights have changed.
  static void ShowLevelEditorButtonForWizards();
  void LevelEditorButtonTapped();
  Animator* playButtonAnim = nullptr;
  InsaneButtonScript* insaneButton = nullptr;
  Animator* shopBadge = nullptr;
  Node* xpLadderButton = nullptr;
  Animator* ladderBadge = nullptr;
  DailyMinigameButtonScript* dailyMinigameButton = nullptr;
  DailyChallengeButtonScript* dailyChallengeButton = nullptr;

 private:
  void AnnounceFreeSolution();
  void ShowLadderButton();
  void ShowDailyButtons();
  void PlaceBall();
  void HopTo(const NextLevelInfo& next);

  void SetupStageSectionContent(NewStageScript& section, int stageIndex);
  void RefreshSections();
  // -1 when the world has no such stage.
  int IndexOfStage(int stage_id) const;

  bool didSetup_ = false;
};

}  // namespace scoopwell
