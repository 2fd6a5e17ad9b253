#include "rewards/ladder/reward_ladder_data.h"

#include <array>
#include <string_view>

#include "platform/base/log.h"

namespace scoopwell {
namespace {

// The first gap between two rungs.
constexpr int kFirstGap = 200;

// A level won pays 50 to 300 experience, or twice to four times that after a video, so the first
// rung comes after a couple of wins and the top one after a hundred or so.
constexpr int kFirstRewardLevel = 100;
constexpr int kIncrement = 50;

struct Rung {
  std::string_view prize;
  // Stored with the ladder, as `SetupLadderLevels` made them; the tests check that they agree.
  int threshold;
};

constexpr std::array kRungs{
    Rung{"Coin100", 100},     Rung{"Hint1", 300},    Rung{"Undo3", 550},    Rung{"Cat", 850},
    Rung{"Coin200", 1200},    Rung{"Hint2", 1600},   Rung{"Undo5", 2050},   Rung{"Coin300", 2550},
    Rung{"Tennisball", 3100}, Rung{"Hint3", 3700},   Rung{"Coin400", 4350}, Rung{"Undo10", 5050},
    Rung{"Strawberry", 5800}, Rung{"Coin500", 6600}, Rung{"Hint3", 7450},   Rung{"Panda", 8350},
};

RewardLadderData MakePackaged() {
  RewardLadderData ladder;
  ladder.firstRewardLevel = kFirstRewardLevel;
  ladder.expIncramentPerLevel = kIncrement;
  for (const Rung& rung : kRungs) {
    RewardLadderData::Prize prize = RewardData::Load(rung.prize);
    if (!prize) {
      Log("The ladder has no prize called {}", rung.prize);
      continue;
    }
    ladder._rewardDatas.push_back(std::move(prize));
    ladder.levels.push_back(rung.threshold);
  }
  return ladder;
}

}  // namespace

const RewardLadderData& RewardLadderData::Packaged() {
  static const RewardLadderData kLadder = MakePackaged();
  return kLadder;
}

void RewardLadderData::SetupLadderLevels() {
  levels.clear();
  int threshold = firstRewardLevel;
  for (int k = 0; k < std::ssize(_rewardDatas); ++k) {
    if (k == 1) threshold += kFirstGap;
    if (k >= 2) threshold += kFirstGap + (k - 1) * expIncramentPerLevel;
    levels.push_back(threshold);
  }
}

}  // namespace scoopwell
