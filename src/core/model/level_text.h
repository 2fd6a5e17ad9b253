// The JSON text in which a level is stored and exchanged. Keys are the records' field names.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/model/level_data.h"

namespace scoopwell {

// Absent keys keep their defaults and unknown ones are passed over. Text that is malformed, or
// describes a level too large to build, gives null and one log line; `problem` gets the reason.
std::shared_ptr<LevelData> ReadLevelText(std::string_view text, std::string* problem = nullptr);
std::string WriteLevelText(const LevelData& level);

}  // namespace scoopwell
