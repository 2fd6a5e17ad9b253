/*
 * Turns the command line and the settings files into an Options, and makes the data folder ready.
 * ReadCommandLine parses the arguments first, then applies the packaged settings and after them
 * the --settings file, with a check of the tuning after each. Problems travel as an optional text
 * that is empty when all is well. ReadCommandLine prints it through Complain and answers an exit
 * code, while OpenDataFolder leaves the printing to its caller.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/qb_tune.h"
#include "platform/base/files.h"
#include "platform/base/package.h"

namespace scoopwell {
namespace {

using Complaint = std::optional<std::string>;

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

// A relative XDG_DATA_HOME is ignored. With HOME=/home/ann and no XDG_DATA_HOME the answer is
// /home/ann/.local/share/scoopwell; without HOME the path starts at the working directory.
std::string UsersDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return fmt::format("{}/scoopwell", xdg);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/scoopwell", home ? home : ".");
}

std::optional<Vec2> ParseSize(const std::string& text) {
  int width = 0, height = 0;
  char extra;
  // `extra` catches trailing text: "540x1170" fills two values and passes, "540x1170p" fills three
  // and "540" one, so both are refused. Five characters at most per number keep the values well
  // inside an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2) return std::nullopt;
  if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    return std::nullopt;
  }
  return Vec2(width, height);
}

// Adds an option whose text `parse` turns into an optional value.
template <typename T, typename Parse>
CLI::Option* AddParsedOption(CLI::App& app, const std::string& name, T& value, Parse parse,
                             const std::string& expected, const std::string& help) {
  // Runs later, during app.parse, so the texts are copied in, while `value` is held by reference
  // and has to outlive the parse.
  const auto read = [=, &value](const std::string& text) {
    const std::optional<T> parsed = parse(text);
    // A ValidationError is a ParseError, so the catch in ReadCommandLine turns it into a one-line
    // complaint.
    if (!parsed) throw CLI::ValidationError(name, "expected " + expected);
    value = *parsed;
  };
  return app.add_option_function<std::string>(name, read, help);
}

// An empty `text` stands for a file that could not be read. The tuning is checked only once the
// text has been applied without complaint, and `name` goes in front of whatever went wrong, as in
// "my.json: cannot be read".
Complaint ApplySettings(std::string_view name, const std::optional<std::string>& text,
                        Settings& settings) {
  Complaint complaint = text ? settings.Apply(*text) : "cannot be read";
  if (!complaint) complaint = QBTune::Check(settings.tuning);
  return complaint ? fmt::format("{}: {}", name, *complaint) : complaint;
}

}  // namespace

std::optional<int> ReadCommandLine(Program program, int argc, char** argv, Options& options) {
  Settings& settings = options.settings;
  std::string settingsFile;

  CLI::App app(program == Program::Game ? "Scoop Well: dig the balls a way to their cups."
                                        : "Plays Scoop Well from a script, with no display.");
  app.add_option("--data-dir", settings.dataDir, "Where progress is kept")->type_name("DIR");
  app.add_option("--settings", settingsFile, "JSON laid over the packaged settings")
      ->type_name("FILE");
  const CLI::Option* size =
      AddParsedOption(app, "--size", options.size, ParseSize,
                      fmt::format("WxH with sides from {} to {}", kSmallestSide, kLargestSide),
                      "The screen in pixels")
          ->type_name("WxH");
  app.add_option("--lang", settings.language, "A language such as de")->type_name("CODE");
  app.add_flag("--dev", settings.development, "A development run; the log also goes to stderr");

  std::vector<std::string> words;
  if (program == Program::Game) {
    app.add_option("LINK", options.link, "A link such as scoopwell://play?level_id=1003");
  } else {
    AddParsedOption(app, "--clock", options.clock, DateTime::Parse, "yyyy-MM-dd HH:mm:ss",
                    "The date and time at the start")
        ->type_name("TIME");
    app.add_option("--seed", options.seed, "Seeds the random source")->type_name("N");
    // The check refuses 0, so the default of 0 keeps its meaning of no kill.
    app.add_option("--kill-at-write", options.killAtWrite,
                   "Ends the run with SIGKILL before the Nth write to a database")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    app.add_option("SCRIPT", words,
                   "A file of commands, or - for standard input; a link may go first")
        ->required()
        ->expected(1, 2);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // CallForHelp derives from ParseError, so it must be caught first; otherwise asking for help
    // would be reported as a failure.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return Complain(error.what());
  }

  options.sizeWasGiven = size->count() > 0;
  // The script is the last word and a link the first of two. With a single word there is only a
  // script.
  if (!words.empty()) options.script = words.back();
  if (words.size() > 1) options.link = words.front();
  if (!options.link.empty() && options.link.find("://") == std::string::npos) {
    return Complain("not a link: " + options.link);
  }
  // Only the game falls back on the user's folder; the driver's stays empty here if --data-dir was
  // not given.
  if (program == Program::Game && settings.dataDir.empty()) settings.dataDir = UsersDataFolder();

  Complaint complaint = ReadPackagedSettings(settings);
  if (!complaint && !settingsFile.empty()) {
    complaint = ApplySettings(settingsFile, ReadFile(settingsFile), settings);
  }
  if (complaint) return Complain(*complaint);
  return std::nullopt;
}

Complaint ReadPackagedSettings(Settings& settings) {
  return ApplySettings("the packaged settings", package::Read("settings.json"), settings);
}

Complaint OpenDataFolder(const Settings& settings) {
  const auto unwritable = [&](std::string_view reason) {
    return fmt::format("cannot write to the data folder {}: {}", settings.dataDir, reason);
  };
  std::error_code error;
  // With an error code this overload reports failure instead of throwing, and a folder that
  // already exists is no error.
  std::filesystem::create_directories(settings.dataDir, error);
  if (error) return unwritable(error.message());

  // Permissions don't tell of a full disk or a read-only mount; only writing does.
  const std::string probe = settings.dataDir + "/write-test";
  if (!ReplaceFile(probe, "ok")) return unwritable(std::strerror(errno));
  std::filesystem::remove(probe, error);

  if (!OpenLog(settings.dataDir + "/scoopwell.log", settings.development)) {
    return unwritable("the log file can't be opened");
  }
  return std::nullopt;
}

int Complain(const std::string& line) {
  fmt::print(stderr, "{}: {}\n", program_invocation_short_name, line);
  return EXIT_FAILURE;
}

}  // namespace scoopwell
