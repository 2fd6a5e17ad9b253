/*
 * Turns "1.4.2" into {1, 4, 2}; a single piece that is negative or not a number voids the whole
 * version.
 */
#include "data/db/app_version.h"

#include "platform/base/parse.h"

namespace scoopwell {

std::optional<AppVersion> ParseAppVersion(std::string_view text) {
  AppVersion version;
  for (const std::string_view piece : Split(text, '.')) {
    const std::optional<int> part = ParseInt(piece);
    if (!part || *part < 0) return std::nullopt;
    version.push_back(*part);
  }
  return version;
}

}  // namespace scoopwell
