#include "monkey/monkey.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/game_globals.h"
#include "core/qb_tune.h"
#include "drive/arguments.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "monkey/stand_in_server.h"
#include "platform/base/time.h"
#include "platform/ui/ui.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Phones and a tablet, upright.
const std::vector<Vec2> kScreens = {{540, 1170}, {768, 1024}, {390, 844}};
// No cohort, and each that the game knows.
const std::vector<std::string> kCohorts = {"", "FreeSkins", "VideoSkins", "DailyReward1",
                                           "DailyReward2"};
// Whole numbers that a remote value might carry: counts, levels and seconds.
const std::vector<int> kRemoteNumbers = {0, 1, 2, 5, 30, 86400};

constexpr double kSecondsInYear = 365 * 86400.0;

std::string ControlNames() {
  std::vector<std::string> names;
  for (const ControlInfo& control : Ui::Get().Controls()) names.push_back(control.name);
  return fmt::format("[{}]", fmt::join(names, ", "));
}

std::string Where() {
  return fmt::format("on {} with controls {}", NameOf(UIManager::state), ControlNames());
}

}  // namespace

// Server trouble comes about once in this many moves.
constexpr int kMovesBetweenTroubles = 25;
// A paused server answers again after at most this many moves.
constexpr int kLongestPause = 6;

Monkey::Monkey(Options options, std::uint32_t seed, const std::string& record,
               StandInServer* server)
    : options_(std::move(options)), player_(seed), server_(server), record_(record) {
  std::vector<RandomPlayer::Account> accounts;
  for (const StandInServer::Account& account : StandInServer::Accounts()) {
    accounts.push_back({account.email, account.password});
  }
  player_.SetAccounts(std::move(accounts));
  ChooseSwitches();
}

Monkey::~Monkey() = default;

// Each switch and tuning field is left as it comes in half the runs, and set either way in the
// other half: a remote value as it would come from the server, a compiled-in switch by `remote`.
void Monkey::ChooseSwitches() {
  nlohmann::ordered_json laid;
  options_.size = player_.AnyOf(kScreens);
  // A development run shows the level editor and shortens the daily waits.
  options_.settings.development = player_.OneIn(4);
  options_.clock = DateTime(2026, 1, 1).AddSeconds(player_.Between(0, kSecondsInYear));
  if (const std::string& cohort = player_.AnyOf(kCohorts); !cohort.empty()) {
    options_.settings.cohort = laid["cohort"] = cohort;
  }
  for (const auto& [name, initial] : QBTune::Defaults()) {
    if (player_.OneIn(2)) continue;
    const TuningValue value = std::holds_alternative<bool>(initial)
                                  ? TuningValue(player_.OneIn(2))
                                  : TuningValue(player_.AnyOf(kRemoteNumbers));
    options_.settings.tuning[name] = value;
    std::visit([&, &name = name](auto v) { laid["tuning"][name] = v; }, value);
  }
  if (server_) options_.settings.server_url = laid["server_url"] = server_->url();
  settingsJson_ = laid.empty() ? "{}" : laid.dump();
  for (const std::string_view name : GameGlobals::SwitchNames()) {
    if (!player_.OneIn(2)) opening_.push_back(fmt::format("remote {} {}", name, player_.OneIn(2)));
  }
  // Drawn last, so that the switches of a seed stay as they were before there were roles.
  role_ = player_.AnyOf(std::vector{RandomPlayer::Role::player, RandomPlayer::Role::designer,
                                    RandomPlayer::Role::administrator});
  player_.SetRole(role_);
}

std::string_view Monkey::roleName() const {
  switch (role_) {
    case RandomPlayer::Role::designer:
      return "designer";
    case RandomPlayer::Role::administrator:
      return "administrator";
    case RandomPlayer::Role::player:
      break;
  }
  return "player";
}

std::vector<std::string> Monkey::LastSteps(std::size_t count) const {
  std::scoped_lock lock(stepsLock_);
  const std::size_t from = steps_.size() > count ? steps_.size() - count : 0;
  return {steps_.begin() + static_cast<std::ptrdiff_t>(from), steps_.end()};
}

std::string Monkey::currentStep() const {
  std::scoped_lock lock(stepsLock_);
  return steps_.empty() ? "the start" : steps_.back();
}

std::size_t Monkey::stepCount() const {
  std::scoped_lock lock(stepsLock_);
  return steps_.size();
}

std::optional<std::string> Monkey::Play(const Limits& limits) {
  std::ostream nowhere(nullptr);
  driver_ = std::make_unique<Driver>(options_, nowhere);
  for (const std::string& line : opening_) {
    if (auto failure = Step(line)) return failure;
  }
  while (stepsPlayed_ < limits.moves) {
    // A designer's work is deeper than a player's round: longer bursts before the walk home.
    const int longest = limits.longestBurst * (role_ == RandomPlayer::Role::player ? 1 : 2);
    for (int burst = 1 + player_.Below(longest); burst > 0; --burst) {
      if (auto failure = Move(player_.NextMove())) return failure;
    }
    if (auto failure = WalkHome(limits)) return failure;
    ++burstsPlayed_;
  }
  return std::nullopt;
}

void Monkey::Note(const std::string& line) {
  {
    std::scoped_lock lock(stepsLock_);
    steps_.push_back(line);
  }
  record_ << line << std::endl;
}

std::optional<std::string> Monkey::Step(const std::string& line) {
  Note(line);
  if (line.starts_with("tap ")) controlsTapped_.insert(line.substr(4));
  try {
    RunCommand(*driver_, line);
  } catch (const CommandFailed& failure) {
    return fmt::format("`{}` failed: {}", line, failure.reason);
  }
  return std::nullopt;
}

// Every move runs frames, and the engine's own clock must go on with them.
std::optional<std::string> Monkey::Move(const std::vector<std::string>& lines) {
  TroubleServer();
  const std::int64_t frame = Time::Get().frame();
  const float unscaled = Time::Get().unscaledNow();
  bool relaunched = false;
  for (const std::string& line : lines) {
    if (auto failure = Step(line)) return failure;
    relaunched |= line == "relaunch";
  }
  ++stepsPlayed_;
  NoteScreen();
  if (relaunched) return std::nullopt;
  if (Time::Get().frame() <= frame) return "no frame ran " + Where();
  if (Time::Get().unscaledNow() <= unscaled) return "the clock stood still " + Where();
  return std::nullopt;
}

std::optional<std::string> Monkey::WalkHome(const Limits& limits) {
  for (int step = 0; step < limits.stepsHome; ++step) {
    const std::optional<std::string> way = player_.StepHome();
    if (!way) {
      // The start screen must be alive, not only shown.
      const float now = Time::Get().now();
      if (auto failure = Move({"wait 1"})) return failure;
      if (Time::Get().now() <= now) return "game time stands still " + Where();
      return std::nullopt;
    }
    if (auto failure = Move({*way, "wait 0.5"})) return failure;
  }
  return fmt::format("no way back to the start screen in {} steps, {}", limits.stepsHome, Where());
}

void Monkey::TroubleServer() {
  if (!server_) return;
  if (server_->paused()) {
    if (--pausedMoves_ > 0) return;
    Note("# server resume");
    server_->Resume();
    return;
  }
  if (!player_.OneIn(kMovesBetweenTroubles)) return;
  if (!server_->up()) {
    Note("# server start");
    try {
      server_->Start();
    } catch (const std::runtime_error& failure) {
      // Its port may still be held for a moment: the server stays down and is tried again later.
      Note(fmt::format("# {}", failure.what()));
    }
  } else if (player_.OneIn(2)) {
    Note("# server pause");
    server_->Pause();
    pausedMoves_ = 1 + player_.Below(kLongestPause);
  } else {
    Note("# server stop");
    server_->Stop();
  }
}

void Monkey::NoteScreen() {
  const std::string screen(NameOf(UIManager::state));
  if (std::ranges::count(screensSeen_, screen) == 0) screensSeen_.push_back(screen);
}

}  // namespace scoopwell
