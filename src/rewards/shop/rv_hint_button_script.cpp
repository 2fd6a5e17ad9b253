/*
 * Shows the daily solution as free to take, or counts down to the next time worth checking. Setup
 * works out the whole state anew from the stored day, the clock and the adverts, so it can be
 * called after any change. While the offer is closed, ShowCountdown and StepTime call each other
 * once a second, and at zero they return to Setup.
 */
#include "rewards/shop/rv_hint_button_script.h"

#include <algorithm>

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "core/math/number_formats.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/localization_manager.h"
#include "platform/base/date_time.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr std::string_view kTakenDayKey = "rvhint_day";
constexpr int kSecondsToLookForVideo = 300;

// At least 1, or the day's last second would offer a second solution.
int SecondsToMidnight() {
  const DateTime now = WallClock::Get().Now();
  // The start of today plus one day: at 23:59:30 this leaves 30 seconds.
  const DateTime midnight = now.date().AddSeconds(DateTime::kSecondsPerDay);
  return std::max(1, static_cast<int>(midnight.SecondsSince(now)));
}

// The day is checked first, so a solution already taken waits for midnight even when a video is
// ready. An untaken one without a video gets 300 seconds, after which Setup asks the adverts
// again.
int SecondsToOffer() {
  if (!RVHintButtonScript::IsUntakenToday()) return SecondsToMidnight();
  return GameManager::instance->adverts().IsRewardedVideoAvailable() ? 0 : kSecondsToLookForVideo;
}

}  // namespace

int RVHintButtonScript::GetCurrentDay() { return QBAnalyticsManager::GetCurrentDay(); }

bool RVHintButtonScript::IsUntakenToday() {
  // A solution taken on day 5 keeps the offer closed for that day, as 5 < 5 is false, and day 6
  // opens it.
  return Preferences::Get().GetInt(kTakenDayKey) < GetCurrentDay();
}

void RVHintButtonScript::Setup() {
  // If the offer now stands, nothing below would replace an old countdown, and it would go on
  // ticking.
  stepTime_.Stop();
  secondsLeft = SecondsToOffer();
  button->interactable = secondsLeft == 0;
  const char* title = button->interactable ? "Free Solution" : "Free Solution in";
  titleLabel->SetText(LocalizationManager::GetLocalizedValue(title, title));
  timeLabel->SetText("");
  // A video can end after the shop has closed.
  if (secondsLeft > 0 && node().activeInScene()) ShowCountdown();
}

void RVHintButtonScript::DidShowRewardedVideo() {
  Preferences::Get().SetInt(kTakenDayKey, GetCurrentDay());
}

void RVHintButtonScript::OnAppPause(bool paused) {
  if (!paused) Setup();
}

void RVHintButtonScript::ShowCountdown() {
  timeLabel->SetText(ToTimeLeft(secondsLeft));
  CallAfter(stepTime_, 1, [this] { StepTime(); });
}

void RVHintButtonScript::StepTime() {
  if (--secondsLeft <= 0) return Setup();
  ShowCountdown();
}

}  // namespace scoopwell
