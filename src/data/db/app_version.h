// Dotted version numbers such as "1.4.2".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace scoopwell {

// Compares part by part, and a missing part ranks lowest: "1.0" is below "1.0.0".
using AppVersion = std::vector<unsigned>;

std::optional<AppVersion> ParseAppVersion(std::string_view text);

}  // namespace scoopwell
