// The command line of the game and of its driver, and the settings that follow from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/math.h"
#include "platform/base/settings.h"

namespace scoopwell {

struct Options {
  Settings settings;
  Vec2 size{540, 1170};
  bool sizeWasGiven = false;
  std::string link;

  // The driver's own.
  DateTime clock{2026, 1, 15, 12};
  std::uint64_t seed = 1;
  // Before which write to a database the process kills itself; 0 for none.
  int killAtWrite = 0;
  std::string script;
};

enum class Program { Game, Driver };

// Fills `options`. When the program has nothing more to do, because it printed its help or one
// line about what is wrong, the answer is its exit code.
std::optional<int> ReadCommandLine(Program program, int argc, char** argv, Options& options);

// Each answers what is wrong, if anything. The second also starts the log in that folder.
std::optional<std::string> ReadPackagedSettings(Settings& settings);
std::optional<std::string> OpenDataFolder(const Settings& settings);

// Prints the line on stderr and answers the exit code of a failure.
int Complain(const std::string& line);

}  // namespace scoopwell
