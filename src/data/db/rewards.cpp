// LocalDB: the rewards attached to levels, and collected coins.

#include "core/qb_tune.h"
#include "data/local_db.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

// Types tied to a feature follow the remote tuning, and a type without a case of its own is
// offered.
bool IsOffered(rows::RewardType type) {
  const GameGlobalsRemote& tuning = QBTune::gameGlobalsRemoteTune;
  switch (type) {
    case rows::RewardType::DailyMinigame:
      return tuning.dailyMinigame || tuning.dailyChallenge;
    case rows::RewardType::Undo:
      return tuning.undoRV;
    case rows::RewardType::Notifications:
      return false;
    default:
      return true;
  }
}

// An UPDATE adds no row, so the lock and unlock paths call GetOrCreateUserReward first.
constexpr std::string_view kWriteStateSql = "UPDATE UserReward SET state = ? WHERE reward_id = ?";

void WriteState(Database& player, int reward_id, rows::RewardState state) {
  player.Execute(kWriteStateSql, state, reward_id);
}

}  // namespace

std::optional<LocalDB::Reward> LocalDB::GetRewardForLevel(int level_id) const {
  const auto reward = content().QueryFirst<Reward>(
      "SELECT * FROM Reward WHERE level_id = ? ORDER BY id LIMIT 1", level_id);
  // Only the reward with the lowest id is considered. If its type is not offered the level has no
  // reward, even if a second one exists.
  return reward && IsOffered(reward->reward_type) ? reward : std::nullopt;
}

std::optional<LocalDB::Reward> LocalDB::GetReward(int reward_id) const {
  return content().QueryFirst<Reward>("SELECT * FROM Reward WHERE id = ?", reward_id);
}

// Not a pure lookup: the first request for an offered reward adds its UserReward row. A level
// without an offered reward adds nothing.
std::optional<LocalDB::UserReward> LocalDB::GetUserRewardForLevel(int level_id) {
  const std::optional<Reward> reward = GetRewardForLevel(level_id);
  if (!reward) return std::nullopt;
  return GetOrCreateUserReward(reward->id);
}

LocalDB::UserReward LocalDB::GetOrCreateUserReward(int reward_id) {
  const auto stored =
      player().QueryFirst<UserReward>("SELECT * FROM UserReward WHERE reward_id = ?", reward_id);
  if (stored) return *stored;
  const UserReward locked{.reward_id = reward_id};
  player().Insert(locked);
  return locked;
}

// Lists the rewards in level order without creating rows. One that has no UserReward row yet is
// still listed, with a NULL state from the join. IsOffered is not applied here, so types that are
// switched off appear too.
std::vector<LocalDB::UserReward> LocalDB::GetUserRewardListForStage(int stage_id) const {
  auto rewards = content().Query<UserReward>(
      "SELECT Reward.id AS reward_id, UserReward.state, q0 FROM Reward"
      " JOIN Level ON Level.id = level_id"
      " LEFT JOIN PlayerDB.UserReward ON UserReward.reward_id = Reward.id"
      " WHERE stage_id = ? ORDER BY sort_order",
      stage_id);
  for (const UserReward& reward : rewards) {
    Log("UserReward: {} state:{}", reward.reward_id, static_cast<int>(reward.state));
  }
  return rewards;
}

void LocalDB::UnlockRewardForLevelID(int level_id) {
  std::optional<UserReward> reward = GetUserRewardForLevel(level_id);
  // Only a Locked reward moves on. UnlockLevel calls this even for levels that are already open,
  // and without the test a Redeemed reward would become Unlocked again.
  if (reward && reward->state == RewardState::Locked) UnlockReward(*reward);
}

// Sets the state whatever it was before, Redeemed included, so callers that must keep a redeemed
// reward have to check first.
void LocalDB::UnlockReward(int reward_id) {
  GetOrCreateUserReward(reward_id);
  WriteState(player(), reward_id, RewardState::Unlocked);
}

void LocalDB::LockReward(int reward_id) {
  GetOrCreateUserReward(reward_id);
  WriteState(player(), reward_id, RewardState::Locked);
}

// Relies on an existing UserReward row, as nothing is created here.
void LocalDB::RedeemReward(int reward_id) {
  Log("query:{} ({}, {})", kWriteStateSql, static_cast<int>(RewardState::Redeemed), reward_id);
  WriteState(player(), reward_id, RewardState::Redeemed);
}

// This overload and the two below change the caller's copy along with the stored row, so that the
// two agree without reading again. Only the state is written; other members of the copy are not.
void LocalDB::UnlockReward(UserReward& userReward) {
  userReward.state = RewardState::Unlocked;
  UnlockReward(userReward.reward_id);
}

void LocalDB::LockReward(UserReward& userReward) {
  userReward.state = RewardState::Locked;
  LockReward(userReward.reward_id);
}

void LocalDB::RedeemReward(UserReward& userReward) {
  userReward.state = RewardState::Redeemed;
  RedeemReward(userReward.reward_id);
}

void LocalDB::RegisterCollectedCoin(int level_id, int index) {
  // The index is stored as coin_id, the column that GetCollectedCoin searches.
  player().InsertOrReplace(CollectedCoin{level_id, index});
}

std::optional<LocalDB::CollectedCoin> LocalDB::GetCollectedCoin(int level_id, int index) const {
  return player().QueryFirst<CollectedCoin>(
      "SELECT * FROM CollectedCoin WHERE level_id = ? AND coin_id = ?", level_id, index);
}

std::vector<LocalDB::CollectedCoin> LocalDB::GetCollectedCoins(int level_id) const {
  return player().Query<CollectedCoin>("SELECT * FROM CollectedCoin WHERE level_id = ?", level_id);
}

int LocalDB::GetNumberOfCollectedCoinsForLevelID(int level_id) const {
  return static_cast<int>(GetCollectedCoins(level_id).size());
}

}  // namespace scoopwell
