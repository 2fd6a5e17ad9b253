/*
 * Turns the name of a packaged prize into an object that words and pictures it. `RewardData::Load`
 * searches the table of counted prizes first and the skins second, and gives null when neither
 * knows the name. Counted prizes take their noun and pictures from one table indexed by kind,
 * while a skin derives its name and pictures from its own name. Texts are put together anew at
 * each call, so nothing here has to be refreshed.
 */
#include "rewards/prizes/reward_data.h"

#include "data/localization_manager.h"
#include "data/text_forms.h"

namespace scoopwell {
namespace {

using enum RewardPrize;

struct Asset {
  std::string_view name;
  RewardPrize prize;
  int amount;
};

constexpr Asset kAssets[] = {
    {"Coin100", coin, 100}, {"Coin200", coin, 200}, {"Coin300", coin, 300}, {"Coin400", coin, 400},
    {"Coin500", coin, 500}, {"Hint1", hint, 1},     {"Hint2", hint, 2},     {"Hint3", hint, 3},
    {"Undo1", undo, 1},     {"Undo3", undo, 3},     {"Undo5", undo, 5},     {"Undo10", undo, 10},
};

struct Look {
  const char* singular;
  const char* plural;
  const char* sprite;
  const char* outline;
};

// The enum value is the row index, so the rows must stay in the order coin, hint, undo. `skin`
// would be index 3, past the end, and must not be asked for.
const Look& LookOf(RewardPrize prize) {
  static constexpr Look kLooks[] = {
      {"Coin", "Coins", "Rewards/Coins", "CoinOutline"},
      {"Solution", "Solutions", "Rewards/Solutions", "HintOutline"},
      {"Undo", "Undos", "Rewards/Undo", "UndoOutline"},
  };
  return kLooks[static_cast<int>(prize)];
}

std::string EnglishNoun(RewardPrize prize, int amount) {
  return amount < 2 ? LookOf(prize).singular : LookOf(prize).plural;
}

// In the text, {0} stands for the amount and {1} for the noun.
std::string Sentence(std::string_view key, std::string_view english, int amount,
                     const std::string& noun = {}) {
  return FormatText(LocalizationManager::GetLocalizedValue(key, english),
                    {std::to_string(amount), noun});
}

std::string VideoOffer(int amount, const std::string& noun) {
  return Sentence("DescriptionRV", "Watch a video for {0} Free {1}", amount, noun);
}

}  // namespace

std::shared_ptr<const RewardData> RewardData::Load(std::string_view name) {
  for (const Asset& asset : kAssets) {
    if (asset.name == name) return std::make_shared<CountedRewardData>(asset.prize, asset.amount);
  }
  if (const auto named = SkinNamed(name)) return std::make_shared<SkinRewardData>(*named);
  return nullptr;
}

// The noun is already part of the format, and the format doubles as the lookup key: "Hint2" looks
// up "{0} Solutions", which in English reads "2 Solutions".
std::string CountedRewardData::GetName() const {
  const std::string format = "{0} " + EnglishNoun(rewardPrize, amount);
  return Sentence(format, format, amount);
}

std::string CountedRewardData::GetDescription() const {
  return Sentence("Description", "You got {0} Free {1}", amount, Noun());
}

std::string CountedRewardData::GetDescriptionRV() const { return VideoOffer(amount, Noun()); }
std::string CountedRewardData::GetSprite() const { return LookOf(rewardPrize).sprite; }
std::string CountedRewardData::GetSpriteOutLine() const { return LookOf(rewardPrize).outline; }

// Coins take the plural whatever the amount; the others go by it, so "Undo1" gives "Undo" and
// "Undo3" gives "Undos". The English word is its own lookup key.
std::string CountedRewardData::Noun() const {
  const std::string noun =
      rewardPrize == coin ? LookOf(coin).plural : EnglishNoun(rewardPrize, amount);
  return LocalizationManager::GetLocalizedValue(noun, noun);
}

std::string SkinRewardData::GetName() const { return std::string(SkinName(skinType)); }
std::string SkinRewardData::GetDescriptionRV() const { return VideoOffer(amount, GetName()); }
std::string SkinRewardData::GetSprite() const { return "Skins/" + GetName(); }
std::string SkinRewardData::GetSpriteOutLine() const { return GetSprite() + "Outline"; }

}  // namespace scoopwell
