// Numbers and times as the player reads them.
#pragma once

#include <string>

namespace scoopwell {

// "1,234,567".
std::string ToScore(int value);
// The same followed by a blank; rank 0 is the blank alone.
std::string ToRank(int value);
// One decimal below 1000, none from there on.
std::string FormatScore(float score);
// "01:02:05"; from about three days on, the date on which the time runs out. Needs `WallClock`.
std::string ToTimeLeft(int secondsLeft);
std::string TwoDigit(int i);

}  // namespace scoopwell
