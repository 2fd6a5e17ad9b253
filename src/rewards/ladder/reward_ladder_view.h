// The screen of the prize ladder: it switches the ladder's world on, shows the experience that the
// ladder is counting, and tells the other screens whether a prize is waiting there.
#pragma once

#include <string_view>

#include "screens/view_script.h"

namespace scoopwell {

class Animator;
class RewardData;
class Text;

class RewardLadderView : public ViewScript {
 public:
  // Set once the player has been to the ladder while a prize was waiting.
  static constexpr std::string_view kSeenKey = "HasSeenLadder";

  static inline Ref<RewardLadderView> instance;

  // A prize can be unlocked, or was unlocked and not yet handed out.
  static bool HasUnlockedPrize();
  // Whether a finished level should lead the player to the ladder.
  static bool ShouldJumpToLadder();
  // Shows another screen's ladder button while the ladder is on, with its badge while a prize
  // waits.
  static void UpdateLadderButton(Node& button, Animator& badge);
  static void UpdateExperienceLabel(float expLerp);
  static void ShowPopupForReward(const RewardData& rewardData);

  void OnCreate() override;
  void Show() override;
  void Hide() override;

  void Setup();
  void GoBackToStartView();
  // In a development run, with the left Alt key held: 100 more experience.
  void ExpButtonTapped();

  Node* ladderWorld = nullptr;
  Text* experienceLabel = nullptr;
};

}  // namespace scoopwell
