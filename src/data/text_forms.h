// Changes to translated texts, which are UTF-8.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace scoopwell {

// Knows the Latin and Cyrillic letters of the game's languages.
std::string ToUpper(std::string_view text);
// Puts the values in place of "{0}", "{1}" and so on. Other braces stay, so no translation can
// fail.
std::string FormatText(std::string text, std::initializer_list<std::string> values);

}  // namespace scoopwell
