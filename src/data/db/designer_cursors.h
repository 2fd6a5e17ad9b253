// The times up to which a designer's two level lists have been fetched, kept in the preferences.
#pragma once

#include <string_view>

#include "platform/base/date_time.h"
#include "platform/storage/preferences.h"

namespace scoopwell {

inline constexpr std::string_view kShowroomCursorKey = "recent_levels";
inline constexpr std::string_view kMyLevelsCursorKey = "my_levels";

// Has the next fetch bring what changed in the last so many days.
inline void RewindCursor(std::string_view key, int days) {
  const DateTime then = WallClock::Get().Now().AddSeconds(-days * DateTime::kSecondsPerDay);
  Preferences::Get().SetString(key, then.ToString());
}

}  // namespace scoopwell
