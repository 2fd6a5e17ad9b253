/*
 * Holds the player's progress in one `state`, whose numbers and lists pair a value in memory with
 * the preference key it is stored under. `Init` has to run before the getters mean anything, since
 * until then the numbers read 0 and the skin lists are empty. Getters answer from memory, and the
 * wallet setters store first and raise their event afterwards. Level ids move in two steps:
 * `EnterNewLevel` points the path at the level entered and `LevelCompleted` moves it past that
 * level, so a gap between the ids shows a win.
 */
#include "data/player_data.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/level_data.h"
#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/owed_rewards.h"
#include "platform/base/date_time.h"
#include "platform/base/parse.h"
#include "platform/storage/preferences.h"
#include "rewards/skins/skin.h"

namespace scoopwell {
namespace {

// The last level of the main path that was entered.
constexpr std::string_view kLastLevelKey = "last_level_id";
constexpr std::string_view kUsernameKey = "username";
// Keys that earlier versions wrote.
constexpr std::string_view kOldNextLevelKey = "next_level_id";
constexpr std::string_view kOldExperienceKey = "GainedLadderExperience";

// A number read from the preferences by `Load` and served from memory after that. `Load` does not
// write a fallback back, so a key that is missing stays missing until `Set`.
struct StoredInt {
  void Load(int fallback = 0) { value = Preferences::Get().GetInt(key, fallback); }
  void Set(int newValue) {
    value = newValue;
    Preferences::Get().SetInt(key, value);
  }
  void Set(int newValue, const PlayerData::ChangeEvent& changed) {
    Set(newValue);
    changed.Raise();
  }

  std::string_view key;
  int value = 0;
};

// Stored as "0,5,12".
struct SkinList {
  void Load() {
    skins.clear();
    const std::string stored = Preferences::Get().GetString(key);
    for (const std::string_view piece : Split(stored, ',')) {
      // Text that is no number is looked up as -1, and a number without a skin is left out:
      // "5,x,12" looks up 5, -1 and 12.
      if (const auto skin = SkinNumbered(ParseInt(piece).value_or(-1))) skins.push_back(*skin);
    }
    // `Add` also saves, so a first start stores the list at once, and a ball taken out by
    // `RemoveSkin` is back after the next `Load`.
    if (!Has(Skin::Ball)) Add(Skin::Ball);
  }
  void Save() const {
    std::string stored;
    for (const Skin skin : skins) {
      stored += fmt::format("{}{}", stored.empty() ? "" : ",", static_cast<int>(skin));
    }
    // It reaches the disk at the end of the frame, together with the price that was paid for it.
    Preferences::Get().SetString(key, stored);
  }
  bool Has(Skin skin) const { return std::ranges::count(skins, skin) > 0; }
  void Add(Skin skin) {
    skins.push_back(skin);
    Save();
  }

  std::string_view key;
  std::vector<Skin> skins;
};

struct DailyFlag {
  void Load() { on = Preferences::Get().GetInt(key) == 1; }
  void Set(bool turnOn) {
    // Only the step from off to on stores anything; otherwise repeated calls would keep pushing
    // the next round away. Turned on at 1000 with a wait of 500, the flag stores 1500, and a
    // second call at 1200 leaves that at 1500 instead of making it 1700.
    if (turnOn && !on) {
      Preferences::Get().SetInt(key, 1);
      Preferences::Get().SetInt(nextTimeKey, PlayerData::SecondsOnDailyClock() +
                                                 QBTune::gameGlobalsRemoteTune.secsBetweenDaily);
    }
    on = turnOn;
  }

  std::string_view key;
  std::string_view nextTimeKey;
  bool on = false;
};

struct State {
  StoredInt score{"score"};
  StoredInt level{"level_id"};
  StoredInt nextDefaultLevel{"next_default_level_id"};
  StoredInt nextInsaneLevel{"next_insane_level_id"};
  StoredInt solutions{"solutions"};
  StoredInt undos{"undos"};
  StoredInt coins{"coins"};
  StoredInt skin{"skinID"};
  StoredInt ladderRung{"LadderLevel"};
  StoredInt ladderExp{"LadderExperience"};
  StoredInt xp{"xp"};
  SkinList bought{"skins"};
  SkinList earned{"earnedSkins"};
  DailyFlag minigame{"daily_minigame_unlocked", "daily_next_unlock_time"};
  DailyFlag challenge{"daily_challenge_unlocked", "daily_challenge_next_unlock_time"};
  std::string username;
} state;

void LoadLevelIDs() {
  Preferences& preferences = Preferences::Get();
  state.level.Load(GameManager::firstLevelID);
  // Tries the current key, then the old one, then the level id, which therefore has to be loaded
  // first. With neither key stored and a `level_id` of 40, the main path resumes at 40.
  state.nextDefaultLevel.Load(preferences.GetInt(kOldNextLevelKey, state.level.value));
  state.nextInsaneLevel.Load(GameGlobals::first_insane_level_id);
  if (!preferences.HasKey(kLastLevelKey)) {
    preferences.SetInt(kLastLevelKey, GameManager::firstLevelID);
  }
}

// Runs after `xp` and `ladderExp` are loaded, and only while `xp` is 0, so newer experience is not
// overwritten. An old 300 with a `ladderExp` of 50 makes an `xp` of 350, and deleting the old key
// keeps it from being counted again.
void FoldInOldExperience() {
  const int old = Preferences::Get().GetInt(kOldExperienceKey);
  if (old <= 0 || state.xp.value != 0) return;
  state.xp.Set(old + state.ladderExp.value);
  Preferences::Get().DeleteKey(kOldExperienceKey);
}

}  // namespace

void PlayerData::Init() {
  const Preferences& preferences = Preferences::Get();
  const GameGlobalsRemote& tuning = QBTune::gameGlobalsRemoteTune;
  state.score.Load();
  LoadLevelIDs();
  // Going through the setters stores the starting amounts on a first start, so a later change of
  // the tuning does not alter them. It also raises `ChangeHints` and `ChangeUndos` on every
  // `Init`.
  SetSolutions(preferences.GetInt(state.solutions.key, tuning.solutionsFromStart));
  SetUndos(preferences.GetInt(state.undos.key, tuning.undosFromStart));
  state.coins.Load();
  state.skin.Load();
  state.minigame.Load();
  state.challenge.Load();
  state.ladderRung.Load();
  state.ladderExp.Load();
  state.xp.Load();
  FoldInOldExperience();
  state.username = preferences.GetString(kUsernameKey);
  state.bought.Load();
  state.earned.Load();
  // Has to come after the loads, because it adds to the balances in memory. In a new process these
  // are still 0 before that, so 50 owed coins on a stored wallet of 200 would leave 50 instead of
  // 250.
  owed_rewards::Pay();
}

void PlayerData::ResetScoreAndClearPrefs() {
  Preferences::Get().DeleteAll();
  Init();
}

void PlayerData::Reset() {
  // A fresh `State` brings the keys back through its default initializers, with the values at 0
  // and the skin lists without even the ball until `Init`.
  state = {};
  recent_insane_level_id = recent_daily_level_id = collectedValue = 0;
  nextLevelInfo.reset();
  collectedCoins.clear();
}

int PlayerData::score() { return state.score.value; }
// A sign-in opens the daily games too, but a game without a server never signs in.
void PlayerData::LevelSolved() {
  state.score.Set(score() + 1);
  // The score is raised first, so the ninth win opens the minigame: 8 + 1 is more than 8. While
  // the flag is on, further wins leave its wait alone.
  if (score() > kLevelsBeforeDailyMinigame) SetDailyMinigameUnlocked(true);
}
void PlayerData::LevelLocked() { state.score.Set(score() - 1); }
void PlayerData::SetScore(int score) { Preferences::Get().SetInt(state.score.key, score); }

int PlayerData::level_id() { return state.level.value; }
void PlayerData::SetLevelID(int level_id) { state.level.Set(level_id); }
int PlayerData::next_default_level_id() { return state.nextDefaultLevel.value; }
void PlayerData::SetNextDefaultLevelID(int level_id) { state.nextDefaultLevel.Set(level_id); }
int PlayerData::next_insane_level_id() { return state.nextInsaneLevel.value; }
void PlayerData::SetNextInsaneLevelID(int level_id) { state.nextInsaneLevel.Set(level_id); }

void PlayerData::EnterNewLevel(const rows::Level& level, bool minigame) {
  SetLevelID(level.id);
  const int picker = LocalDB::instance->GetPickerIDforStageID(level.stage_id);
  // A main-path level played as a minigame becomes the current level but does not move the path or
  // the stored last level.
  if (level.stage_id >= 0 && picker == rows::Stage::kMainPicker && !minigame) {
    SetNextDefaultLevelID(level.id);
    Preferences::Get().SetInt(kLastLevelKey, level.id);
  }
  if (level.stage_id == rows::Level::kDailyPuzzleStage) recent_daily_level_id = level.id;
  if (picker == rows::Stage::kInsanePicker) recent_insane_level_id = level.id;
  collectedCoins.clear();
  collectedValue = 0;
}

void PlayerData::LevelCompleted(const rows::Level& level, bool firstTime) {
  SetLevelID(level.id);
  if (level.stage_id < 0 || level.state != rows::LevelState::Live) return;
  nextLevelInfo = LocalDB::instance->FindNextLevelInfo(level.id, firstTime);
  // With no level to go on to, the path ids stay where they are and `nextLevelInfo` is left empty.
  if (!nextLevelInfo) return;
  const int picker = LocalDB::instance->GetPickerIDforStageID(level.stage_id);
  if (picker == rows::Stage::kMainPicker) SetNextDefaultLevelID(nextLevelInfo->level_id);
  if (picker == rows::Stage::kInsanePicker) SetNextInsaneLevelID(nextLevelInfo->level_id);
}

// `nextLevelInfo` lives only in memory, so after a restart it has to be worked out again from the
// stored ids. Entering level 40 of the main path sets `level_id`, the next default and the last
// level to 40; winning it moves just the next default, say to 41. Finding 40, 41 and 40 with level
// 40 solved therefore means that the game stopped on the win.
void PlayerData::RecallNextLevel() {
  // Entering a level of the main path makes the two ids equal; only its win parts them.
  const bool leftAtAWin = level_id() == Preferences::Get().GetInt(kLastLevelKey) &&
                          level_id() != next_default_level_id() &&
                          LocalDB::instance->IsLevelSolved(level_id());
  if (leftAtAWin) nextLevelInfo = LocalDB::instance->FindNextLevelInfo(level_id(), false);
}

void PlayerData::CheckAndRestoreLevelID() {
  const GameManager* game = GameManager::instance;
  if (!game || !game->levelData) return;
  // Compares by order, so the place of a type in `LevelType` decides whether it counts as special.
  const bool special = game->levelData->levelType > LevelType::normal;
  const bool unpublished = game->level && game->level->state != rows::LevelState::Live;
  if (special || unpublished) RestoreLevelIDToLastPlayed();
}

void PlayerData::RestoreLevelIDToLastPlayed() {
  SetLevelID(Preferences::Get().GetInt(kLastLevelKey, level_id()));
  // An unsolved last level is played again. A solved one gives way to the next level, or is kept
  // if there is none.
  if (!LocalDB::instance->IsLevelSolved(level_id())) return;
  if (const auto next = LocalDB::instance->FindNextLevelInfo(level_id(), true)) {
    SetLevelID(next->level_id);
  }
}

void PlayerData::ProgressDownloaded() {
  SetNextDefaultLevelID(LocalDB::instance->FindNextUnsolvedLevel(next_default_level_id()));
  Preferences::Get().SetInt(state.level.key, next_default_level_id());
}

int PlayerData::coins() { return state.coins.value; }
void PlayerData::SetCoins(int coins) { state.coins.Set(coins, ChangeCoins); }
int PlayerData::solutions() { return state.solutions.value; }
void PlayerData::SetSolutions(int total) { state.solutions.Set(total, ChangeHints); }
void PlayerData::AddSolutions(int amount) { SetSolutions(solutions() + amount); }
int PlayerData::undos() { return state.undos.value; }
void PlayerData::SetUndos(int undos) { state.undos.Set(undos, ChangeUndos); }
int PlayerData::xp() { return state.xp.value; }
void PlayerData::SetXP(int xp) { state.xp.Set(xp, ChangeXP); }
int PlayerData::ladderExp() { return state.ladderExp.value; }
void PlayerData::SetLadderExp(int experience) { state.ladderExp.Set(experience, ChangeXP); }
int PlayerData::rewardUnlockedIndex() { return state.ladderRung.value; }
void PlayerData::SetRewardUnlockedIndex(int index) { state.ladderRung.Set(index); }

void PlayerData::CollectCoin(int index, int value) {
  if (std::ranges::count(collectedCoins, index)) return;
  collectedCoins.push_back(index);
  collectedValue += value;
}

Skin PlayerData::skinID() { return SkinNumbered(state.skin.value).value_or(Skin::Ball); }
void PlayerData::SetSkinID(Skin skin) { state.skin.Set(static_cast<int>(skin), ChangeSkin); }
// Both lists are returned by reference into `state`, so adding or removing a skin while looping
// over one invalidates the loop; `combinedSkins` gives a copy.
const std::vector<Skin>& PlayerData::skins() { return state.bought.skins; }
const std::vector<Skin>& PlayerData::earnedSkins() { return state.earned.skins; }
bool PlayerData::HasSkin(Skin skin) { return state.bought.Has(skin) || state.earned.Has(skin); }
bool PlayerData::HarStoreBoughtSkin(Skin skin) { return state.bought.Has(skin); }
void PlayerData::AddSkin(Skin skin) { state.bought.Add(skin); }
void PlayerData::AddEarnedSkins(Skin skin) { state.earned.Add(skin); }

// Bought skins come first. The ball is in both lists after `Init`, so it appears twice here and
// the size is not the number of different skins.
std::vector<Skin> PlayerData::combinedSkins() {
  std::vector<Skin> all = skins();
  all.insert(all.end(), earnedSkins().begin(), earnedSkins().end());
  return all;
}

void PlayerData::RemoveSkin(Skin skin) {
  std::vector<Skin>& list = state.bought.skins;
  if (const auto found = std::ranges::find(list, skin); found != list.end()) list.erase(found);
  state.bought.Save();
}

// The fallback is looked up on each call and not stored, so setting an empty name brings it back.
std::string PlayerData::username() {
  return HasCustomUsername() ? state.username
                             : LocalizationManager::GetLocalizedValue("default-username", "You");
}

void PlayerData::SetUsername(std::string_view name) {
  state.username = name;
  Preferences::Get().SetString(kUsernameKey, name);
}

bool PlayerData::HasCustomUsername() { return !state.username.empty(); }

bool PlayerData::dailyMinigameUnlocked() { return state.minigame.on; }
void PlayerData::SetDailyMinigameUnlocked(bool unlocked) { state.minigame.Set(unlocked); }
bool PlayerData::dailyChallengeUnlocked() { return state.challenge.on; }
void PlayerData::SetDailyChallengeUnlocked(bool unlocked) { state.challenge.Set(unlocked); }

int PlayerData::SecondsOnDailyClock() {
  // Half the range of an int, some 34 years, leaves room for the waits that are added to it.
  constexpr double kLimit = 1 << 30;
  const double seconds = WallClock::Get().Now().SecondsSince(DateTime(2022, 11, 1));
  // Clamping has to precede the cast, since converting a double outside the range of int is
  // undefined. A device clock set before the start date gives a negative result.
  return static_cast<int>(std::clamp(seconds, -kLimit, kLimit));
}

}  // namespace scoopwell
