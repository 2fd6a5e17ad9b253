/*
 * Turns the clock and the course of a level into stored counters and events. The day count rests
 * on two stored day numbers, that of the install and that of the last count; when the latter
 * differs from today, a new day begins with its gift, its reports and the leaderboard's fake
 * scores. Play goes through `levelStarted`, which a start raises and a finish lowers, so that the
 * kit gets its starts and finishes in pairs. Totals live both in members and in the preferences,
 * and `UpdateCurrentDay` has to load them before anything is counted.
 */
#include "data/analytics/qb_analytics_manager.h"

#include <fmt/core.h>

#include "core/game_globals.h"
#include "core/qb_tune.h"
#include "data/leaderboard/leaderboard_db.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "data/server/qb_post_server.h"
#include "data/server/www_form_with_checksum.h"
#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/services/hexfold_kit.h"
#include "platform/storage/preferences.h"
#include "screens/popups/popup_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr std::string_view kLastDayKey = "lastDay";
constexpr std::string_view kInstallDayKey = "installDay";
constexpr std::string_view kFirstVersionKey = "first_app_version";
constexpr std::string_view kGamesKey = "gameNumber";
constexpr std::string_view kInterstitialsKey = "adNumber";
constexpr std::string_view kVideosKey = "rvNumber";

// Only the time between strokes is measured, so the time in the game is estimated from it.
constexpr double kTimeInGamePerTimePlayed = 1.7;

// Stored day numbers count local days from this date.
int Today() {
  // The cast drops the part of a day that has begun: 2 November 2018 at 18:00 is 2.75 days on and
  // gives 2.
  const double seconds = WallClock::Get().Now().SecondsSince(DateTime(2018, 10, 31));
  return static_cast<int>(seconds / DateTime::kSecondsPerDay);
}

// One above the stored score, so a score of 41 gives "42".
std::string LevelNumber() { return std::to_string(Preferences::Get().GetInt("score") + 1); }

// Stores what the member holds after the increase. If the member had not been loaded first, a
// stored total of 50 would be replaced by 1.
void Count(int& counter, std::string_view key) { Preferences::Get().SetInt(key, ++counter); }

// The key of these texts is their English.
std::string Translated(std::string_view english) {
  return LocalizationManager::GetLocalizedValue(english, english);
}

void GiveFreeSolution() {
  PopupView::instance->Setup(Translated("Free Solution!"),
                             Translated("You got a free Solution. Use it wisely!"),
                             Translated("Thanks"), std::nullopt, {}, "offerImage");
  // Added before the display is updated, because that is given the new total.
  PlayerData::AddSolutions(1);
  UIManager::instance->UpdateSolutions(PlayerData::solutions(), false);
}

void ReportWin(int level_id, int score) {
  Log("log event: LevelCompleted {}", level_id);
  HexfoldKit::Get().OnGameFinished(true, static_cast<float>(score), std::to_string(level_id));
}

// A skipped or restarted level counts as a lost game with no score and no level name.
void ReportGivingUp() { HexfoldKit::Get().OnGameFinished(false, 0, ""); }

WWWFormWithChecksum PlayersForm() {
  WWWFormWithChecksum form;
  form.AddField("user_id", LocalDB::instance->user_id);
  return form;
}

}  // namespace

void QBAnalyticsManager::OnCreate() {
  instance = this;
  // Only ever raises the flag, so it does no harm when it runs both for a result that is already
  // there and for a later one.
  const auto noteConsent = [this](HexfoldKit::InitResult result) {
    if (result.analyticsConsentGiven) analyticsConsentGiven = true;
  };
  HexfoldKit& kit = HexfoldKit::Get();
  kit.initFinished.Subscribe(this, noteConsent);
  // The kit usually finishes starting before this scene exists.
  if (kit.initResult()) noteConsent(*kit.initResult());
}

void QBAnalyticsManager::OnStart() { UpdateCurrentDay(true); }

// Installed on day 100, last counted on 102 and called on 103, this sets `day` to 3 and begins a
// new day with `daysPassed` 1. Further calls on 103 only refresh the members.
void QBAnalyticsManager::UpdateCurrentDay(bool atAppStart) {
  Preferences& preferences = Preferences::Get();
  const int today = Today();
  // On the very first start the last day becomes today, so no new day begins and no gift is due.
  // The version is stored here once and stays that of the first start.
  if (!preferences.HasKey(kLastDayKey)) {
    preferences.SetInt(kLastDayKey, today);
    preferences.SetString(kFirstVersionKey, Device::Get().appVersion());
  }
  gameNumber = preferences.GetInt(kGamesKey);
  adNumber = preferences.GetInt(kInterstitialsKey);
  rvNumber = preferences.GetInt(kVideosKey);
  if (!preferences.HasKey(kInstallDayKey)) {
    preferences.SetInt(kInstallDayKey, today);
    LogCustomEvent("FirstTimeAppLaunched");
  }
  if (atAppStart) LogCustomEvent("AppLaunched");
  // Has to be set before `BeginNewDay`, which decides on the gift and the reports by it.
  day = today - preferences.GetInt(kInstallDayKey);
  Log("day:{} level:{}", day, LevelNumber());

  // An earlier date is a new day too, so a clock that once ran ahead stops nothing for good.
  const int daysPassed = today - preferences.GetInt(kLastDayKey);
  if (daysPassed == 0) return;
  // Stored before the new day begins, so that another call on the same date can't hand out a
  // second gift.
  preferences.SetInt(kLastDayKey, today);
  BeginNewDay(daysPassed);
}

// `daysPassed` is negative when the clock has gone back. With the install on 100, the last count
// on 105 and today 98, it is -7 and `day` is -2, which brings no gift.
void QBAnalyticsManager::BeginNewDay(int daysPassed) {
  Log("NewDay:{}", day);
  if (QBTune::gameGlobalsRemoteTune.dailyFreeSolutions && day > 0) GiveFreeSolution();
  // Consent and the kind of build decide on the reports alone; the gift and the fake scores come
  // either way.
  if (!Device::Get().isDevelopment() && analyticsConsentGiven) ReportNewDay();
  LeaderboardDB::IncrementFakeScores(daysPassed);
}

// Day 1 sends "NewDay", "NewDay1" and "D1-level", day 2 sends "NewDay" and "D2-level", and day 5
// sends just "NewDay".
void QBAnalyticsManager::ReportNewDay() const {
  const Parameters level = {{"level", LevelNumber()}};
  LogCustomEvent("NewDay", {{"level", LevelNumber()}, {"day", std::to_string(day)}});
  if (day == 1 || day == 7) LogCustomEvent(fmt::format("NewDay{}", day), level);
  if ((day >= 1 && day <= 3) || day == 7) LogCustomEvent(fmt::format("D{}-level", day), level);
}

// Leaves the last counted day alone, so `day` goes from 3 to 4 without a new day beginning, unless
// the date has changed as well.
void QBAnalyticsManager::IncrementDay() {
  Preferences& preferences = Preferences::Get();
  preferences.SetInt(kInstallDayKey, preferences.GetInt(kInstallDayKey, Today()) - 1);
  UpdateCurrentDay(false);
}

int QBAnalyticsManager::GetCurrentDay() {
  const int today = Today();
  // Without a stored install day the fallback is today, which gives 0.
  return today - Preferences::Get().GetInt(kInstallDayKey, today);
}

void QBAnalyticsManager::LevelStart(int level_id) {
  // Raises the flag and looks at its earlier value in one step; a second start leaves before the
  // kit hears of it.
  if (std::exchange(levelStarted, true)) return Log("level already started?!?");
  // A game left open past midnight gets its new day here, with the next level.
  UpdateCurrentDay(false);
  Log("log event: LevelStart {}", level_id);
  HexfoldKit::Get().OnGameStarted(std::to_string(level_id));
}

bool QBAnalyticsManager::HasLevelStarted(std::string_view report) const {
  if (!levelStarted) Log("{} – but level not started?!?", report);
  return levelStarted;
}

bool QBAnalyticsManager::FinishLevel(std::string_view report) {
  // The flag is lowered only if it was up, so of two finishes in a row the second gets false and
  // reports nothing.
  return HasLevelStarted(report) && std::exchange(levelStarted, false);
}

void QBAnalyticsManager::LevelCompleted(int level_id) {
  if (!FinishLevel("LevelCompleted")) return;
  ReportWin(level_id, 1);
  LogCustomEvent("LevelCompleted", {{"level", LevelNumber()}, {"day", std::to_string(day)}});
  IncrementGamePlayedAndLogEvent();
}

// Passes on the real score, where an ordinary level reports 1, and sends no "LevelCompleted"
// event.
void QBAnalyticsManager::MinigameCompleted(int level_id, int score) {
  if (!FinishLevel("LevelCompleted")) return;
  ReportWin(level_id, score);
  IncrementGamePlayedAndLogEvent();
}

void QBAnalyticsManager::LevelRestart(float timeSpent) {
  // Asks without lowering the flag, since the next round begins at once and needs it for its own
  // finish. For the kit it is a loss followed by a new start.
  if (!HasLevelStarted("LevelRestart")) return;
  Log("log event: LevelRestart");
  // A negative time means that the restart is logged but not counted as a game.
  if (timeSpent < 0) return;
  ReportGivingUp();
  HexfoldKit::Get().OnGameStarted("");
  IncrementGamePlayedAndLogEvent();
}

void QBAnalyticsManager::LevelSkipped() {
  if (!FinishLevel("LevelSkipped")) return;
  Log("log event: LevelSkipped");
  ReportGivingUp();
  IncrementGamePlayedAndLogEvent();
}

// Unlike `LevelSkipped`, doesn't add to the games played.
void QBAnalyticsManager::LevelSkippedToMenu() {
  if (!FinishLevel("LevelSkippedToMenu")) return;
  Log("log event: LevelSkippedToMenu");
  ReportGivingUp();
}

void QBAnalyticsManager::IncrementGamePlayedAndLogEvent() {
  Count(gameNumber, kGamesKey);
  LogCustomEvent("GamePlayed");
}

void QBAnalyticsManager::AllLevelsCompleted(int levels, int totalTimeSpent) const {
  // Rounded down and then raised by one, so it is at least 1 for any time from 0 up: 100 seconds
  // played become 170 in the game, or 2.83 minutes, and are sent as 3.
  const int minutes = static_cast<int>(totalTimeSpent * kTimeInGamePerTimePlayed / 60) + 1;
  LogCustomEvent("AllLevelsCompleted", {{"day", std::to_string(day)},
                                        {"levels", std::to_string(levels)},
                                        {"total_time_spent", std::to_string(minutes)}});
}

void QBAnalyticsManager::didShowInterstitialAd() {
  Count(adNumber, kInterstitialsKey);
  LogCustomEvent("FSShown");
  LogToDB("FS Shown");
}

void QBAnalyticsManager::didShowRewardedVideo(std::string_view rvType) {
  Count(rvNumber, kVideosKey);
  LogCustomEvent("RVShown");
  LogToDB("RV Shown", {{"rv_type", std::string(rvType)}});
}

void QBAnalyticsManager::LogCustomEvent(std::string name, Parameters parameters) {
  HexfoldKit::Get().TrackEvent(std::move(name), std::move(parameters));
}

void QBAnalyticsManager::LogToDB(std::string_view eventName, const Properties& properties) {
  WWWFormWithChecksum form = PlayersForm();
  form.AddField("event", std::string(eventName));
  const std::string& cohort = HexfoldKit::Get().cohort();
  if (!cohort.empty()) form.AddField("cohort", cohort);
  // Falls back on the running version as long as no first version has been stored.
  form.AddField("first_app_version",
                Preferences::Get().GetString(kFirstVersionKey, Device::Get().appVersion()));
  for (const auto& [name, value] : properties) form.AddField(name, value);
  QBPostServer::Post(GameGlobals::server_url + "log_event.php", form);
}

void QBAnalyticsManager::LogException(std::string_view msg) {
  WWWFormWithChecksum form = PlayersForm();
  form.AddField("msg", std::string(msg));
  QBPostServer::Post(GameGlobals::server_url + "log_exception.php", form);
}

bool QBAnalyticsManager::HasADefaultSkipButton() {
  const std::string& cohort = HexfoldKit::Get().cohort();
  // Players without a cohort have the default button too.
  return cohort != "Skip1" && cohort != "Skip2" && cohort != "Solution2";
}

}  // namespace scoopwell
