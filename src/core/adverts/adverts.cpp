/*
 * Decides when adverts may show and puts the game back on course once they close. An offer weighs
 * the player's score, the tuning and what the kit has ready; on a level up or a restart a house
 * advert may stand in for a missing interstitial. Those two paths pause the physics before an
 * advert, and the callback that closes it resumes them. Interstitials and house adverts share
 * lastInterstitialTime, which keeps house adverts apart from both kinds.
 */
#include "core/adverts/adverts.h"

#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/device.h"
#include "platform/base/time.h"
#include "platform/services/hexfold_kit.h"
#include "rewards/offline_ad/offline_ad_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// A new player sees no interstitial before solving this many levels.
constexpr int kLeastScoreForInterstitials = 2;
constexpr float kDevelopmentBannerHeight = 40;
// The least game time, in seconds, from any full-screen advert to a house advert.
constexpr float kOfflineAdInterval = 60;

bool BannersAreAllowed() {
  return GameManager::instance->localDB->GetAppConfigInt("disable_banners", 0) != 1 &&
         HexfoldKit::Get().cohort() != "NoBannerAd" && QBTune::adsFrequency().showBanner;
}

bool IsNewPlayer() { return PlayerData::score() < kLeastScoreForInterstitials; }

bool IsInterstitialReady() { return !IsNewPlayer() && HexfoldKit::Get().IsInterstitialAvailable(); }

// Without an entry in the app config the value is 1, so house adverts are on by default, and any
// other value turns them off.
bool OfflineAdsAreAllowed() {
  return !IsNewPlayer() && !HexfoldKit::Get().isRegionalEdition() &&
         GameManager::instance->localDB->GetAppConfigInt("offline_ads_v2", 1) == 1;
}

}  // namespace

// Counts the start as an advert, so no house advert comes in the first 60 seconds after it.
void Adverts::OnStart() { lastInterstitialTime = Time::Get().now(); }

void Adverts::ShowBannerAd() {
  if (!BannersAreAllowed()) return;
  if (bannerAdState == BannerAdState::showing) return Log("•••ShowBannerAd –aready showing");
  if (bannerAdState == BannerAdState::loading) return Log("•••ShowBannerAd –already loading");
  Log("•••ShowBannerAd – was in hidden state");
  bannerAdState = BannerAdState::loading;
  HexfoldKit::Get().ShowBanner(Bind(this, &Adverts::BannerWillShow));
  // A development run reports the banner itself, which takes the state from loading to showing at
  // once.
  if (Device::Get().isDevelopment()) BannerWillShow(kDevelopmentBannerHeight);
}

void Adverts::BannerWillShow(float height) {
  Log("BannerWillShow height:{}", height);
  // Only a banner that is still awaited becomes showing. If HideBannerAd ran in the meantime, a
  // late report leaves the state hidden.
  if (bannerAdState == BannerAdState::loading) bannerAdState = BannerAdState::showing;
}

void Adverts::HideBannerAd() {
  if (bannerAdState == BannerAdState::hidden) {
    return Log("HideBannerAd – Banner was already hidden");
  }
  Log("HideBannerAd – it was state = {}",
      bannerAdState == BannerAdState::loading ? "loading, hide it anyway" : "showing");
  bannerAdState = BannerAdState::hidden;
  HexfoldKit::Get().HideBanner();
}

void Adverts::OfferInterstitialOnLevelUp() {
  if (QBTune::adsFrequency().interstitialBeforeLevelComplete) return;
  if (!IsInterstitialReady()) return OfferOfflineAd();
  Log("•••HexfoldKit.ShowInterstitial()");
  lastInterstitialTime = Time::Get().now();
  GameManager::instance->PausePhysics();
  ShowInterstitial(&Adverts::InterstitialClosed);
}

void Adverts::OfferInterstitialOnRestart() {
  GameManager& game = *GameManager::instance;
  // With 3 free restarts, counts up to 3 return here and a count of 4 goes on. The count returns
  // to 0 only when an interstitial is shown, not when a house advert takes its place.
  if (game.restartsFSFree <= QBTune::adsFrequency().interstitialFreeRestarts) return;
  if (!IsInterstitialReady()) return OfferOfflineAd();
  game.PausePhysics();
  game.restartsFSFree = 0;
  ShowInterstitial(&Adverts::InterstitialClosed);
}

// Once any interstitial has counted as seen, on whichever path, going back offers no more of them.
bool Adverts::OfferInterstitialOnBack() {
  if (shownAds > 0 || !IsInterstitialReady()) return false;
  ShowInterstitial(&Adverts::BackInterstitialClosed);
  return true;
}

void Adverts::OfferOfflineAd() {
  const float now = Time::Get().now();
  // The interval must be exceeded: after an advert at 100, one at 160 is still refused and one at
  // 160.5 may pass.
  if (now - lastInterstitialTime <= kOfflineAdInterval || !OfflineAdsAreAllowed()) return;
  GameManager::instance->PausePhysics();
  lastInterstitialTime = now;
  OfflineAdScript::instance->Show(Bind(this, &Adverts::OfflineAdClosed));
}

void Adverts::ShowInterstitial(void (Adverts::*closed)(bool)) {
  // Measured in unscaled time, unlike lastInterstitialTime, so the two must not be compared with
  // each other.
  startShowInterstitialTime_ = Time::Get().unscaledNow();
  HexfoldKit::Get().ShowInterstitial(Bind(this, closed));
}

bool Adverts::CountInterstitial(bool didShowAd) {
  const float elapsed = Time::Get().unscaledNow() - startShowInterstitialTime_;
  // Set even if no advert was shown, so a failed attempt also holds back the next house advert.
  lastInterstitialTime = Time::Get().now();
  Log("•••InterstitialClosed after {} secs", elapsed);
  // An advert opened at 50 and closed at 51.5 lasted 1.5 seconds, which is too short to count.
  const bool seen = didShowAd && elapsed > kShortestInterstitial;
  if (!seen) return false;
  ++shownAds;
  QBAnalyticsManager::instance->didShowInterstitialAd();
  return true;
}

void Adverts::InterstitialClosed(bool didShowAd) {
  if (CountInterstitial(didShowAd)) GameManager::instance->RestartLevelNow();
  // Resumes whether or not the advert was seen; otherwise the board would stay paused after a
  // failed one.
  GameManager::instance->ResumePhysics();
}

void Adverts::BackInterstitialClosed(bool didShowAd) {
  // The answer is ignored, because the player asked to go back and must get there either way.
  CountInterstitial(didShowAd);
  GameManager::instance->GoBack();
}

void Adverts::OfflineAdClosed() {
  lastInterstitialTime = Time::Get().now();
  GameManager::instance->RestartLevelNow();
  GameManager::instance->ResumePhysics();
}

bool Adverts::IsRewardedVideoAvailable() const {
  return HexfoldKit::Get().IsRewardedVideoAvailable();
}

// Each request keeps its own callback, so a second one that the kit turns down cannot cost the
// player the reward for the first.
void Adverts::ShowRewardedVideo(std::function<void(bool watched)> done, std::string rvType) {
  SettingsView::instance->StartInterstitial();
  // Ends what StartInterstitial began before the caller hears the result, and does so for a failed
  // video and an empty `done` too.
  const auto complete = [done = std::move(done)](bool success) {
    SettingsView::instance->EndInterstitial();
    if (done) done(success);
  };
  HexfoldKit::Get().ShowRewardedVideo(Bind(this, complete), std::move(rvType));
}

}  // namespace scoopwell
