// A player who does whatever the game offers at random: taps its controls or anywhere, digs, puts
// down a second finger, presses keys, fills in fields, drags sliders and lists, signs in as a
// designer, follows links good and bad, turns the clock and leaves the app for a while. Each move
// is a few lines of the driver's script, so that any run can be played again from its record.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace scoopwell {

class RandomPlayer {
 public:
  // An account that a sign-in form may be filled in with.
  struct Account {
    std::string email;
    std::string password;
  };

  // Who is playing. A designer is drawn to the editor and what it makes, an administrator to the
  // look overrides and the editor's lists too; a player to nothing in particular.
  enum class Role { player, designer, administrator };

  explicit RandomPlayer(std::uint32_t seed) : random_(seed) {}

  void SetRole(Role role) { role_ = role; }

  // Whom the player signs in as, now and then with a wrong password.
  void SetAccounts(std::vector<Account> accounts) { accounts_ = std::move(accounts); }

  // Looks at the screen as it stands. A move leaves the app in the foreground, and runs frames.
  std::vector<std::string> NextMove();
  // The next thing to try on the way to the start screen: a control that leaves where the player
  // is, or a moment's wait for one to come. Nothing when the player is at the start screen.
  std::optional<std::string> StepHome();
  static bool AtHome();

  // Random numbers from the generator's raw output, which is the same on every machine.
  int Below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
  bool OneIn(int count) { return Below(count) == 0; }
  float Between(float low, float high) { return low + (high - low) * (random_() / 4294967296.f); }
  template <typename T>
  const T& AnyOf(const std::vector<T>& items) {
    return items[Below(static_cast<int>(items.size()))];
  }

 private:
  std::string AnyPixel();
  std::vector<std::string> TapControl();
  std::vector<std::string> Stroke();
  std::vector<std::string> TwoFingers();
  std::vector<std::string> Keys();
  std::vector<std::string> Link();
  std::vector<std::string> ClockJump();
  std::vector<std::string> Away();
  std::vector<std::string> FollowHint();
  std::vector<std::string> SignIn();
  std::vector<std::string> NextSignInStep();
  std::vector<std::string> Fill();
  std::vector<std::string> Slide();

  std::mt19937 random_;
  std::vector<Account> accounts_;
  Role role_ = Role::player;
  // The rest of a sign-in: a move for each field, while the form is still there.
  std::deque<std::vector<std::string>> signingIn_;
};

}  // namespace scoopwell
