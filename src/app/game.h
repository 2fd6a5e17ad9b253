// Starts the game on an engine.
#pragma once

#include <string>

namespace scoopwell {

// The loading scene comes up in the next frame. `link` is the deep link that the game was opened
// with, if any.
void StartGame(const std::string& link = "");

}  // namespace scoopwell
