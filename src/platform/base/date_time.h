// Dates and times of day, and the wall clock that tells them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/current.h"

namespace scoopwell {

// A reading of a calendar and a clock, with no time zone. The default is the start of year 1.
class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr int kSecondsPerDay = 24 * 60 * 60;

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromTicks(std::int64_t ticks);
  // From "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd".
  static std::optional<DateTime> Parse(std::string_view text);

  // 100-nanosecond ticks since the start of year 1.
  std::int64_t ticks() const { return ticks_; }
  int year() const;
  int month() const;
  int day() const;
  // The midnight that began this day.
  DateTime date() const;

  // Stops at the ends of the years 1 to 9999.
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  // "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd".
  std::string ToString() const;
  std::string ToDateString() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

// The device's clock until `Set` takes it over; from then on it moves with the frames.
class WallClock : public Current<WallClock> {
 public:
  DateTime Now() const;
  // A clock that was set lies in the zone of Greenwich, so that runs repeat on any machine.
  DateTime UtcNow() const;

  void Set(DateTime localTime) { steered_ = localTime; }
  void Advance(double seconds);

 private:
  std::optional<DateTime> steered_;
};

}  // namespace scoopwell
