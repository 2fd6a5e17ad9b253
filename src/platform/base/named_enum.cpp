/*
 * Cuts the text of an enumeration's value list into names, whose positions serve as the values.
 */
#include "platform/base/named_enum.h"

namespace scoopwell {

std::vector<std::string> SplitNameList(std::string_view list) {
  // Starts with one empty name, which letters fill until a comma opens the next.
  std::vector<std::string> names(1);
  for (char letter : list) {
    if (letter == ',') {
      names.emplace_back();
    } else if (letter != ' ') {
      names.back() += letter;
    }
  }
  return names;
}

}  // namespace scoopwell
