// Account: the message that the server can send along with a sign-in.

#include "data/account/account.h"
#include "data/localization_manager.h"
#include "platform/base/device.h"
#include "platform/base/parse.h"
#include "platform/storage/preferences.h"
#include "screens/popups/popup_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// The invitation to become a designer has gone out with "&" where its query should begin.
std::string MendMailLink(std::string url) {
  const std::size_t subject = url.find("&subject=Wizard");
  if (subject != url.npos && url.find('?') == url.npos) url[subject] = '?';
  return url;
}

void FollowLink(const std::string& url) {
  const std::vector<std::string_view> pieces = Split(url, ':');
  if (pieces.size() < 2) return;
  const std::string_view scheme = pieces[0];
  if (scheme == "http" || scheme == "https") {
    Device::Get().OpenUrl(url);
  } else if (scheme == "mailto") {
    Device::Get().OpenUrl(MendMailLink(url));
  } else if (scheme == "openview" && pieces[1] == "shop") {
    UIManager::StateDidChange(GameState::shopView);
  }
}

}  // namespace

void Account::HandleLoginMessage(const Reply& message) {
  const std::string key = "alert_" + message["msg_key"].Text();
  const int shown = Preferences::Get().GetInt(key);
  if (shown >= message["show_num"].Int()) return;
  Preferences::Get().SetInt(key, shown + 1);
  currentLoginMessage_ = message;

  // Without any button the popup could never be closed.
  std::string accept = message["ok_button_text"].Text();
  if (accept.empty()) accept = LocalizationManager::GetLocalizedValue("OK", "OK");
  std::optional<std::string> decline = message["cancel_button_text"].AsText();
  if (decline && decline->empty()) decline.reset();
  PopupView::instance->Setup(message["title"].Text(), message["body"].Text(), accept, decline,
                             Bind(this, &Account::OkTapped), message["illustration"].Text());
}

void Account::OkTapped() {
  const std::string url = currentLoginMessage_["ok_url"].Text();
  if (url.empty()) return;
  FollowLink(url);
  if (currentLoginMessage_["required"].Int() == 1) Device::Get().Quit();
}

}  // namespace scoopwell
