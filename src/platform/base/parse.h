// Taking short texts apart.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace scoopwell {

// Every piece between separators, empty ones too. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
// A decimal number that fits an int, with nothing but white space around it.
std::optional<int> ParseInt(std::string_view text);
// A finite decimal number, as JSON or C writes it, with nothing but white space around it.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace scoopwell
