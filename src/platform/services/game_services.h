// The phone's game services: an account and a leaderboard. This stand-in signs in as whoever the
// settings name, and takes a score, which goes nowhere, while someone is signed in.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/current.h"

namespace scoopwell {

class GameServices : public Current<GameServices> {
 public:
  enum class Prompt { Once, Never, Always };

  struct Player {
    std::string id;
    std::string displayName;
  };

  // With `Prompt::Never` only a player who is signed in already succeeds.
  void SignIn(Prompt prompt, std::function<void(bool success)> done);
  bool authenticated() const { return player_.has_value(); }
  const std::optional<Player>& player() const { return player_; }

  // Succeeds while someone is signed in.
  void ReportScore(int score, std::function<void(bool success)> done);

 private:
  std::optional<Player> player_;
};

}  // namespace scoopwell
