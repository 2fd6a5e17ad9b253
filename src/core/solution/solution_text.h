// The texts in which a solution is stored and exchanged: JSON, plain or compressed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/solution/solution.h"

namespace scoopwell {

// Reads either form. Empty text gives nothing; text that is malformed or too large gives nothing
// and one log line.
std::optional<Solution> DecodeSolutionFromJsonString(std::string_view text);
// The plain form.
std::string WriteSolutionText(const Solution& solution);

}  // namespace scoopwell
