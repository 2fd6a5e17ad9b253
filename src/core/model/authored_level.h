// Levels as people write them: a level text with a few shorthands, which content/README.md lists.
// A plain level text is an authored level too.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/model/level_data.h"

namespace scoopwell {

struct AuthoredLevel {
  // Null when there is a problem.
  std::shared_ptr<LevelData> level;
  std::string problem;
};

// Stricter than `ReadLevelText`: an unknown key is taken for a slip of the pen.
AuthoredLevel ReadAuthoredLevel(std::string_view text);

// The level text for an authored level. Anything that can't be read as one comes back as it is.
std::string ToLevelText(std::string_view text);

}  // namespace scoopwell
