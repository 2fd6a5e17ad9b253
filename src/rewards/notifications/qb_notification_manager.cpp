/*
 * Keeps the system's pending notifications matched to the stages still to be released. Losing
 * focus schedules them and gaining focus cancels them, so none is left pending while the player is
 * in the game. Scheduling needs permission, a run that isn't a development one, and an open
 * database.
 */
#include "rewards/notifications/qb_notification_manager.h"

#include <algorithm>

#include "data/local_db.h"
#include "data/localization_manager.h"
#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/services/notifications.h"

namespace scoopwell {
namespace {

void Schedule(std::string title, std::string text, double delaySeconds) {
  Notifications::Get().Schedule({std::move(title), std::move(text), delaySeconds, "badge:1"});
}

// The title serves as the text too. The log splits the delay into days, hours, minutes and
// seconds: 93784 gives 1:2:3:4.
void ScheduleRelease(int seconds) {
  const std::string title = LocalizationManager::GetLocalizedValue(
      "new_stage_release", "New levels have just been released!");
  Log("Schedule Notification with Timespan:{}:{}:{}:{}", seconds / DateTime::kSecondsPerDay,
      seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  Schedule(title, title, seconds);
}

// They show a developer what the system makes of a missing title or text.
void ScheduleTestNotifications() {
  // Adds the delay to the present time, so the message states when it was due and can be compared
  // with its arrival.
  const auto timeIn = [](int seconds) {
    return "Time is " + WallClock::Get().Now().AddSeconds(seconds).ToString();
  };
  Log("Schedule test Notification with Timespan:30");
  Schedule("", timeIn(30), 30);
  Schedule("Test", timeIn(45), 45);
  Schedule(timeIn(60), "", 60);
}

}  // namespace

void QBNotificationManager::OnCreate() {
  // A later manager switches its own node off, so the first keeps `instance`.
  if (instance) return node().SetActive(false);
  instance = this;
  Scene::Get().KeepAcrossScenes(node());
}

void QBNotificationManager::OnAppFocus(bool focused) {
  Log("QBNotificationManager focus:{}, {} notifications", focused, focused ? "cancel" : "schedule");
  if (focused) return Notifications::Get().CancelAll();
  ScheduleLocalNotifications();
}

void QBNotificationManager::RequestPermission() {
  Log("QBNotificationManager RequestPermision");
  Notifications::Get().RequestPermission(PermissionGranted);
}

// The system's message is logged only when permission is refused.
void QBNotificationManager::PermissionGranted(bool hasPermission, const std::string& message) {
  if (hasPermission) return Log("QBNotificationManager Permission Granted");
  Log("QBNotificationManager.PermissionGranted:{}", message);
}

bool QBNotificationManager::NotificationsAccepted() {
  // Answered before the permission is looked at, so a development run is turned down even when it
  // is granted.
  if (Device::Get().isDevelopment()) return false;
  const bool accepted = Notifications::Get().hasPermission();
  Log("NotificationsAccepted:{}", accepted ? "True" : "False");
  return accepted;
}

// Both checks come before `CancelAll`, so a call that can't schedule anything leaves the pending
// notifications as they were. Once past them, the list is cleared and rebuilt, and repeated calls
// don't pile up duplicates.
void QBNotificationManager::ScheduleLocalNotifications() {
  if (!NotificationsAccepted()) return Log("QBNotificationManager PermissionsGranted not granted");
  const Ref<LocalDB> db = LocalDB::instance;
  if (!db) return;  // Not every scene has the databases open.
  Notifications::Get().CancelAll();
  Log("QBNotificationManager Schedule Notifications...");
  for (const rows::Stage& stage : db->GetStages(rows::Stage::kMainPicker)) {
    // A stage that is already out gives zero or less and is skipped.
    if (const int seconds = stage.SecondsTilRelease(true); seconds > 0) ScheduleRelease(seconds);
  }
  // Reached only outside development runs, as `NotificationsAccepted` has turned those away above.
  if (std::ranges::count(Device::Get().settings().developer_user_ids, db->user_id)) {
    ScheduleTestNotifications();
  }
}

}  // namespace scoopwell
