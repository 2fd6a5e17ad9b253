/*
 * Runs the menu's seasonal popups and pays the solutions that they promise. A reward is recorded
 * with owed_rewards::Add before its popup is set up, and the popup's callback hands it over with
 * Pay. Trick and treat exclude each other through two flags, which the button callbacks switch. A
 * trick also carries an end in game time, which OnFrame watches in order to restore the normal
 * look.
 */
#include "rewards/seasons/seasons.h"

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/level/level_look.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/owed_rewards.h"
#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "screens/popups/popup_view.h"

namespace scoopwell {
namespace {

constexpr int kOctober = 10;
constexpr int kFirstHalloweenDay = 30;
constexpr int kLastHalloweenDay = 31;
constexpr int kDefaultEasterEggSolutions = 3;
constexpr int kDefaultTrickMinutes = 60;
constexpr int kTreatSolutions = 1;
constexpr float kParticleDelay = 0.2f;

GameManager& Game() { return *GameManager::instance; }

// The English text is both the key and the fallback.
std::string Localized(const std::string& english) {
  return LocalizationManager::GetLocalizedValue(english, english);
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again: "{0} of {0}" with "3" becomes "3 of 3". `from` must not be empty, because an
// empty match is found at every position and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

int EasterEggSolutions() {
  return Game().localDB->GetAppConfigInt("easter_egg_reward", kDefaultEasterEggSolutions);
}

}  // namespace

// The date is read only at the call, so a process that runs on into October 30 notices it at the
// next call.
void Seasons::checkIfHalloween() {
  const DateTime today = WallClock::Get().Now();
  if (today.month() == kOctober && today.day() >= kFirstHalloweenDay &&
      today.day() <= kLastHalloweenDay) {
    GameGlobals::halloween = true;
  }
}

Routine Seasons::ShowHalloweenReward(float delay) {
  co_await Seconds(delay);
  TrickOrTreat();
}

Routine Seasons::ShowEasterEggReward(float delay) {
  // Read once, before the wait, so that the amount owed and the amount in the text agree even if
  // the config changes meanwhile.
  const int solutions = EasterEggSolutions();
  // Owed from now: a game that is killed before the popup is answered pays at its next start.
  owed_rewards::Add(owed_rewards::Kind::Solutions, solutions);
  co_await Seconds(delay);
  const std::string body =
      LocalizationManager::GetLocalizedValue("menu_solved.body", "You found our easter egg!") +
      "\n" +
      LocalizationManager::GetLocalizedValue("menu_solved.reward",
                                             "Your reward is {0} new solutions!");
  const std::string reward = ReplaceAll(body, "{0}", std::to_string(solutions));
  PopupView::instance->Setup(LocalizationManager::GetLocalizedValue("Congrats", "Congratulations"),
                             reward, Localized("OK"), std::nullopt,
                             Bind(this, &Seasons::EasterEggReward), "EasterEgg", {}, true);
}

void Seasons::TrickOrTreat() {
  // The first callback belongs to "Trick" and the second to "Treat".
  PopupView::instance->Setup("Trick or Treat?", "", "Trick", "Treat",
                             Bind(this, &Seasons::TrickButtonTapped), "Pumpkin",
                             Bind(this, &Seasons::TreatButtonTapped), true);
}

void Seasons::TrickButtonTapped() {
  QBAnalyticsManager::LogCustomEvent("HalloweenTrick2020");
  QBAnalyticsManager::LogToDB("HalloweenTrick2020");
  PopupView::instance->Setup(Localized("Pumpkins invaded your app!"), "", Localized("OK"),
                             std::nullopt, Bind(this, &Seasons::HalloweenTrickConfirmed), "Pumpkin",
                             {}, false);
}

void Seasons::HalloweenTrickConfirmed() {
  // Must come before the flag is set, or the burst would never start. Confirming a trick while one
  // is running gives no second burst, but does start its time anew.
  if (!halloweenTrick) StartRoutine(particles_, HalloweenParticles(kParticleDelay));
  halloweenTrick = true;
  halloweenTreat = false;
  const int minutes =
      Game().localDB->GetAppConfigInt("halloween_trick_expire_time", kDefaultTrickMinutes);
  // The config counts minutes and the game clock seconds: the default of 60 ends the trick 3600
  // seconds from now.
  halloweenTrickExpireTime = Time::Get().now() + static_cast<float>(minutes) * 60;
  RebuildMenu();
}

void Seasons::TreatButtonTapped() {
  Log("treat button tapped");
  if (!halloweenTreat) StartRoutine(particles_, HalloweenParticles(kParticleDelay));
  halloweenTrick = false;
  halloweenTreat = true;
  halloweenTrickExpireTime = 0;
  // The treat was already given, perhaps in an earlier run. The player gets the look again, but no
  // second solution.
  if (Preferences::Get().GetInt(kTreatKey) != 0) return RebuildMenu();

  Preferences::Get().SetInt(kTreatKey, 1);
  // Recorded before the popup asks for its OK. GiveTreat then pays it.
  owed_rewards::Add(owed_rewards::Kind::Solutions, kTreatSolutions);
  QBAnalyticsManager::LogCustomEvent("HalloweenTreat2021");
  QBAnalyticsManager::LogToDB("HalloweenTreat2021");
  PopupView::instance->Setup(Localized("Here you are"), Localized("1 new solution for free!"),
                             Localized("OK"), std::nullopt, Bind(this, &Seasons::GiveTreat),
                             "Pumpkin", {}, false);
}

// The treat is the one solution that its popup promises. It is no easter egg: that one is still
// to be found on another day.
void Seasons::GiveTreat() { owed_rewards::Pay(); }

Routine Seasons::HalloweenParticles(float delay) {
  co_await Seconds(delay);
  // Looked up only after the wait. The callers can rebuild the menu right after starting this
  // routine, and a ball found earlier could belong to the level that was cleaned up.
  if (Node* ball = Scene::Get().Find("Ball")) {
    Game().AddLevelObject("GoalParty", ball->position());
  } else {
    Log("ball not found");
  }
}

// Only moves the end and leaves the rest to OnFrame, whose test `now < end` fails once the two are
// equal. An end that has already passed stays as it is.
void Seasons::ResetHalloweenTrick() {
  const float now = Time::Get().now();
  if (halloweenTrick && halloweenTrickExpireTime > now) halloweenTrickExpireTime = now;
}

void Seasons::EasterEggReward() {
  // Takes no amount: it settles what ShowEasterEggReward recorded.
  owed_rewards::Pay();
  Preferences::Get().SetInt(kEasterEggKey, 1);
  QBAnalyticsManager::LogCustomEvent("SolvedMainMenu");
}

void Seasons::OnFrame() {
  if (!halloweenTrick || Time::Get().now() < halloweenTrickExpireTime) return;
  Log("halloween trick is over");
  // Cleared before the look is applied, and it also keeps the next frame from ending the trick
  // again.
  halloweenTrick = false;
  // Without a level there is no board to dress.
  if (Game().level) ApplyLevelLook(Game());
}

void Seasons::RebuildMenu() {
  Game().CleanupLevel();
  Game().SetupMainMenu(true);
}

}  // namespace scoopwell
