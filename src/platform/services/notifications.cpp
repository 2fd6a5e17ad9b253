#include "platform/services/notifications.h"

#include "platform/base/device.h"
#include "platform/base/files.h"
#include "platform/services/replies.h"

namespace scoopwell {
namespace {

// The permission is the system's to remember, not the game's, so it stays out of the preferences.
std::string PermissionFile() { return Device::Get().DataPath("notifications-allowed"); }

}  // namespace

void Notifications::RequestPermission(std::function<void(bool, std::string)> answer) {
  const bool granted = ReplaceFile(PermissionFile(), "");
  Replies::Get().Send(std::move(answer), granted,
                      std::string(granted ? "" : "The permission could not be stored"));
}

bool Notifications::hasPermission() const { return FileExists(PermissionFile()); }

}  // namespace scoopwell
