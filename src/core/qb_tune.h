// The remote tuning records, which the advertising kit delivers once at start-up. The component is
// made in the loading scene and lives for the process.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/settings.h"
#include "platform/scene/component.h"

namespace scoopwell {

// Feature switches and amounts.
struct GameGlobalsRemote {
  bool dailyMinigame = false;
  bool softCurrency = false;
  bool skinsShop = false;
  int solutionsFromStart = 2;
  bool dailyFreeSolutions = false;
  int secsBetweenDaily = 300;
  // Strokes can be undone, and undos earned with a rewarded video.
  bool undoRV = false;
  bool dailyRVSolution = false;
  int undosFromStart = 2;
  int undosForRV = 5;
  bool bonusLevels = false;
  bool scratchGame = false;
  bool gameCenterAuthenticateAtAppStart = false;
  bool GPGSAuthenticateAtAppStart = false;
  bool notificationRequestAtFirstAppStart = true;
  bool skinsInScratchGame = true;
  bool coinsInScratchGame = true;
  bool undosInScratchGame = false;
  bool coinsInSkinShop = true;
  bool coinsInLevelCompleted = false;
  bool dailyChallenge = false;
  int alternativeLevelSet = 0;
  bool XPLadder = false;
  bool RVOffer = false;
  int firstRVOfferLevel = 25;
  int nextRVOfferLevel = 31;
  bool leaderboard = false;
  bool insaneLevels = false;
};

// Advert pacing. Delays are seconds.
struct AdsFrequencyRemote {
  // Hands the kit its conditions for showing an interstitial.
  void SetupAdsFrequency() const;

  bool operator==(const AdsFrequencyRemote&) const = default;

  int delayBeforeFirstInterstitialAd = 60;
  int delayBetweenInterstitialAds = 60;
  int maxGamesBetweenInterstitialAds = 15;
  int delayBetweenRewardedVideoAndInterstitial = 5;
  bool showBanner = true;
  int interstitialFreeRestarts = 0;
  bool interstitialBeforeLevelComplete = false;
};

class QBTune : public Component {
 public:
  using GameGlobalsRemote = scoopwell::GameGlobalsRemote;
  using AdsFrequencyRemote = scoopwell::AdsFrequencyRemote;

  static inline GameGlobalsRemote gameGlobalsRemoteTune;
  // Absent until `InitializeABTest`.
  static inline std::optional<AdsFrequencyRemote> adsFrequencyRemoteTune;
  // That record, or the defaults while there is none.
  static AdsFrequencyRemote adsFrequency() {
    return adsFrequencyRemoteTune.value_or(AdsFrequencyRemote{});
  }

  // Null when the scene has none.
  static QBTune* Instance();

  // Reads both records from the kit, once it has started.
  static void InitializeABTest();

  // Sets a field of either record. False for an unknown name or a value of the wrong type.
  static bool SetField(std::string_view name, TuningValue value);
  // What is wrong with the first value that `SetField` would refuse.
  static std::optional<std::string> Check(const TuningValues& values);
  // Every field of both records, each with its value as the process began.
  static TuningValues Defaults();
  // Back to how the process began.
  static void Reset();

  void OnCreate() override;

 private:
  static inline Ref<QBTune> instance_;
};

}  // namespace scoopwell
