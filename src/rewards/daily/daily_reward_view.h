// One free solution a day, on the main menu, for the players of two advertising test cohorts.
// The next reward comes a while after a claim; sooner once the player has used a solution.
//
// Moments are whole seconds since 2020-01-01 00:00:00, local time.
#pragma once

#include <string>

#include "screens/view_script.h"

namespace scoopwell {

class Text;

class DailyRewardViewScript : public ViewScript {
 public:
  static constexpr std::string_view kNextRewardKey = "next_reward_time";
  static constexpr std::string_view kLastRewardKey = "last_reward_time";
  // A used solution brings the next reward at least this close, in seconds.
  static constexpr int kSoonestAfterUse = 120;

  static inline Ref<DailyRewardViewScript> instance;

  static int Now();
  // Whether the player's cohort is one of the two that get the reward.
  static bool IsForCohort(const std::string& cohort);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void Show() override;

  void ShowRewardAvailable(bool available);
  void OKButtonTapped();
  void CloseButtonTapped();
  void DidConsumeHint();

  // --- Set by the layout

  Text* textLine1 = nullptr;
  Text* textLine2 = nullptr;
  Text* textTimer = nullptr;
  Node* OKButton = nullptr;

  // --- Set when it starts, by cohort; in seconds

  int firstRewardInSecs = 0;
  int rewardInterval = 0;
  int rewardIntervalIfNotUsed = 0;

  int nextRewardTime = 0;
  int timeLeft = 0;
  int lastTimeLeft = 0;
  std::string cohort;

 private:
  void SetBadge(bool on);
  void ShowTimer();
};

}  // namespace scoopwell
