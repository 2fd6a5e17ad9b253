// The player's account on the game server. There is no screen for it: the game signs in silently
// with the id it was last given, takes the progress that the server holds, and mirrors every change
// of its own. `LocalDB` owns it, so it lasts until the scene is loaded again.
//
// Each group of operations below is implemented in the file that its heading names.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/db/rows.h"
#include "data/server/qb_post_server.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"
#include "platform/services/game_services.h"

namespace scoopwell {

class LocalDB;

class Account : public Referable {
 public:
  explicit Account(LocalDB& db);

  // --- account.cpp
  void SignIn();
  // Applies the server's record of the player.
  void DidLogin(const Reply& userinfo);

  // --- game_services_login.cpp
  // Links this player to a game-services account, or becomes the player who is linked to it.
  void GPGSLogin(GameServices::Prompt mode);

  // --- login_message.cpp
  void HandleLoginMessage(const Reply& message);
  void OkTapped();

  // --- progress_upload.cpp
  // The row stays marked as not uploaded until the server has acknowledged this very change.
  void UploadLevelStats(const LevelStats& row, bool important);
  // Sends a batch of the marked rows again.
  void CheckLevelStatsToUpload();

  // --- reports.cpp: nothing waits for their replies.
  void ReportLevelSkipped(int level_id) const;
  void ReportLevelsSolved(int levels) const;
  // The change in the player's solutions, and how many are left.
  void consumeSolution(int amount, int solutions) const;
  void UpdateDeviceToken(const std::string& token) const;
  void AddToLog(const std::string& msg, const std::string& stackTrace) const;
  void CheckIfCohortChanged();

  // The server's name for the player.
  std::string username;
  // The test cohort that the server knows of.
  std::string cohort;
  bool googleplay_authenticated = false;
  // The game-services account is not the one last used on this device.
  bool googlePlayUserChanged = false;
  // A download has put its popup up. Only the reload that follows ends this.
  bool progressInAction = false;

 private:
  static constexpr int kDeviceType = 2;
  static constexpr int kEveryPicker = -1;
  // The server time up to which this device has the account's progress.
  static constexpr std::string_view kLastLoginKey = "last_login";
  static constexpr const char* kNeverLoggedIn = "2019-03-21 10:00:00";

  static std::string LastLogin();
  static std::string FirstAppVersion();
  static void AddCohort(WWWFormWithChecksum& form);
  // Every form starts with the user id.
  WWWFormWithChecksum NewForm() const;
  // Does nothing when there is no server.
  void Post(std::string_view endpoint, WWWFormWithChecksum form,
            QBPostServer::SuccessAction success = {}) const;

  void DidSignIn(const Reply& reply, const WWWFormWithChecksum& form);
  void TakeRights(int admin_level);

  void LinkGameServicesIfDue(const Reply& userinfo, int score);
  void DidAuthenticate(bool success);
  void LoginWithGooglePlaySucceeded(const Reply& reply, const WWWFormWithChecksum& form);

  bool MayUpload() const;
  void DidUploadLevelStats(const Reply& reply, int level_id, int revision);

  // --- progress_download.cpp
  void AnnounceDownload(bool newUser);
  Routine GotLevelstats(Reply userinfo);
  void StoreDownloadedStats(const Reply& element);
  // Ends every login, once its rows are stored.
  void DidCatchUp(const Reply& userinfo);

  LocalDB& db_;
  Reply currentLoginMessage_;
  // By level id: counts the changes, to tell which of them an acknowledgement is for.
  std::map<int, int> revisions_;
  int runningDownloads_ = 0;
  bool caughtUp_ = false;
};

}  // namespace scoopwell
