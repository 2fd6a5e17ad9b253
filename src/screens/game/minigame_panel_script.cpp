#include "screens/game/minigame_panel_script.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "rewards/daily/daily_minigame.h"

namespace scoopwell {
namespace {

constexpr std::string_view kDayKey = "current_minigame_day";
constexpr std::string_view kNextUnlockKey = "daily_next_unlock_time";

// Moments far ahead are stored as the furthest that fits.
int Stored(std::int64_t seconds) {
  return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

}  // namespace

int MinigamePanelScript::SecondsBetweenDaily() {
  const int tuned = QBTune::gameGlobalsRemoteTune.secsBetweenDaily;
  if (tuned > 0) return tuned;
  // A day that never ends would never let the counter catch up.
  const int fallback = GameGlobalsRemote{}.secsBetweenDaily;
  LogWarning("secsBetweenDaily {} is no length of day; using {}", tuned, fallback);
  return fallback;
}

int MinigamePanelScript::GetTimeLeftToNextMinigame(bool checkIfPassed) {
  Preferences& prefs = Preferences::Get();
  const int now = PlayerData::SecondsOnDailyClock();
  const int interval = SecondsBetweenDaily();
  if (!prefs.HasKey(kNextUnlockKey))
    prefs.SetInt(kNextUnlockKey, Stored(std::int64_t{now} + interval));

  const int unlock = prefs.GetInt(kNextUnlockKey, now);
  if (unlock >= now) return unlock - now;
  if (!checkIfPassed) return 0;

  // The first whole step of days at or after now: after a long absence, as many days as needed.
  const std::int64_t behind = std::int64_t{now} - unlock;
  const std::int64_t days = (behind + interval - 1) / interval;
  prefs.SetInt(kNextUnlockKey, Stored(unlock + days * interval));
  prefs.SetInt(kDayKey, Stored(prefs.GetInt(kDayKey, 0) + days));
  if (GameManager::instance) GameManager::instance->daily().CheckDailyMiniGame(true);
  return 0;
}

}  // namespace scoopwell
