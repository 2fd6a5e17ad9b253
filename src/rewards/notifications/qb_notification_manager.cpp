#include "rewards/notifications/qb_notification_manager.h"

#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/services/notifications.h"

namespace scoopwell {

void QBNotificationManager::RequestPermission() {
  Log("QBNotificationManager RequestPermision");
  Notifications::Get().RequestPermission(PermissionGranted);
}

void QBNotificationManager::PermissionGranted(bool hasPermission, const std::string& message) {
  if (hasPermission) return Log("QBNotificationManager Permission Granted");
  Log("QBNotificationManager.PermissionGranted:{}", message);
}

bool QBNotificationManager::NotificationsAccepted() {
  if (Device::Get().isDevelopment()) return false;
  const bool accepted = Notifications::Get().hasPermission();
  Log("NotificationsAccepted:{}", accepted ? "True" : "False");
  return accepted;
}

}  // namespace scoopwell
