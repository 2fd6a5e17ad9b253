// The game's only caller of the system's local notifications. It announces the stages that are
// released while the game is in the background. The first one made lives across scenes.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace scoopwell {

class QBNotificationManager : public Component {
 public:
  static inline Ref<QBNotificationManager> instance;

  static void RequestPermission();
  static void PermissionGranted(bool hasPermission, const std::string& message);
  // Never in a development run.
  static bool NotificationsAccepted();
  // Replaces what is pending with one notification for each stage still to come.
  static void ScheduleLocalNotifications();

  void OnCreate() override;
  void OnAppFocus(bool focused) override;
};

}  // namespace scoopwell
