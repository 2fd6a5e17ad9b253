// What a scratch card hides: the names of its nine prizes, drawn from `QBRandom`, so that a card
// dealt again from the same seed is the same card. The names are those of the reward assets.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace scoopwell::scratch_card {

inline constexpr int kBoxCount = 9;
// The main prize lies in this many boxes; no other name in more than `kMostOfAFiller`.
inline constexpr int kWinningBoxes = 3;
inline constexpr int kMostOfAFiller = 2;

// One prize name. The main prize (`exclude`) is never a skin that the player owns; when the player
// owns them all, it is of another kind.
std::string GetPrize(bool exclude);

struct Deal {
  // By box index.
  std::vector<std::string> prizeList;
  // How many boxes hold each name.
  std::map<std::string, int> prizeDict;
};

// The main prize three times and six fillers, shuffled. When the kinds that are switched on hold
// too few names to fill the card, coins and then undos make up the rest.
Deal DealCard(const std::string& mainPrize);

}  // namespace scoopwell::scratch_card
