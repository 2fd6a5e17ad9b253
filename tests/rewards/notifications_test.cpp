/*
 * Checks which local notifications stand pending when the game goes to the background and returns.
 * The tests put stages with release dates into a database, drive the game with scripted steps and
 * compare the pending list, in order, by its two texts, delay and badge. Permission must be
 * requested first, or the list stays empty.
 */
#include "platform/services/notifications.h"

#include "data/local_db.h"
#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "rewards/notifications/qb_notification_manager.h"
#include "support/game_fixture.h"
#include "support/server_fixture.h"

namespace scoopwell {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::StartsWith;

const auto& Pending() { return Notifications::Get().pending(); }

// Copies stage 1, which must exist, and changes its id, order, change stamp and release date;
// negative seconds give a date already past.
void AddStageDueIn(Database& database, int stage_id, double seconds) {
  rows::Stage stage = LocalDB::instance->GetStageForID(1).value();
  stage.id = stage_id;
  stage.sort_order = static_cast<float>(stage_id);
  stage.last_change = "2099-01-01 00:00:00";
  const std::string date = WallClock::Get().UtcNow().AddSeconds(seconds).ToString();
  stage.stagedata = R"({"release_date": ")" + date + R"("})";
  database.Insert(stage);
}

auto ReleaseDueIn(double seconds, double tolerance = 2) {
  const std::string text = "New levels have just been released!";
  return FieldsAre(text, text, DoubleNear(seconds, tolerance), "badge:1");
}

using NotificationsTest = GameFixture;

TEST_F(NotificationsTest, ComingStagesAreAnnouncedOnlyInTheBackgroundAndWithPermission) {
  LocalDB& db = *LocalDB::instance;
  AddStageDueIn(db.content(), 901, -86400);
  // 90090 s is one day, one hour, one minute and 30 s, hence the 1:1:1: looked for in the log; the
  // spare 30 s keep the minute from slipping while the test runs.
  AddStageDueIn(db.content(), 902, 90090);
  AddStageDueIn(db.content(), 903, 3 * 86400);
  Drive("background");
  EXPECT_THAT(Pending(), IsEmpty());

  QBNotificationManager::RequestPermission();
  LogCapture log;
  Drive("foreground\nbackground");
  EXPECT_EQ(log.Count("Schedule Notification with Timespan:1:1:1:"), 1);
  EXPECT_THAT(Pending(), ElementsAre(ReleaseDueIn(90090), ReleaseDueIn(3 * 86400)));
  // Scheduling again must not double the list.
  QBNotificationManager::ScheduleLocalNotifications();
  EXPECT_EQ(Pending().size(), 2u);
  Drive("foreground");
  EXPECT_THAT(Pending(), IsEmpty());

  db.isBetaTester = true;
  Drive("background");
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(NotificationsTest, ADeveloperGetsThreeTestNotifications) {
  Quit();
  UseSettings(R"({"developer_user_ids": ["7"]})");
  Launch();
  LocalDB::instance->user_id = "7";
  QBNotificationManager::RequestPermission();
  // With the clock set, the text can be compared exactly: 10:00:00 plus the delay of 30 s is
  // 10:00:30.
  Drive("clock \"2030-01-01 10:00:00\"\nbackground");
  EXPECT_THAT(Pending(), ElementsAre(FieldsAre("", "Time is 2030-01-01 10:00:30", 30, "badge:1"),
                                     FieldsAre("Test", StartsWith("Time is"), 45, "badge:1"),
                                     FieldsAre(StartsWith("Time is"), "", 60, "badge:1")));
}

using NotificationSyncTest = ServerFixture;

TEST_F(NotificationSyncTest, AReleaseDateFromTheServerIsScheduled) {
  Launch();
  QBNotificationManager::RequestPermission();
  // The row goes into the server's database, so the game learns of it only after the relaunch, and
  // the list has to be polled.
  AddStageDueIn(server(), 901, 86400);
  Drive("relaunch");
  RunUntil([] { return !Pending().empty(); });
  EXPECT_THAT(Pending(), ElementsAre(ReleaseDueIn(86400, 600)));
}

}  // namespace
}  // namespace scoopwell
