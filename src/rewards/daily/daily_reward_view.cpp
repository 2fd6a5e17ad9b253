/*
 * Counts down to a free solution and hands it out, for players in a cohort that has timings. The
 * due time is stored in the preferences, so the countdown goes on between runs. OnStart loads it,
 * OnFrame watches for the moment it is reached, and OKButtonTapped pays out and sets the next one.
 * DidConsumeHint may then bring that time forward.
 */
#include "rewards/daily/daily_reward_view.h"

#include "core/math/number_formats.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/player_data.h"
#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/services/hexfold_kit.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "screens/menu/main_view.h"

namespace scoopwell {
namespace {

constexpr int kDay = 86'400;

// All in seconds. Both intervals count from the last claim: ifNotUsed applies as soon as the
// reward is taken, afterUse once a hint has been consumed.
struct Timings {
  int firstReward;
  int afterUse;
  int ifNotUsed;
};

struct CohortTimings {
  std::string_view cohort;
  Timings play;
  // In a development run, short enough to watch.
  Timings development;
};

constexpr CohortTimings kCohorts[] = {
    {"DailyReward1", {kDay, kDay, kDay}, {6, 300, 30}},
    {"DailyReward2", {kDay, kDay, 3 * kDay}, {30, 180, 3 * kDay}},
};

const CohortTimings* TimingsOf(const std::string& cohort) {
  for (const CohortTimings& entry : kCohorts) {
    if (entry.cohort == cohort) return &entry;
  }
  return nullptr;
}

// Every so many frames the countdown is looked at again.
constexpr int kFramesPerCheck = 10;

}  // namespace

// Seconds from a fixed date, so that stored times can be compared between runs. A 32-bit int holds
// them until 2088.
int DailyRewardViewScript::Now() {
  return static_cast<int>(WallClock::Get().Now().SecondsSince(DateTime(2020, 1, 1)));
}

bool DailyRewardViewScript::IsForCohort(const std::string& cohort) {
  return TimingsOf(cohort) != nullptr;
}

void DailyRewardViewScript::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void DailyRewardViewScript::OnStart() {
  cohort = HexfoldKit::Get().cohort();
  Log("Daily Reward start:{}", cohort);
  const CohortTimings* timings = TimingsOf(cohort);
  if (!timings) return;
  const Timings& chosen = Device::Get().isDevelopment() ? timings->development : timings->play;
  firstRewardInSecs = chosen.firstReward;
  rewardInterval = chosen.afterUse;
  rewardIntervalIfNotUsed = chosen.ifNotUsed;

  Preferences& prefs = Preferences::Get();
  // Set on the first run alone; starting the game again does not restart the wait.
  if (!prefs.HasKey(kNextRewardKey)) prefs.SetInt(kNextRewardKey, Now() + firstRewardInSecs);
  nextRewardTime = prefs.GetInt(kNextRewardKey);
  // Both start equal, so a reward that is already due does not look to OnFrame as if it had just
  // become so. The badge is set here instead.
  timeLeft = lastTimeLeft = nextRewardTime - Now();
  if (MainView::instance) MainView::instance->dailyRewardButton->SetActive(true);
  SetBadge(timeLeft <= 0);
}

void DailyRewardViewScript::OnFrame() {
  if (!TimingsOf(cohort) || Time::Get().frame() % kFramesPerCheck != 0) return;
  timeLeft = nextRewardTime - Now();
  // True at the one check where the time runs out, for instance from 1 to 0, and not at the checks
  // after it.
  if (timeLeft <= 0 && lastTimeLeft > 0) {
    SetBadge(true);
    ShowRewardAvailable(true);
    Log("Reward available");
  }
  if (active && timeLeft > 0) ShowTimer();
  lastTimeLeft = timeLeft;
}

void DailyRewardViewScript::Show() {
  ViewScript::Show();
  nextRewardTime = Preferences::Get().GetInt(kNextRewardKey, Now() + firstRewardInSecs);
  timeLeft = nextRewardTime - Now();
  QBAnalyticsManager::LogCustomEvent("DailyRewardViewShown");
  ShowRewardAvailable(Now() >= nextRewardTime);
}

void DailyRewardViewScript::ShowRewardAvailable(bool available) {
  if (!available) return ShowTimer();
  textLine1->SetText("TODAY'S REWARD:");
  textLine2->SetText("1 SOLUTION");
  OKButton->SetActive(true);
  textTimer->node().SetActive(false);
}

void DailyRewardViewScript::ShowTimer() {
  textLine1->SetText("NEXT REWARD IN:");
  textLine2->SetText("");
  OKButton->SetActive(false);
  textTimer->node().SetActive(true);
  textTimer->SetText(ToTimeLeft(timeLeft));
}

void DailyRewardViewScript::OKButtonTapped() {
  if (timeLeft <= 0) {
    const int now = Now();
    // With DailyReward2, a claim at 1000 sets the next reward to 1000 + 259200 = 260200. A hint
    // consumed at 5000 moves it to 1000 + 86400 = 87400.
    nextRewardTime = now + rewardIntervalIfNotUsed;
    Preferences::Get().SetInt(kLastRewardKey, now);
    Preferences::Get().SetInt(kNextRewardKey, nextRewardTime);
    PlayerData::AddSolutions(1);
    QBAnalyticsManager::LogCustomEvent("GotDailyReward");
    QBAnalyticsManager::LogToDB("Received Daily Reward 1 hint");
    SetBadge(false);
  }
  // Also reached when nothing was due, so the button closes the view either way.
  Hide();
}

void DailyRewardViewScript::CloseButtonTapped() { Hide(); }

void DailyRewardViewScript::DidConsumeHint() {
  const int now = Now();
  int next = Preferences::Get().GetInt(kLastRewardKey, now) + rewardInterval;
  // The interval since the claim may be over by the time the hint is used; the reward then comes a
  // short while from now and not at once.
  if (now >= next) next = now + kSoonestAfterUse;
  nextRewardTime = next;
  Preferences::Get().SetInt(kNextRewardKey, next);
}

void DailyRewardViewScript::SetBadge(bool on) {
  // Without a main view there is no badge to set, and the call does nothing.
  if (MainView::instance) MainView::instance->dailyRewardBadge->SetActive(on);
}

}  // namespace scoopwell
