// Account: tying the player's progress to their game-services account.

#include "core/qb_tune.h"
#include "data/account/account.h"
#include "data/local_db.h"
#include "platform/base/device.h"
#include "platform/storage/preferences.h"

namespace scoopwell {
namespace {

constexpr std::string_view kLastAccountKey = "last_gp_id";
constexpr int kLevelsBeforeLinking = 100;

// What the server setting "gpgs" means, from 1. Any other value turns the linking off.
constexpr GameServices::Prompt kPrompts[] = {
    GameServices::Prompt::Once, GameServices::Prompt::Never, GameServices::Prompt::Always};

}  // namespace

void Account::LinkGameServicesIfDue(const Reply& userinfo, int score) {
  if (score < kLevelsBeforeLinking && !QBTune::gameGlobalsRemoteTune.GPGSAuthenticateAtAppStart) {
    return;
  }
  // A record that doesn't say is no proof that the player is unlinked.
  const std::optional<std::string> linked = userinfo["googleplay_id"].AsText();
  db_.googleplay_id = linked.value_or("");
  if (googleplay_authenticated || !linked || !linked->empty()) return;

  const int mode = db_.GetAppConfigInt("gpgs", 1);
  if (mode >= 1 && mode <= std::ssize(kPrompts)) GPGSLogin(kPrompts[mode - 1]);
}

void Account::GPGSLogin(GameServices::Prompt mode) {
  GameServices::Get().SignIn(mode, Bind(this, &Account::DidAuthenticate));
}

void Account::DidAuthenticate(bool success) {
  if (!success) return Log("GPGS authentication fail result: Failed");
  const GameServices::Player& player = *GameServices::Get().player();
  Log("GPGS authentication success");
  Log("Google play id:{}", player.id);
  Log("Google play name:{}", player.displayName);
  googleplay_authenticated = true;
  if (Device::Get().isDevelopment() || db_.googleplay_id == player.id) return;

  Preferences& preferences = Preferences::Get();
  const bool changed = preferences.GetString(kLastAccountKey) != player.id;
  if (changed) {
    Log("google play id had changed, or was new");
    googlePlayUserChanged = true;
  }

  WWWFormWithChecksum form = NewForm();
  form.AddField("googleplay_id", player.id);
  form.AddField("username", player.displayName);
  form.AddField("last_login", changed ? kNeverLoggedIn : LastLogin());
  Post("login_with_googleplay.php", std::move(form),
       Bind(this, &Account::LoginWithGooglePlaySucceeded));
}

void Account::LoginWithGooglePlaySucceeded(const Reply& reply, const WWWFormWithChecksum& form) {
  if (!reply.ok()) return;
  // Only now: after a post that failed, the next try must still ask for all the progress.
  Preferences::Get().SetString(kLastAccountKey, form.GetFieldStringValue("googleplay_id"));
  DidLogin(reply["userinfo"]);
}

}  // namespace scoopwell
