#include "rewards/scratch/scratch_card.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/math/qb_random.h"
#include "core/qb_tune.h"
#include "data/player_data.h"
#include "rewards/skins/skins_view.h"

namespace scoopwell::scratch_card {
namespace {

// A name listed twice is twice as likely.
constexpr std::array<std::string_view, 6> kHintBag{"Hint1", "Hint1", "Hint1",
                                                   "Hint2", "Hint2", "Hint3"};
constexpr std::array<std::string_view, 10> kUndoBag{"Undo1", "Undo1", "Undo1", "Undo1", "Undo3",
                                                    "Undo3", "Undo3", "Undo5", "Undo5", "Undo10"};
constexpr std::array<std::string_view, 9> kCoinBag{"Coin100", "Coin100", "Coin100",
                                                   "Coin200", "Coin200", "Coin200",
                                                   "Coin300", "Coin400", "Coin500"};

// By chance the draws could go on refusing for ever; after this many the first name that fits is
// taken instead.
constexpr int kMostDraws = 10000;

struct Weights {
  float skin = 0;
  float hint = 0;
  float undo = 0;
  float coin = 0;

  float total() const { return skin + hint + undo + coin; }
};

// A kind that is switched off weighs nothing. Hints are always in.
Weights WeightsOf(bool mainPrize) {
  const GameGlobalsRemote& tune = QBTune::gameGlobalsRemoteTune;
  const auto weigh = [&](bool present, float main, float filler) {
    return present ? (mainPrize ? main : filler) : 0.f;
  };
  return {.skin = weigh(tune.skinsInScratchGame, 15, 25),
          .hint = weigh(true, 10, 25),
          .undo = weigh(tune.undosInScratchGame, 15, 25),
          .coin = weigh(tune.coinsInScratchGame, 45, 15)};
}

bool CanBeSkin(Skin skin, bool mainPrize) {
  // Owned counts won as well as bought: a skin that is won again would pay nothing.
  return skin != Skin::Ball && !(mainPrize && PlayerData::HasSkin(skin));
}

std::optional<Skin> FirstSkin(bool mainPrize) {
  for (const SkinsView::Page& page : SkinsView::allSkins) {
    for (const Skin skin : page) {
      if (CanBeSkin(skin, mainPrize)) return skin;
    }
  }
  return std::nullopt;
}

Skin DrawSkin(bool mainPrize) {
  const auto& pages = SkinsView::allSkins;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const SkinsView::Page& page = pages[QBRandom::Range(0, static_cast<int>(pages.size()))];
    const Skin skin = page[QBRandom::Range(0, static_cast<int>(page.size()))];
    if (CanBeSkin(skin, mainPrize)) return skin;
  }
  return *FirstSkin(mainPrize);
}

template <std::size_t N>
std::string DrawFrom(const std::array<std::string_view, N>& bag) {
  return std::string(bag[QBRandom::Range(0, static_cast<int>(N))]);
}

// --- Dealing

int CountOf(const Deal& deal, const std::string& name) {
  const auto found = deal.prizeDict.find(name);
  return found == deal.prizeDict.end() ? 0 : found->second;
}

// The main prize is in already, three times.
bool Fits(const Deal& deal, const std::string& name) {
  return CountOf(deal, name) < kMostOfAFiller;
}

// Whether some filler that the switched-on kinds can give still fits. A skin always does: there
// are more of them than boxes.
bool CanDrawAFiller(const Deal& deal) {
  const Weights weights = WeightsOf(false);
  if (weights.skin > 0) return true;
  const auto fitsIn = [&](std::span<const std::string_view> bag) {
    return std::ranges::any_of(
        bag, [&](std::string_view name) { return Fits(deal, std::string(name)); });
  };
  return fitsIn(kHintBag) || (weights.undo > 0 && fitsIn(kUndoBag)) ||
         (weights.coin > 0 && fitsIn(kCoinBag));
}

// Twelve names in all, so six fillers fit whatever the main prize.
std::string FirstFittingFiller(const Deal& deal) {
  for (const std::span<const std::string_view> bag :
       {std::span<const std::string_view>(kCoinBag), std::span<const std::string_view>(kUndoBag),
        std::span<const std::string_view>(kHintBag)}) {
    for (const std::string_view name : bag) {
      if (Fits(deal, std::string(name))) return std::string(name);
    }
  }
  return {};
}

}  // namespace

std::string GetPrize(bool exclude) {
  Weights weights = WeightsOf(exclude);
  if (exclude && !FirstSkin(true)) weights.skin = 0;
  const float total = weights.total();
  const float r = total * QBRandom::value();
  // A tie with a threshold goes to the kind below it.
  if (r > total - weights.skin) return std::string(SkinName(DrawSkin(exclude)));
  if (r > total - weights.skin - weights.hint) return DrawFrom(kHintBag);
  if (r > total - weights.skin - weights.hint - weights.undo) return DrawFrom(kUndoBag);
  return DrawFrom(kCoinBag);
}

Deal DealCard(const std::string& mainPrize) {
  Deal deal;
  std::vector<std::string> names(kWinningBoxes, mainPrize);
  deal.prizeDict[mainPrize] = kWinningBoxes;
  for (int draw = 0; std::ssize(names) < kBoxCount; ++draw) {
    const bool byChance = draw < kMostDraws && CanDrawAFiller(deal);
    std::string name = byChance ? GetPrize(false) : FirstFittingFiller(deal);
    if (!Fits(deal, name)) continue;
    ++deal.prizeDict[name];
    names.push_back(std::move(name));
  }
  while (!names.empty()) {
    const int i = QBRandom::Range(0, static_cast<int>(names.size()));
    deal.prizeList.push_back(std::move(names[i]));
    names.erase(names.begin() + i);
  }
  return deal;
}

}  // namespace scoopwell::scratch_card
