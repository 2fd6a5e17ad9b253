/*
 * Checks calendar dates, layered settings and names that come from outside, with good input and
 * bad. Where bad input is turned away, the tests also look at what it must have left as it was.
 */
#include <gmock/gmock.h>

#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/base/package.h"

namespace scoopwell {
namespace {

TEST(DateTimeTest, ReadsOnlyRealDatesAndCountsAcrossThem) {
  for (const char* bad : {"", "2023-02-29", "2024-1-01 00:00:00", "2024-01-01 24:00:00",
                          "0000-01-01", "2024-01-01T10:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  const DateTime eve = *DateTime::Parse("2024-02-28 23:59:30");
  // 2024 is a leap year, so 45 seconds after 23:59:30 on 28 February comes the 29th, not 1 March.
  EXPECT_EQ(eve.AddSeconds(45).ToString(), "2024-02-29 00:00:15");
  // A count far beyond the calendar stops in its last year instead of overflowing.
  EXPECT_EQ(eve.AddSeconds(1e300).year(), 9999);
  EXPECT_EQ(eve.date().SecondsSince(*DateTime::Parse("2024-02-27")), DateTime::kSecondsPerDay);
  EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621355968000000000);
}

TEST(SettingsTest, LaterFilesLieOverEarlierOnesAndAWrongOneChangesNothing) {
  Settings settings;
  EXPECT_FALSE(settings.Apply(R"({"cohort": "A", "tuning": {"one": 1, "two": true}})"));
  EXPECT_FALSE(settings.Apply(R"({"tuning": {"one": 5}})"));
  // Apply returns a complaint, or nothing when it succeeds. The first two rows also carry a valid
  // cohort "B", which must not stick, because a file is taken whole or not at all. 4000000000 is
  // above the 32-bit limit of 2147483647.
  const std::pair<const char*, const char*> wrong[] = {
      {R"({"cohort": "B", "colour": 1})", "colour"},
      {R"({"cohort": "B", "secret": 1})", "secret"},
      {R"({"tuning": {"one": 1.5}})", "one"},
      {R"({"tuning": {"one": 4000000000}})", "one"},
      {R"({"tuning": {"one\ntwo": "3"}})", R"("one\ntwo")"},
      {"[]", "JSON"}};
  for (const auto& [json, culprit] : wrong) {
    const std::optional<std::string> complaint = settings.Apply(json);
    EXPECT_THAT(complaint, testing::Optional(testing::HasSubstr(culprit)));
    EXPECT_THAT(complaint, testing::Optional(testing::Not(testing::HasSubstr("\n")))) << json;
  }
  EXPECT_EQ(settings.cohort, "A");
  EXPECT_EQ(settings.tuning, (TuningValues{{"one", 5}, {"two", true}}));
}

TEST(OutsideNamesTest, ReachOnlyThePackageAndTheWeb) {
  EXPECT_TRUE(package::Find("settings.json"));
  for (const char* name : {"../package/settings.json", "/etc/passwd", "fonts"}) {
    EXPECT_FALSE(package::Find(name)) << name;
  }
  Device device({});
  for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/"}) {
    device.OpenUrl(url);
  }
  EXPECT_THAT(device.openedUrls(), testing::ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace scoopwell
