/*
 * Turns scores, ranks and remaining seconds into display text. Ranks build on the grouped score,
 * and countdowns on the two-digit form.
 */
#include "core/math/number_formats.h"

#include <fmt/core.h>

#include "core/math/qb_math.h"
#include "platform/base/date_time.h"

namespace scoopwell {
namespace {

constexpr int kLongestCountdown = 74 * 3600 - 1;

}  // namespace

std::string ToScore(int value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so earlier commas don't shift later positions: 1234567 gets them at 4,
  // then 1. Stopping at `firstDigit` keeps -123456 from becoming "-,123,456".
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::string ToRank(int value) { return value == 0 ? " " : ToScore(value) + ' '; }

std::string FormatScore(float score) {
  return score < 1000 ? fmt::format("{:.1f}", score) : std::to_string(QBMath::TruncateToInt(score));
}

std::string ToTimeLeft(int secondsLeft) {
  if (secondsLeft > kLongestCountdown) {
    return WallClock::Get().Now().AddSeconds(secondsLeft).ToDateString();
  }
  // Hours aren't wrapped into days, so they can reach 73.
  return TwoDigit(secondsLeft / 3600) + ':' + TwoDigit(secondsLeft / 60 % 60) + ':' +
         TwoDigit(secondsLeft % 60);
}

std::string TwoDigit(int i) { return (i <= 9 ? "0" : "") + std::to_string(i); }

}  // namespace scoopwell
