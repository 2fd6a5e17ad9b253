// scoopwell-monkey [--seed N] [--moves N] [--hang SECONDS] [--record DIR] [--keep] [--server]: one
// run of the random player. It prints what it saw, or on stderr the reason it failed, the last
// steps and how to play them again with the driver.
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "monkey/monkey.h"
#include "monkey/stand_in_server.h"
#include "platform/base/files.h"

namespace scoopwell {
namespace {

constexpr std::size_t kStepsShown = 30;

std::string SettingsFile(const std::string& record) {
  return std::filesystem::path(record).replace_extension(".json").string();
}

// The command line that plays the run again with the driver.
std::string ReplayLine(const Monkey& monkey, std::uint32_t seed, const std::string& record) {
  const Options& options = monkey.options();
  return fmt::format("scoopwell-drive --seed {} --size {}x{} --clock \"{}\"{} --settings {} {}",
                     seed, options.size.x, options.size.y, options.clock.ToString(),
                     options.settings.development ? " --dev" : "", SettingsFile(record), record);
}

// A run with a server is played again beside one on the same port that knows the same accounts;
// the script's "# server" comments say when it was slowed, taken down and brought back.
std::string ServerNote(const Monkey& monkey) {
  const std::string& url = monkey.options().settings.server_url;
  if (url.empty()) return "";
  std::string accounts;
  for (const StandInServer::Account& account : StandInServer::Accounts()) {
    accounts += fmt::format(" {}{}", account.email, account.admin ? " (admin)" : "");
  }
  return fmt::format("with the stand-in server at {} knowing{}\n", url, accounts);
}

void Report(const Monkey& monkey, std::uint32_t seed, const std::string& failure,
            const std::string& record) {
  std::cerr << fmt::format("seed {}: {}\nthe last steps:\n", seed, failure);
  for (const std::string& step : monkey.LastSteps(kStepsShown)) std::cerr << "  " << step << '\n';
  std::cerr << "to play it again: " << ReplayLine(monkey, seed, record) << '\n'
            << ServerNote(monkey);
}

// Ends the process when one step of the script has run for longer than `seconds` of real time:
// a loop that never ends, or a wait that never returns.
class HangWatch {
 public:
  HangWatch(const Monkey& monkey, std::uint32_t seed, const std::string& record, int seconds)
      : thread_([=, &monkey, this] { Watch(monkey, seed, record, seconds); }) {}
  ~HangWatch() {
    {
      std::scoped_lock lock(lock_);
      over_ = true;
    }
    woken_.notify_one();
    thread_.join();
  }

 private:
  void Watch(const Monkey& monkey, std::uint32_t seed, const std::string& record, int seconds) {
    std::size_t steps = 0;
    auto since = std::chrono::steady_clock::now();
    std::unique_lock lock(lock_);
    while (!woken_.wait_for(lock, std::chrono::seconds(1), [this] { return over_; })) {
      const auto now = std::chrono::steady_clock::now();
      if (const std::size_t count = monkey.stepCount(); count != steps) {
        steps = count;
        since = now;
      } else if (now - since > std::chrono::seconds(seconds)) {
        Report(monkey, seed,
               fmt::format("hang: `{}` ran for more than {} s", monkey.currentStep(), seconds),
               record);
        std::_Exit(EXIT_FAILURE);
      }
    }
  }

  std::mutex lock_;
  std::condition_variable woken_;
  bool over_ = false;
  std::thread thread_;
};

int Run(int argc, char** argv) {
  std::uint32_t seed = 1;
  Monkey::Limits limits;
  int hangSeconds = 120;
  std::string recordFolder = ".";

  CLI::App app(
      "Plays Scoop Well at random, with no display, and fails on a crash, a hang or a "
      "screen with no way back to the start.");
  app.add_option("--seed", seed, "Picks the switches and every move")->type_name("N");
  app.add_option("--moves", limits.moves, "How many moves to make")->type_name("N");
  app.add_option("--hang", hangSeconds, "Real seconds that one step may take")
      ->type_name("SECONDS");
  app.add_option("--record", recordFolder, "Where the script of a failed run is kept")
      ->type_name("DIR");
  bool keep = false;
  app.add_flag("--keep", keep, "Keeps the script of a run that passed too");
  bool withServer = false;
  app.add_flag("--server", withServer,
               "Plays against the stand-in server, which knows a designer and an administrator, "
               "and now and then slows it, stops it and starts it again");
  CLI11_PARSE(app, argc, argv);

  Options options;
  if (const auto complaint = ReadPackagedSettings(options.settings)) return Complain(*complaint);
  TemporaryFolder data;
  options.settings.dataDir = data.path();
  if (const auto complaint = OpenDataFolder(options.settings)) return Complain(*complaint);

  TemporaryFolder serverData;
  std::unique_ptr<StandInServer> server;
  if (withServer) {
    try {
      server = std::make_unique<StandInServer>(serverData.path());
    } catch (const std::runtime_error& failure) {
      return Complain(failure.what());
    }
  }

  const std::string record =
      fmt::format("{}/monkey-{}{}.drive", recordFolder, withServer ? "server-" : "", seed);
  Monkey monkey(options, seed, record, server.get());
  // Written first, so that a crash leaves both files.
  ReplaceFile(SettingsFile(record), monkey.settingsJson() + "\n");
  std::optional<std::string> failure;
  {
    HangWatch watch(monkey, seed, record, hangSeconds);
    failure = monkey.Play(limits);
  }
  if (failure) {
    Report(monkey, seed, *failure, record);
    return EXIT_FAILURE;
  }
  if (keep) {
    fmt::print("to play it again: {}\n", ReplayLine(monkey, seed, record));
  } else {
    std::filesystem::remove(record);
    std::filesystem::remove(SettingsFile(record));
  }
  const Options& played = monkey.options();
  fmt::print(
      "seed {}: {} moves, {} times home, {}x{}{}{}, as {}, {}, {} controls tapped, screens {}\n",
      seed, monkey.stepsPlayed(), monkey.burstsPlayed(), played.size.x, played.size.y,
      played.settings.development ? " dev" : "", server ? " server" : "", monkey.roleName(),
      monkey.settingsJson(), monkey.controlsTapped(), fmt::join(monkey.screensSeen(), " "));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace scoopwell

int main(int argc, char** argv) { return scoopwell::Run(argc, argv); }
