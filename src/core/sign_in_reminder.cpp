/*
 * Asks the player to sign in to the game services when a chain of conditions holds, and puts the
 * question off when they decline. `ShouldAskToAuthenticate` runs the checks and shows a popup
 * whose buttons call back into `GPGSLogin` and `GPGSLater`. Stored preferences link one question
 * to the next: `GPGSLater` writes the count of refusals and the next due time, and `IsReminderDue`
 * reads both.
 */
#include "core/sign_in_reminder.h"

#include <charconv>

#include "core/game_manager.h"
#include "data/account/account.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "platform/base/date_time.h"
#include "platform/services/game_services.h"
#include "platform/services/hexfold_kit.h"
#include "platform/storage/preferences.h"
#include "screens/popups/popup_view.h"

namespace scoopwell {
namespace {

constexpr std::string_view kDeclinedKey = "pgps-login-reminders";
// Local time, in ticks.
constexpr std::string_view kNextReminderKey = "pgps-next-reminder";

constexpr std::string_view kRemindedCohort = "gpgs_later";
constexpr int kLevelsBeforeReminding = 40;
constexpr int kMostReminders = 4;
constexpr double kSecondsBetweenReminders = 72 * 3600;

bool HasProgressToSave(const LocalDB& db) {
  // The count must exceed the limit: 40 solved levels are too few, 41 are enough.
  return db.IsSignedIn() && db.googleplay_id.empty() && !GameServices::Get().authenticated() &&
         db.GetNumberOfSolvedLevels(LocalDB::Stage::kMainPicker) > kLevelsBeforeReminding;
}

bool IsReminderDue() {
  const Preferences& preferences = Preferences::Get();
  const std::string next = preferences.GetString(kNextReminderKey);
  // Stays zero when the text holds no number, so that the first reminder needs no waiting time.
  std::int64_t ticks = 0;
  std::from_chars(next.data(), next.data() + next.size(), ticks);
  return preferences.GetInt(kDeclinedKey) < kMostReminders &&
         WallClock::Get().Now().ticks() >= ticks;
}

}  // namespace

bool SignInReminder::ShouldAskToAuthenticate() {
  const LocalDB& db = *GameManager::instance->localDB;
  if (HexfoldKit::Get().cohort() != kRemindedCohort || !HasProgressToSave(db) ||
      db.GetAppConfigInt("gpgs", 1) == 0 || !IsReminderDue()) {
    return false;
  }
  const auto localized = LocalizationManager::GetLocalizedValue;
  PopupView::instance->Setup(
      localized("SaveProgress.title", "SAVE YOUR PROGRESS"),
      localized("SaveProgress.body",
                "Log in to Google Play Games to make sure your level progress is saved."),
      localized("OK", "OK"), localized("Later.button", "Later"),
      Bind(this, &SignInReminder::GPGSLogin), {}, Bind(this, &SignInReminder::GPGSLater));
  return true;
}

// Leaves both preferences as they are, so a sign-in that comes to nothing does not use up a
// reminder.
void SignInReminder::GPGSLogin() {
  LocalDB::instance->account().GPGSLogin(GameServices::Prompt::Always);
}

void SignInReminder::GPGSLater() {
  Preferences& preferences = Preferences::Get();
  // The fourth refusal brings the count to 4, and from then on `IsReminderDue` answers false
  // whatever the time.
  preferences.SetInt(kDeclinedKey, preferences.GetInt(kDeclinedKey) + 1);
  const DateTime next = WallClock::Get().Now().AddSeconds(kSecondsBetweenReminders);
  preferences.SetString(kNextReminderKey, std::to_string(next.ticks()));
  QBAnalyticsManager::LogCustomEvent("GPGSLater");
  QBAnalyticsManager::LogToDB("GPGS Later");
}

}  // namespace scoopwell
