// One seeded run of the random player over the real game: bursts of random moves, each followed
// by the walk back to the start screen. It fails on a hang, on a frozen clock, and when the
// player finds no way back; a crash ends the process, with the steps so far already written down.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/options.h"
#include "monkey/player.h"

namespace scoopwell {

class Driver;
class StandInServer;

class Monkey {
 public:
  struct Limits {
    int moves = 300;
    // A burst of moves before the player walks home.
    int longestBurst = 25;
    // Steps on the way to the start screen before it counts as out of reach.
    int stepsHome = 40;
  };

  // `options` holds the packaged settings; the seed picks the switches, the cohort and the screen
  // on top of them. The run's script goes to `record` as it is played, so that a crash leaves it.
  // With a `server`, the game talks to it, and now and then the server is slowed, taken down and
  // brought back; the script notes that in comments.
  Monkey(Options options, std::uint32_t seed, const std::string& record,
         StandInServer* server = nullptr);
  ~Monkey();

  // What went wrong, if anything.
  std::optional<std::string> Play(const Limits& limits);

  // The settings laid over the packaged ones, as for `--settings`, and the screen size.
  const std::string& settingsJson() const { return settingsJson_; }
  const Options& options() const { return options_; }
  // Thread-safe: the watch for hangs reads it while a step runs.
  std::vector<std::string> LastSteps(std::size_t count) const;
  std::string currentStep() const;
  std::size_t stepCount() const;

  // Figures for the report of a long run.
  int stepsPlayed() const { return stepsPlayed_; }
  int burstsPlayed() const { return burstsPlayed_; }
  const std::vector<std::string>& screensSeen() const { return screensSeen_; }
  std::size_t controlsTapped() const { return controlsTapped_.size(); }
  std::string_view roleName() const;

 private:
  void ChooseSwitches();
  // Runs one line of the script. A failed command answers its reason.
  std::optional<std::string> Step(const std::string& line);
  std::optional<std::string> Move(const std::vector<std::string>& lines);
  std::optional<std::string> WalkHome(const Limits& limits);
  // Now and then troubles the server: a slow reply, a refused connection, a server that comes back.
  void TroubleServer();
  void Note(const std::string& line);
  void NoteScreen();

  Options options_;
  RandomPlayer player_;
  StandInServer* server_;
  // Moves left until a paused server answers again.
  int pausedMoves_ = 0;
  std::vector<std::string> opening_;
  std::string settingsJson_;
  std::unique_ptr<Driver> driver_;
  std::ofstream record_;

  mutable std::mutex stepsLock_;
  std::vector<std::string> steps_;
  int stepsPlayed_ = 0;
  int burstsPlayed_ = 0;
  std::vector<std::string> screensSeen_;
  std::set<std::string> controlsTapped_;
  RandomPlayer::Role role_ = RandomPlayer::Role::player;
};

}  // namespace scoopwell
