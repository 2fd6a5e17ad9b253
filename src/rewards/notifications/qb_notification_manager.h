// The game's only caller of the system's local notifications.
#pragma once

#include <string>

namespace scoopwell {

class QBNotificationManager {
 public:
  QBNotificationManager() = delete;

  static void RequestPermission();
  static void PermissionGranted(bool hasPermission, const std::string& message);
  // Never in a development run.
  static bool NotificationsAccepted();
};

}  // namespace scoopwell
