#include "monkey/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <span>

#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "core/solution/solution_control.h"
#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/ui/ui.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// The words that leave a popup or a screen, most wanted first. A name also matches with a suffix,
// as "skip-level" does. A screen with none of the others moves on by playing.
const std::vector<std::string_view> kLeaving = {"close",    "back",  "home", "cancel", "ok",
                                                "continue", "claim", "done", "skip",   "play"};

// How likely each kind of move is, against the others.
struct Weighted {
  int weight;
  std::vector<std::string> (RandomPlayer::*move)();
};

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Where in `kLeaving` the control's name stands, if at all.
std::optional<std::size_t> LeavingRank(const std::string& name) {
  const std::string lower = Lowercase(name);
  for (std::size_t rank = 0; rank < kLeaving.size(); ++rank) {
    const std::string_view word = kLeaving[rank];
    if (lower == word || (lower.starts_with(word) && lower[word.size()] == '-')) return rank;
  }
  return std::nullopt;
}

// A name goes between double quotes, which the driver's words cannot hold themselves.
std::optional<std::string> Quoted(const std::string& name) {
  if (name.empty() || name.find('"') != std::string::npos) return std::nullopt;
  return "\"" + name + "\"";
}

bool HasLevel() { return GameManager::instance && GameManager::instance->builder().hasLevel(); }

bool HintPlaying() {
  return HasLevel() && UIManager::state == GameState::gameView &&
         GameManager::instance->solutions().isPlayingSolution;
}

std::vector<std::string> Names(const std::vector<ControlInfo>& controls) {
  std::vector<std::string> names;
  for (const ControlInfo& control : controls) {
    if (Quoted(control.name)) names.push_back(control.name);
  }
  return names;
}

// The fields of a sign-in form: in the editor's window, and in the canvas form of its menu.
struct SignInForm {
  std::string_view email;
  std::string_view password;
  std::string_view signIn;
};
constexpr SignInForm kSignInForms[] = {{"Name", "Password", "Login"},
                                       {"email", "password", "login"}};

// What draws each role when it is on screen, besides everything else.
const std::vector<std::string_view> kDesignersControls = {
    "editor",   "New Level",    "new-level", "I accept",          "accept",          "OK",
    "Add ball", "Add obstacle", "Edit",      "Edit Sand",         "Record Solution", "Publish",
    "Save",     "Restore",      "Submit",    "Upload Screenshot", "My Levels",       "my-levels",
    "Showroom", "showroom",     "Misc",      "Feedback",          "Clone",           "Play"};
const std::vector<std::string_view> kAdministratorsControls = {
    "settings", "admin",    "Admin",    "All Stages", "all-stages", "Set Live", "search",
    "Search",   "level-id", "level id", "download",   "editor",     "Showroom", "showroom"};

const std::vector<std::string_view>& Favourites(RandomPlayer::Role role) {
  static const std::vector<std::string_view> kNone;
  switch (role) {
    case RandomPlayer::Role::designer:
      return kDesignersControls;
    case RandomPlayer::Role::administrator:
      return kAdministratorsControls;
    case RandomPlayer::Role::player:
      break;
  }
  return kNone;
}

const SignInForm* ShownSignIn(const std::vector<std::string>& names) {
  const auto shown = [&](std::string_view name) { return std::ranges::count(names, name) > 0; };
  for (const SignInForm& form : kSignInForms) {
    if (shown(form.email) && shown(form.password) && shown(form.signIn)) return &form;
  }
  return nullptr;
}

}  // namespace

bool RandomPlayer::AtHome() {
  if (UIManager::state != GameState::mainView) return false;
  return std::ranges::any_of(Ui::Get().Controls(),
                             [](const ControlInfo& control) { return control.name == "play"; });
}

std::vector<std::string> RandomPlayer::NextMove() {
  static const Weighted kMoves[] = {
      {40, &RandomPlayer::TapControl}, {14, &RandomPlayer::Stroke},
      {5, &RandomPlayer::TwoFingers},  {5, &RandomPlayer::Keys},
      {4, &RandomPlayer::Link},        {4, &RandomPlayer::ClockJump},
      {3, &RandomPlayer::Away},        {8, &RandomPlayer::FollowHint},
      {8, &RandomPlayer::Fill},        {6, &RandomPlayer::Slide},
      {3, &RandomPlayer::SignIn},
  };
  // A player who asked for a hint mostly follows it to its end, and a designer at the sign-in
  // form mostly signs in.
  if (HintPlaying() && !OneIn(4)) return FollowHint();
  const bool signInShown = ShownSignIn(Names(Ui::Get().Controls()));
  if (!signInShown) signingIn_.clear();
  if (!signingIn_.empty()) return NextSignInStep();
  if (signInShown && OneIn(2)) return SignIn();
  int total = 10;  // for the moves that need no helper
  for (const Weighted& kind : kMoves) total += kind.weight;
  int pick = Below(total);
  for (const Weighted& kind : kMoves) {
    if (pick < kind.weight) return (this->*kind.move)();
    pick -= kind.weight;
  }
  if (pick < 6) return {fmt::format("swipe {0} {0} 0", AnyPixel())};
  if (pick < 9) return {fmt::format("wait {:.2f}", Between(0.05f, 3))};
  return {"relaunch"};
}

std::string RandomPlayer::AnyPixel() {
  const Vec2 size = Device::Get().screenSize;
  return fmt::format("{} {}", Below(static_cast<int>(size.x)), Below(static_cast<int>(size.y)));
}

std::vector<std::string> RandomPlayer::TapControl() {
  const std::vector<std::string> names = Names(Ui::Get().Controls());
  if (names.empty()) return {"wait 0.5"};
  std::vector<std::string> favourites;
  for (const std::string& name : names) {
    if (std::ranges::count(Favourites(role_), name) > 0) favourites.push_back(name);
  }
  const std::vector<std::string>& choice = !favourites.empty() && OneIn(2) ? favourites : names;
  // Now and then at once, before the screen has settled; mostly after a look at it.
  const std::string tap = "tap " + *Quoted(AnyOf(choice));
  if (OneIn(3)) return {tap};
  return {tap, fmt::format("wait {:.2f}", Between(0.1f, 1.5f))};
}

// Over the board when there is one, and across the screen when not.
std::vector<std::string> RandomPlayer::Stroke() {
  if (!HasLevel() || OneIn(4)) {
    return {fmt::format("swipe {} {} {:.2f}", AnyPixel(), AnyPixel(), Between(0, 1))};
  }
  std::string line = "dig";
  for (int points = 2 + Below(4); points > 0; --points) {
    line += fmt::format(" {:.1f},{:.1f}", Between(-2, 42), Between(0, 56));
  }
  return {line};
}

std::vector<std::string> RandomPlayer::TwoFingers() {
  const std::string first = AnyPixel();
  const std::string second = AnyPixel();
  std::vector<std::string> lines = {"touch down " + first + " 0", "touch down " + second + " 1"};
  for (int moves = Below(8); moves > 0; --moves) {
    lines.push_back(fmt::format("touch move {} {}", AnyPixel(), Below(2)));
  }
  // Either finger may lift first.
  const bool secondFirst = OneIn(2);
  lines.push_back(fmt::format("touch up {} {}", secondFirst ? second : first, secondFirst ? 1 : 0));
  lines.push_back(fmt::format("touch up {} {}", secondFirst ? first : second, secondFirst ? 0 : 1));
  return lines;
}

std::vector<std::string> RandomPlayer::Keys() {
  static const std::vector<std::string> kKeys = {
      "escape", "return", "backspace", "space", "tab",     "left",     "right",
      "up",     "down",   "delete",    "a",     "leftalt", "leftshift"};
  static const std::vector<std::string> kTexts = {"hello", "1003", "\"two words\"",
                                                  "é€😀",   "%%%%", "\\"};
  if (OneIn(4)) return {"type " + AnyOf(kTexts)};
  return {"key " + AnyOf(kKeys)};
}

std::vector<std::string> RandomPlayer::Link() {
  static const std::vector<int> kSpecial = {1177, 10348, 10486, 10500, 0, -1, 2147483647};
  static const std::vector<std::string> kBad = {
      "scoopwell://play?level_id=",
      "scoopwell://play?level_id=abc",
      "scoopwell://play?level_id=99999999999999999999",
      "scoopwell://play?level_id=1003&level_id=1004",
      "scoopwell://play?level_id=%31%30%30%33",
      "scoopwell://play?level_id=%zz&%",
      "scoopwell://play?=&&==#",
      "scoopwell://",
      "scoopwell://elsewhere/path?x=1",
      "https://example.com/?level_id=1003",
      "not-a-link",
      "scoopwell://play?level_id=" + std::string(3000, '9'),
  };
  if (OneIn(2)) return {"link " + AnyOf(kBad), "wait 0.5"};
  const int id = OneIn(3) ? AnyOf(kSpecial) : 1000 + Below(80);
  return {fmt::format("link scoopwell://play?level_id={}", id), "wait 1"};
}

std::vector<std::string> RandomPlayer::ClockJump() {
  // Forwards by minutes to weeks; backwards less often, by up to two days.
  const double seconds = OneIn(3) ? -Between(60, 2 * 86400) : Between(30, 8 * 86400);
  const DateTime then = WallClock::Get().Now().AddSeconds(seconds);
  return {"clock " + then.ToString(), "wait 0.5"};
}

std::vector<std::string> RandomPlayer::Away() {
  std::vector<std::string> lines = {"background", fmt::format("wait {:.1f}", Between(0.1f, 5))};
  if (OneIn(2)) lines.push_back(ClockJump().front());
  lines.push_back("foreground");
  lines.push_back("wait 0.5");
  return lines;
}

// A player who asked for a hint draws the stroke that it shows, a little off now and then.
std::vector<std::string> RandomPlayer::FollowHint() {
  if (HintPlaying()) {
    const SolutionControl& hint = GameManager::instance->solutions();
    const std::vector<DragPos>* strokes = hint.dragList();
    if (!hint.isShowingSolution || !strokes || hint.solutionDragIndex >= std::ssize(*strokes)) {
      return {"wait 0.5"};
    }
    const float off = OneIn(3) ? 1.5f : 0;
    std::string line = "dig";
    for (const DragPos& pos : std::span(*strokes).subspan(hint.solutionDragIndex)) {
      const Vec2 point = pos.ToVector2();
      line +=
          fmt::format(" {:.2f},{:.2f}", point.x + Between(-off, off), point.y + Between(-off, off));
    }
    return {line == "dig" ? "wait 0.5" : line};
  }
  const std::vector<std::string> names = Names(Ui::Get().Controls());
  if (std::ranges::count(names, "solution") > 0) return {"tap solution", "wait 0.5"};
  return TapControl();
}

// Signs in as one of the accounts, now and then with a wrong password or none at all. Each field
// is a move of its own, taken only while the form is still on screen.
std::vector<std::string> RandomPlayer::SignIn() {
  const SignInForm* form = ShownSignIn(Names(Ui::Get().Controls()));
  if (!form || accounts_.empty()) return TapControl();
  const Account& account = AnyOf(accounts_);
  const std::string password = OneIn(5) ? account.password + "x" : account.password;
  signingIn_ = {{fmt::format("tap {}", form->email)},
                {fmt::format("tap {}", form->password)},
                {fmt::format("tap {}", form->signIn), "wait 1"}};
  if (!OneIn(8)) signingIn_[0].push_back("type " + account.email);
  if (!OneIn(8)) signingIn_[1].push_back("type " + password);
  return NextSignInStep();
}

std::vector<std::string> RandomPlayer::NextSignInStep() {
  std::vector<std::string> step = std::move(signingIn_.front());
  signingIn_.pop_front();
  return step;
}

// Taps a control and types into it, as into a field: a colour, a number, a level id or nonsense,
// after wiping some of what was there.
std::vector<std::string> RandomPlayer::Fill() {
  static const std::vector<std::string> kTexts = {
      "FF8800",      "\"#12ab34\"", "00000000", "zz",          "1003",
      "100128",      "-5",          "0",        "99999999999", "3.5e9",
      "\"a level\"", "x",           "%s%n",     "é€😀",         std::string(300, 'w')};
  static const std::vector<std::string> kEnds = {"return", "tab", "escape"};
  const std::vector<std::string> names = Names(Ui::Get().Controls());
  if (names.empty()) return {"wait 0.5"};
  std::vector<std::string> lines = {"tap " + *Quoted(AnyOf(names))};
  for (int wipe = OneIn(2) ? Below(10) : 0; wipe > 0; --wipe) lines.push_back("key backspace");
  lines.push_back("type " + AnyOf(kTexts));
  if (!OneIn(3)) lines.push_back("key " + AnyOf(kEnds));
  lines.push_back(fmt::format("wait {:.2f}", Between(0.1f, 1)));
  return lines;
}

// Presses a control and drags from it, as along a slider or a list, then lets go.
std::vector<std::string> RandomPlayer::Slide() {
  std::vector<ControlInfo> controls = Ui::Get().Controls();
  if (controls.empty()) return Stroke();
  const Vec2 from = AnyOf(controls).position;
  const Vec2 size = Device::Get().screenSize;
  const bool across = !OneIn(3);
  const float reach = Between(-200, 200);
  const auto at = [&](float along) {
    const Vec2 point = across ? Vec2{from.x + along, from.y} : Vec2{from.x, from.y + along};
    return fmt::format("{} {}", static_cast<int>(std::clamp(point.x, 0.f, size.x - 1)),
                       static_cast<int>(std::clamp(point.y, 0.f, size.y - 1)));
  };
  std::vector<std::string> lines = {"touch down " + at(0)};
  const int moves = 1 + Below(6);
  for (int move = 1; move <= moves; ++move) {
    lines.push_back("touch move " + at(reach * static_cast<float>(move) / moves));
  }
  lines.push_back("touch up " + at(reach));
  return lines;
}

std::optional<std::string> RandomPlayer::StepHome() {
  if (AtHome()) return std::nullopt;
  std::vector<std::pair<std::size_t, std::string>> ways;
  for (const std::string& name : Names(Ui::Get().Controls())) {
    if (const auto rank = LeavingRank(name)) ways.emplace_back(*rank, name);
  }
  if (ways.empty()) {
    // A player who sees no way out waits a little, and then tries whatever there is.
    const std::vector<std::string> names = Names(Ui::Get().Controls());
    if (names.empty() || !OneIn(3)) return "wait 1";
    return "tap " + *Quoted(AnyOf(names));
  }
  // Mostly the most wanted way out; now and then another, so that no two popups hold the player
  // in a loop.
  std::ranges::sort(ways);
  return "tap " + *Quoted(OneIn(4) ? AnyOf(ways).second : ways.front().second);
}

}  // namespace scoopwell
