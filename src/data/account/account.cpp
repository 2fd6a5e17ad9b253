/*
 * Signs the player in and applies the server's answer to the local database, the preferences and
 * the menus. SignIn posts a description of the device and player; DidSignIn hands the reply to
 * DidLogin, which takes the id first, then rights, granted solutions and progress rows. NewForm
 * and Post are the common way to the server.
 */
#include "data/account/account.h"

#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "platform/base/device.h"
#include "platform/services/hexfold_kit.h"
#include "platform/storage/preferences.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// The bits of "admin_level".
constexpr int kBetaTester = 1;
constexpr int kAdministrator = 2;
constexpr int kDesigner = 4;

// More rows than this are worth a popup and a reload.
constexpr std::size_t kMostSilentRows = 5;

}  // namespace

// Each change of progress that the database announces is uploaded at once as important.
Account::Account(LocalDB& db) : db_(db) {
  db.progressChanged.Subscribe(this,
                               [this](const LevelStats& row) { UploadLevelStats(row, true); });
}

std::string Account::LastLogin() {
  return Preferences::Get().GetString(kLastLoginKey, kNeverLoggedIn);
}

std::string Account::FirstAppVersion() {
  return Preferences::Get().GetString("first_app_version", Device::Get().appVersion());
}

void Account::AddCohort(WWWFormWithChecksum& form) {
  const std::string& name = HexfoldKit::Get().cohort();
  if (!name.empty()) form.AddField("cohort", name);
}

WWWFormWithChecksum Account::NewForm() const {
  WWWFormWithChecksum form;
  form.AddField("user_id", db_.user_id);
  return form;
}

// The endpoint is appended as it is, so the server URL must end with its own slash.
void Account::Post(std::string_view endpoint, WWWFormWithChecksum form,
                   QBPostServer::SuccessAction success) const {
  if (db_.server_url.empty()) return;
  QBPostServer::Post(db_.server_url + std::string(endpoint), std::move(form), std::move(success));
}

void Account::SignIn() {
  const Device& device = Device::Get();
  const std::string token = Preferences::Get().GetString("device_token_hex");

  WWWFormWithChecksum form = NewForm();
  form.AddField("version", device.appVersion());
  form.AddField("device_type", kDeviceType);
  form.AddField("app_version", device.appVersion());
  AddCohort(form);
  if (GameManager::IsChinaApp()) form.AddField("is_china_app", 1);
  form.AddField("first_app_version", FirstAppVersion());
  form.AddField("solved_levels", PlayerData::score());
  form.AddField("country_code", HexfoldKit::Get().countryCode());
  form.AddField("language_code", LocalizationManager::GetCurrentDeviceLanguageCode());
  // The setting defaults to 1, so the model is sent unless the configuration holds another value.
  if (db_.GetAppConfigInt("reg_model", 1) == 1) {
    form.AddField("device_model", EscapeUrl(device.model()));
  }
  if (!token.empty()) form.AddField("device_token", token);
  form.AddField("bundle_id", device.packageId());
  form.AddField("last_login", LastLogin());
  if (device.isDevelopment() || db_.isWizard) form.AddField("kiln_editor", 1);
  Post("signin.php", std::move(form), Bind(this, &Account::DidSignIn));
}

void Account::DidSignIn(const Reply& reply, const WWWFormWithChecksum&) {
  if (!reply.ok()) return;
  DidLogin(reply["userinfo"]);
  // A download needs the one popup. Its reload signs in again, which brings the message back.
  const Reply message = reply["login_message"];
  // Checked after DidLogin, which may have started a download and so set `progressInAction`.
  if (!message.isNull() && !progressInAction) HandleLoginMessage(message);
}

void Account::DidLogin(const Reply& userinfo) {
  const std::string user_id = userinfo["user_id"].Text();
  if (user_id.empty()) return Log("userdata was null");

  // The exchange stores the new id and compares the old one with it, so a first login counts as a
  // new user too.
  const bool newUser = std::exchange(db_.user_id, user_id) != user_id;
  Log("DidLogin user_id:{}", user_id);
  Preferences::Get().SetString("user_id", user_id);
  // Should the download be cut short, the next sign-in must ask for all of this account again.
  if (newUser) Preferences::Get().SetString(kLastLoginKey, kNeverLoggedIn);
  TakeRights(userinfo["admin_level"].Int());
  username = userinfo["username"].Text();
  // Added on top of what the player has, at every login whose record grants some.
  const int granted = userinfo["redeem_solutions"].Int();
  if (granted > 0) PlayerData::AddSolutions(granted);

  if (const std::size_t rows = userinfo["levelstats"].size(); rows > 0) {
    Log("levelstats count:{} user_id:{}", rows, user_id);
    if (rows > kMostSilentRows && db_.IsSignedIn()) AnnounceDownload(newUser);
    // The routine takes its own copy of the record, since it may run on after this reference has
    // ended.
    GameManager::instance->StartRoutine(GotLevelstats(userinfo));
  } else {
    DidCatchUp(userinfo);
  }

  // Counted from the local rows, not read from the reply.
  const int score = db_.GetNumberOfSolvedLevels(kEveryPicker);
  PlayerData::SetScore(score);
  // Only ever unlocks: a lower score later doesn't lock the minigame again here.
  if (score > PlayerData::kLevelsBeforeDailyMinigame && !PlayerData::dailyMinigameUnlocked()) {
    PlayerData::SetDailyMinigameUnlocked(true);
  }
  // Relies on TakeRights having run above, so that the menu is set up with the new rights.
  if (db_.isWizard && UIManager::state == GameState::mainView) {
    GameManager::instance->SetupMainMenu(true);
  }
  LinkGameServicesIfDue(userinfo, score);
}

// Each right is one bit: a level of 6 is 2 + 4, an administrator and designer but no beta tester.
// All three are overwritten, so a right that the server withdraws is lost at the next login.
void Account::TakeRights(int admin_level) {
  db_.isAdmin = admin_level & kAdministrator;
  db_.isWizard = admin_level & kDesigner;
  db_.isBetaTester = admin_level & kBetaTester;
  // These two are also kept in the preferences; the administrator's right is not stored here.
  Preferences::Get().SetInt("wizard", db_.isWizard);
  Preferences::Get().SetInt("is_beta_tester", db_.isBetaTester);
  StartView::ShowLevelEditorButtonForWizards();
}

}  // namespace scoopwell
