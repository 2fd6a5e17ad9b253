/*
 * Maps tuning names to the fields of two records, one for the game and one for advert pacing, so
 * that values can be set, checked and listed by name. All of these go through one field table,
 * which is built over whichever pair of records is at hand. Changes are made on a local pair first
 * and then copied to the static records. A change in advert pacing is also passed on to the
 * advertising kit.
 */
#include "core/qb_tune.h"

#include <map>
#include <variant>

#include "platform/base/device.h"
#include "platform/scene/scene.h"
#include "platform/services/hexfold_kit.h"

namespace scoopwell {
namespace {

// Treats both records as one, so a caller needn't know which of them owns a name.
struct Records {
  // False for an unknown name or a value of the wrong type.
  bool Set(std::string_view name, TuningValue value);

  // `SetField` fills this struct by position, so the order of these two members matters.
  GameGlobalsRemote game;
  AdsFrequencyRemote ads;
};

using FieldTable = std::map<std::string_view, std::variant<bool*, int*>>;

// The table holds pointers into the two records passed in and must not outlive them. A field
// without a row here can't be set by name, fails `Check` as unknown and is absent from `Defaults`.
FieldTable FieldsOf(GameGlobalsRemote& game, AdsFrequencyRemote& ads) {
  return {
      {"dailyMinigame", &game.dailyMinigame},
      {"softCurrency", &game.softCurrency},
      {"skinsShop", &game.skinsShop},
      {"solutionsFromStart", &game.solutionsFromStart},
      {"dailyFreeSolutions", &game.dailyFreeSolutions},
      {"secsBetweenDaily", &game.secsBetweenDaily},
      {"undoRV", &game.undoRV},
      {"dailyRVSolution", &game.dailyRVSolution},
      {"undosFromStart", &game.undosFromStart},
      {"undosForRV", &game.undosForRV},
      {"bonusLevels", &game.bonusLevels},
      {"scratchGame", &game.scratchGame},
      {"gameCenterAuthenticateAtAppStart", &game.gameCenterAuthenticateAtAppStart},
      {"GPGSAuthenticateAtAppStart", &game.GPGSAuthenticateAtAppStart},
      {"notificationRequestAtFirstAppStart", &game.notificationRequestAtFirstAppStart},
      {"skinsInScratchGame", &game.skinsInScratchGame},
      {"coinsInScratchGame", &game.coinsInScratchGame},
      {"undosInScratchGame", &game.undosInScratchGame},
      {"coinsInSkinShop", &game.coinsInSkinShop},
      {"coinsInLevelCompleted", &game.coinsInLevelCompleted},
      {"dailyChallenge", &game.dailyChallenge},
      {"alternativeLevelSet", &game.alternativeLevelSet},
      {"XPLadder", &game.XPLadder},
      {"RVOffer", &game.RVOffer},
      {"firstRVOfferLevel", &game.firstRVOfferLevel},
      {"nextRVOfferLevel", &game.nextRVOfferLevel},
      {"leaderboard", &game.leaderboard},
      {"insaneLevels", &game.insaneLevels},
      {"delayBeforeFirstInterstitialAd", &ads.delayBeforeFirstInterstitialAd},
      {"delayBetweenInterstitialAds", &ads.delayBetweenInterstitialAds},
      {"maxGamesBetweenInterstitialAds", &ads.maxGamesBetweenInterstitialAds},
      {"delayBetweenRewardedVideoAndInterstitial", &ads.delayBetweenRewardedVideoAndInterstitial},
      {"showBanner", &ads.showBanner},
      {"interstitialFreeRestarts", &ads.interstitialFreeRestarts},
      {"interstitialBeforeLevelComplete", &ads.interstitialBeforeLevelComplete},
  };
}

bool Records::Set(std::string_view name, TuningValue value) {
  const FieldTable fields = FieldsOf(game, ads);
  const auto field = fields.find(name);
  if (field == fields.end()) return false;
  return std::visit(
      [&]<typename T>(T* target) {
        // The type must match exactly, with no conversion: an int of 1 is refused for a bool
        // field, and the field keeps its old value.
        const T* given = std::get_if<T>(&value);
        if (given) *target = *given;
        return given != nullptr;
      },
      field->second);
}

}  // namespace

// Only the four pacing numbers go to the kit; the banner, free restart and level complete settings
// stay in the record.
void AdsFrequencyRemote::SetupAdsFrequency() const {
  HexfoldKit::Get().SetInterstitialConditions({
      .delayBeforeFirst = delayBeforeFirstInterstitialAd,
      .delayBetween = delayBetweenInterstitialAds,
      .maxGamesBetween = maxGamesBetweenInterstitialAds,
      .delayAfterRewardedVideo = delayBetweenRewardedVideoAndInterstitial,
  });
}

QBTune* QBTune::Instance() {
  // The search runs until it finds a component, and the result is then kept for later calls.
  if (!instance_) instance_ = Scene::Get().everything().GetInChildren<QBTune>();
  return instance_;
}

void QBTune::InitializeABTest() {
  Records remote;
  // Starts from the defaults, so a field that the kit doesn't mention keeps its default. Names or
  // values that `Set` refuses are passed over.
  for (const auto& [name, value] : HexfoldKit::Get().tuning()) remote.Set(name, value);

  adsFrequencyRemoteTune = remote.ads;
  remote.ads.SetupAdsFrequency();
  // Advert pacing has been taken over by now, even on a development device; only the game's
  // switches keep their present values there.
  if (Device::Get().isDevelopment()) return;

  gameGlobalsRemoteTune = remote.game;
  // These two stay off whatever the kit delivers, so they must be cleared after the copy.
  // `SetField` can still turn them on.
  gameGlobalsRemoteTune.leaderboard = false;
  gameGlobalsRemoteTune.dailyChallenge = false;
}

bool QBTune::SetField(std::string_view name, TuningValue value) {
  // Works on copies, so a refused value leaves both records untouched.
  Records records{gameGlobalsRemoteTune, adsFrequency()};
  if (!records.Set(name, value)) return false;
  gameGlobalsRemoteTune = records.game;
  // Changing a game field, or setting an advert field to the value it already has, sends nothing
  // to the kit. It also leaves an absent advert record absent: 60 for
  // `delayBeforeFirstInterstitialAd` on top of the defaults changes nothing.
  if (records.ads != adsFrequency()) {
    adsFrequencyRemoteTune = records.ads;
    records.ads.SetupAdsFrequency();
  }
  return true;
}

std::optional<std::string> QBTune::Check(const TuningValues& values) {
  // Values are tried on a throwaway pair of records, so checking has no effect on the running
  // game.
  Records trial;
  for (const auto& [name, value] : values) {
    if (trial.Set(name, value)) continue;
    // `Set` gives the same false for both failures, so the name is looked up again to tell them
    // apart.
    const bool known = FieldsOf(trial.game, trial.ads).contains(name);
    return known ? fmt::format("tuning field \"{}\" has the wrong type", name)
                 : fmt::format("unknown tuning field \"{}\"", name);
  }
  return std::nullopt;
}

TuningValues QBTune::Defaults() {
  Records defaults;
  TuningValues values;
  for (const auto& [name, field] : FieldsOf(defaults.game, defaults.ads)) {
    // Copies each value out while `defaults` still exists, as the table only points at it.
    std::visit([&](const auto* target) { values.emplace(name, *target); }, field);
  }
  return values;
}

void QBTune::Reset() {
  gameGlobalsRemoteTune = {};
  // With the record absent, `adsFrequency` returns the defaults again. Nothing is sent to the kit
  // here.
  adsFrequencyRemoteTune.reset();
}

void QBTune::OnCreate() {
  // `Instance` may have found this very component before it was created, so only a different one
  // makes this a duplicate. A duplicate destroys its own node and leaves the first in place.
  if (instance_ && instance_ != this) {
    node().Destroy();
    return;
  }
  instance_ = this;
  Scene::Get().KeepAcrossScenes(node());
}

}  // namespace scoopwell
