/*
 * Decides from the device settings, and from times and game counts kept here, when ads and the
 * privacy card may appear. Interstitials, videos and the privacy card share `card_`, so a new one
 * is refused while another is up. `OnGameFinished` and the card callbacks feed the limits that
 * `IsInterstitialAvailable` checks. Results reach callers through `Replies`, and `TrackEvent`
 * keeps the latest events.
 */
#include "platform/services/hexfold_kit.h"

#include <algorithm>
#include <cctype>

#include "platform/base/device.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/services/kit_cards.h"
#include "platform/services/replies.h"

namespace scoopwell {
namespace {

constexpr std::size_t kEventsKept = 200;

const Settings& settings() { return Device::Get().settings(); }

bool HasPassed(int seconds, float since) { return Time::Get().unscaledNow() - since >= seconds; }

}  // namespace

HexfoldKit::HexfoldKit() : cohort_(settings().cohort) {}

void HexfoldKit::Init() {
  Replies::Get().Send(Action([this] {
    initResult_ = InitResult{.analyticsConsentGiven = !settings().privacy_consent_applies};
    initFinished.Raise(*initResult_);
  }));
}

bool HexfoldKit::isRegionalEdition() const { return settings().regional_edition; }

std::string HexfoldKit::countryCode() const {
  const std::string language = Device::Get().language();
  const std::size_t split = language.find('_');
  // "en_US" gives "US"; a language without an underscore gives an empty country.
  std::string country = split == language.npos ? "" : language.substr(split + 1, 2);
  std::ranges::transform(country, country.begin(), [](unsigned char c) { return std::toupper(c); });
  return country;
}

const TuningValues& HexfoldKit::tuning() const { return settings().tuning; }

void HexfoldKit::ShowBanner(std::function<void(float)> displayed) {
  // With banners off, `displayed` is never called.
  if (!settings().banners) return;
  if (!banner_) banner_ = ShowBannerCard();
  Replies::Get().Send(std::move(displayed), kBannerHeight);
}

void HexfoldKit::HideBanner() {
  if (banner_) banner_->Destroy();
}

bool HexfoldKit::IsInterstitialAvailable() const {
  if (!settings().interstitials || card_) return false;
  // A recent video rules out an interstitial even when enough games have been played.
  if (lastVideoTime_ && !HasPassed(conditions_.delayAfterRewardedVideo, *lastVideoTime_)) {
    return false;
  }
  if (!lastInterstitialTime_) return HasPassed(conditions_.delayBeforeFirst, 0);
  // Either limit is enough: with a delay of 60 and a maximum of 3 games, an interstitial 20
  // seconds ago allows another once three games have finished.
  return HasPassed(conditions_.delayBetween, *lastInterstitialTime_) ||
         gamesSinceInterstitial_ >= conditions_.maxGamesBetween;
}

void HexfoldKit::ShowInterstitial(Done done) {
  if (!IsInterstitialAvailable()) return Replies::Get().Send(std::move(done), false);
  card_ = ShowInterstitialCard([this, done](bool) {
    // The delay runs from the card's callback, not from the moment the card was put up.
    lastInterstitialTime_ = Time::Get().unscaledNow();
    gamesSinceInterstitial_ = 0;
    Replies::Get().Send(done, true);
  });
}

bool HexfoldKit::IsRewardedVideoAvailable() const { return settings().rewarded_videos; }

void HexfoldKit::ShowRewardedVideo(Done done, std::string type) {
  if (!IsRewardedVideoAvailable() || card_) return Replies::Get().Send(std::move(done), false);
  // Tracked before the outcome is known, so it counts videos shown, not videos watched to the end.
  TrackEvent("RewardedVideo", {{"type", std::move(type)}});
  card_ = ShowVideoCard([this, done](bool watched) {
    // Set whatever `watched` says, so an abandoned video holds back interstitials too.
    lastVideoTime_ = Time::Get().unscaledNow();
    Replies::Get().Send(done, watched);
  });
}

void HexfoldKit::AskIfPrivacyConsentApplies(Done answer) const {
  Replies::Get().Send(std::move(answer), settings().privacy_consent_applies);
}

void HexfoldKit::ShowPrivacySettings() {
  if (!card_) card_ = ShowPrivacyCard();
}

void HexfoldKit::OnGameStarted(std::string level) {
  TrackEvent("GameStarted", {{"level", std::move(level)}});
}

void HexfoldKit::OnGameFinished(bool completed, float score, std::string level) {
  // Lost games count as well as completed ones.
  ++gamesSinceInterstitial_;
  TrackEvent("GameFinished", {{"completed", completed ? "true" : "false"},
                              {"score", fmt::format("{}", score)},
                              {"level", std::move(level)}});
}

void HexfoldKit::TrackEvent(std::string name, Properties properties) {
  // Each call adds one event, so testing for equality is enough: the 201st pushes out the first.
  if (events_.size() == kEventsKept) events_.pop_front();
  events_.push_back({std::move(name), std::move(properties)});
}

}  // namespace scoopwell
