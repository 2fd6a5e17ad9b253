/*
 * Runs one script against the game and turns the outcome into an exit code. The options come
 * first, then the script and the data folder are opened, and a Driver reads commands from the file
 * or standard input. Its output goes to standard output and the reason for a failure to standard
 * error.
 */
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "drive/driver.h"
#include "platform/storage/write_count.h"

int main(int argc, char** argv) {
  using namespace scoopwell;

  Options options;
  if (const auto exitCode = ReadCommandLine(Program::Driver, argc, argv, options)) return *exitCode;
  write_count::Start();
  write_count::KillBefore(options.killAtWrite);

  std::ifstream file;
  if (options.script != "-") {
    file.open(options.script);
    // The peek forces a first read, since on some systems a folder opens without complaint and
    // goes bad when read. An empty script sets just the end-of-file flag and is accepted.
    if (file.peek(); file.bad() || !file.is_open()) {
      return Complain("cannot read the script " + options.script);
    }
  }

  // Unless it is pointed at one, a script never touches a player's progress.
  std::optional<TemporaryFolder> scratch;
  // The folder is held by an optional declared before the driver, so it is destroyed after the
  // driver.
  if (options.settings.dataDir.empty()) options.settings.dataDir = scratch.emplace().path();
  if (const auto complaint = OpenDataFolder(options.settings)) return Complain(*complaint);

  Driver driver(options, std::cout);
  const std::optional<std::string> failure = driver.Run(file.is_open() ? file : std::cin);
  if (failure) std::cerr << *failure << '\n';
  return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
