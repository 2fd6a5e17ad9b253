// Where the player stands and what they own: score, level ids, wallets, skins and name. It lives
// for the process, and every setter also stores its value in the preferences.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/rows.h"
#include "platform/base/event.h"

namespace scoopwell {

enum class Skin;

class PlayerData {
 public:
  PlayerData() = delete;

  // Each is raised by its setter, once the new value can be read.
  using ChangeEvent = Event<>;
  static inline ChangeEvent ChangeCoins;
  static inline ChangeEvent ChangeSkin;
  static inline ChangeEvent ChangeHints;
  static inline ChangeEvent ChangeUndos;
  // For `xp` and for `ladderExp`.
  static inline ChangeEvent ChangeXP;

  // Loads everything from the preferences, whenever the game scene is made.
  static void Init();
  // Deletes every preference, not only the player's, and starts afresh.
  static void ResetScoreAndClearPrefs();
  // Back to how a process starts. Leaves the preferences alone.
  static void Reset();

  // The daily games open for a player who has solved more levels than this.
  static constexpr int kLevelsBeforeDailyMinigame = 8;

  // The number of solved levels.
  static int score();
  // Also opens the daily games once there are enough.
  static void LevelSolved();
  static void LevelLocked();
  // Only stores: `score` follows at the next `Init`.
  static void SetScore(int score);

  // The level that the play button starts.
  static int level_id();
  static void SetLevelID(int level_id);
  // The next level on the main path and on the insane path.
  static int next_default_level_id();
  static void SetNextDefaultLevelID(int level_id);
  static int next_insane_level_id();
  static void SetNextInsaneLevelID(int level_id);
  // The last ones entered in this run, or 0.
  static inline int recent_insane_level_id = 0;
  static inline int recent_daily_level_id = 0;
  // Left by `LevelCompleted` for the start screen, which clears it.
  static inline std::optional<NextLevelInfo> nextLevelInfo;

  static void EnterNewLevel(const rows::Level& level, bool minigame);
  // Moves the level's path on to the level after it.
  static void LevelCompleted(const rows::Level& level, bool firstTime);
  // For a game that ended on the level-complete screen: the player still moves on from there.
  static void RecallNextLevel();
  // After a special or unpublished level, goes back to the main path.
  static void CheckAndRestoreLevelID();
  static void RestoreLevelIDToLastPlayed();
  // Moves the main path to its first unsolved level; `level_id` follows at the next `Init`.
  static void ProgressDownloaded();

  static int coins();
  static void SetCoins(int coins);
  static int solutions();
  static void SetSolutions(int total);
  static void AddSolutions(int amount);
  static int undos();
  static void SetUndos(int undos);
  static int xp();
  static void SetXP(int xp);
  // The experience that the prize ladder has counted, and the rung it has reached.
  static int ladderExp();
  static void SetLadderExp(int experience);
  static int rewardUnlockedIndex();
  static void SetRewardUnlockedIndex(int index);

  // The coins picked up in the level being played: their indexes and their worth.
  static inline std::vector<int> collectedCoins;
  static inline int collectedValue = 0;
  // Each index counts once.
  static void CollectCoin(int index, int value);

  static Skin skinID();
  static void SetSkinID(Skin skin);
  // Bought and won. The plain ball is in both lists.
  static const std::vector<Skin>& skins();
  static const std::vector<Skin>& earnedSkins();
  static std::vector<Skin> combinedSkins();
  static bool HasSkin(Skin skin);
  static bool HarStoreBoughtSkin(Skin skin);
  static void AddSkin(Skin skin);
  static void AddEarnedSkins(Skin skin);
  static void RemoveSkin(Skin skin);

  // "You", in the player's language, until a name is chosen.
  static std::string username();
  static void SetUsername(std::string_view name);
  static bool HasCustomUsername();

  // Turning one on starts the wait for its next round. Turning it off lasts until the next `Init`.
  static bool dailyMinigameUnlocked();
  static void SetDailyMinigameUnlocked(bool unlocked);
  static bool dailyChallengeUnlocked();
  static void SetDailyChallengeUnlocked(bool unlocked);
  // Now, as those waits are stored: whole seconds since 2022-11-01, local time.
  static int SecondsOnDailyClock();
};

}  // namespace scoopwell
