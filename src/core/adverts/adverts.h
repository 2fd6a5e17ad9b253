// The game's side of banners, interstitials and rewarded videos. The advertising kit shows them and
// paces the interstitials. Part of the game manager.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace scoopwell {

enum class BannerAdState { hidden, loading, showing };

class Adverts : public Component {
 public:
  // An interstitial that closes sooner, in seconds, was not really seen.
  static constexpr float kShortestInterstitial = 2;

  void ShowBannerAd();
  void BannerWillShow(float height);
  void HideBannerAd();

  // Each shows an interstitial when one is due at that moment. The first two fall back on the house
  // advert. The last answers whether it showed one, in which case going back follows the advert.
  void OfferInterstitialOnLevelUp();
  void OfferInterstitialOnRestart();
  bool OfferInterstitialOnBack();

  void InterstitialClosed(bool didShowAd);
  void BackInterstitialClosed(bool didShowAd);
  void OfflineAdClosed();

  bool IsRewardedVideoAvailable() const;
  // `done` learns whether it was watched. It comes in a later frame, so pass it through `Bind`.
  void ShowRewardedVideo(std::function<void(bool watched)> done, std::string rvType = "");

  void OnStart() override;

  BannerAdState bannerAdState = BannerAdState::hidden;
  // In game time.
  float lastInterstitialTime = 0;
  // Interstitials that stayed long enough to be seen.
  int shownAds = 0;

 private:
  void OfferOfflineAd();
  void ShowInterstitial(void (Adverts::*closed)(bool));
  bool CountInterstitial(bool didShowAd);

  // In unscaled time.
  float startShowInterstitialTime_ = 0;
};

}  // namespace scoopwell
