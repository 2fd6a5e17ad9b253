/*
 * Shows the house advert with a countdown in place of its close button. `Show` keeps the
 * completion callback and starts the countdown, which swaps the timer for the button at zero.
 * Either button hides the advert and then runs the callback.
 */
#include "rewards/offline_ad/offline_ad_script.h"

#include "core/game_globals.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "platform/base/device.h"
#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr int kDefaultDuration = 5;
// The countdown runs a little faster than a clock.
constexpr float kStepSeconds = 0.9f;

}  // namespace

void OfflineAdScript::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void OfflineAdScript::Show(std::function<void()> onComplete) {
  Show();
  onComplete_ = std::move(onComplete);
  QBAnalyticsManager::LogCustomEvent("OfflineAdShown");
  closeButton->node().SetActive(false);
  timerText->node().SetActive(true);
  const int duration = LocalDB::instance->GetAppConfigInt("offline_ad_duration", kDefaultDuration);
  StartRoutine(countdown_, Countdown(duration));
}

// Five steps of 0.9 seconds take 4.5 seconds. A duration of zero or less skips the loop, and the
// close button appears straight away.
Routine OfflineAdScript::Countdown(int seconds) {
  for (int counter = seconds; counter > 0; --counter) {
    timerText->SetText(std::to_string(counter));
    co_await Seconds(kStepSeconds);
  }
  closeButton->node().SetActive(true);
  timerText->node().SetActive(false);
}

void OfflineAdScript::CloseButtonTapped() {
  Hide();
  // The stored callback is emptied before it is called, so it runs once at most, and a new one
  // that it sets by showing another advert isn't wiped.
  if (const auto complete = std::exchange(onComplete_, {})) complete();
}

void OfflineAdScript::OKButtonTapped() {
  QBAnalyticsManager::LogCustomEvent("OfflineAdTapped");
  Hide();
  Device::Get().OpenUrl(
      LocalDB::instance->GetAppConfigString("cross_promo_android", GameGlobals::offlineAdLink));
  if (const auto complete = std::exchange(onComplete_, {})) complete();
}

}  // namespace scoopwell
