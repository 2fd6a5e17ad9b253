/*
 * Keeps a date and time as one count of ticks and works out the calendar fields through
 * `std::chrono` when they are asked for. `Parse` checks its fields before it calls the
 * constructor, which checks nothing, while `FromTicks`, and so `AddSeconds`, holds the result
 * within the calendar. `WallClock` reads the system's clock until it is set; after that only `Set`
 * and `Advance` move it.
 */
#include "platform/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace scoopwell {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerSecond * DateTime::kSecondsPerDay;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(10000) / 1 / 1;
constexpr std::int64_t kLastTick = (kDayAfterLast - kFirstDay).count() * kTicksPerDay - 1;

chrono::sys_days DayOf(std::int64_t ticks) {
  return kFirstDay + chrono::days(ticks / kTicksPerDay);
}

chrono::year_month_day CalendarOf(std::int64_t ticks) { return DayOf(ticks); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const chrono::sys_days date = chrono::year(year) / month / day;
  // 2 January of year 1 at 01:00 is one day and 3600 seconds: 864,000,000,000 + 36,000,000,000
  // ticks.
  ticks_ = (date - kFirstDay).count() * kTicksPerDay +
           (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime result;
  result.ticks_ = std::clamp<std::int64_t>(ticks, 0, kLastTick);
  return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kPattern = "0000-00-00 00:00:00";
  // The space stands at index 10, which is the length of a date without a time.
  if (text.size() != kPattern.size() && text.size() != kPattern.find(' ')) return std::nullopt;

  int fields[6] = {};
  int field = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '0' in the pattern takes any digit; other characters must match exactly and begin the next
    // field. "2024-02-30" is read as 2024, 2 and 30, and refused below because that February has
    // 29 days.
    if (kPattern[i] != '0') {
      if (text[i] != kPattern[i]) return std::nullopt;
      ++field;
    } else {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      fields[field] = fields[field] * 10 + (text[i] - '0');
    }
  }
  const auto [year, month, day, hour, minute, second] = fields;
  // The calendar library accepts a year 0, which lies before the first tick.
  const bool isDate = year >= 1 && (chrono::year(year) / month / day).ok();
  if (!isDate || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::year() const { return static_cast<int>(CalendarOf(ticks_).year()); }
int DateTime::month() const { return static_cast<unsigned>(CalendarOf(ticks_).month()); }
int DateTime::day() const { return static_cast<unsigned>(CalendarOf(ticks_).day()); }
DateTime DateTime::date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr auto kWholeCalendar = static_cast<double>(kLastTick);
  if (std::isnan(seconds)) return *this;
  // Clamped before rounding, because `llround` has no defined result for a value too large for its
  // type. Even two whole calendars of ticks fit in 64 bits, so the sum below can't overflow.
  const double ticks = std::clamp(seconds * kTicksPerSecond, -kWholeCalendar, kWholeCalendar);
  return FromTicks(ticks_ + std::llround(ticks));
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

std::string DateTime::ToString() const {
  // 45296 seconds into the day give 12 hours, 754 % 60 = 34 minutes and 56 seconds.
  const std::int64_t seconds = ticks_ % kTicksPerDay / kTicksPerSecond;
  return fmt::format("{} {:02}:{:02}:{:02}", ToDateString(), seconds / 3600, seconds / 60 % 60,
                     seconds % 60);
}

std::string DateTime::ToDateString() const {
  return fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

DateTime WallClock::UtcNow() const {
  if (steered_) return *steered_;
  const chrono::duration<double> sinceEpoch = chrono::system_clock::now().time_since_epoch();
  return DateTime(1970, 1, 1).AddSeconds(sinceEpoch.count());
}

DateTime WallClock::Now() const {
  if (steered_) return *steered_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is in seconds east of UTC and includes daylight saving time.
  return UtcNow().AddSeconds(local.tm_gmtoff);
}

void WallClock::Advance(double seconds) {
  if (steered_) steered_ = steered_->AddSeconds(seconds);
}

}  // namespace scoopwell
