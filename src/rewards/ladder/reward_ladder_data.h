// The prize ladder as it is packaged: the prize of each rung, lowest first, and the experience that
// unlocks it. Thresholds are experience points, and rise by a growing step from rung to rung.
#pragma once

#include <memory>
#include <vector>

#include "rewards/prizes/reward_data.h"

namespace scoopwell {

class RewardLadderData {
 public:
  using Prize = std::shared_ptr<const RewardData>;

  // The game's own ladder.
  static const RewardLadderData& Packaged();

  const std::vector<Prize>& RewardDatas() const { return _rewardDatas; }
  const std::vector<int>& Levels() const { return levels; }
  int lastIndex() const { return static_cast<int>(_rewardDatas.size()) - 1; }

  // Fills `levels` afresh, one threshold a prize: the first at `firstRewardLevel`, the next 200
  // above it, and each gap after that `expIncramentPerLevel` wider than the one before.
  void SetupLadderLevels();

  std::vector<Prize> _rewardDatas;
  int expIncramentPerLevel = 100;
  std::vector<int> levels;
  int firstRewardLevel = 0;
};

}  // namespace scoopwell
