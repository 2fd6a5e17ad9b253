// The start screen's two ways to the daily level: the daily challenge button opens the week's
// view, the daily game button plays today's level at once. Both wait outside the screen's left
// edge and slide in; a badge asks to play until today's level has been played, and once it is
// solved another shows with a countdown to the next day, which moves the daily clock on when it
// runs out.
//
// The countdown counts physics steps, so it runs only while the start screen is up.
#pragma once

#include <string_view>

#include "screens/buttons/slide_in_tab.h"

namespace scoopwell {

class Text;

class DailyButton : public SlideInTab {
 public:
  void OnStep() override;

  void Show(bool animated);
  // The badges, by today's level.
  void SetupButtons();
  void SetupCounter();
  virtual void DailyButtonTapped() = 0;

  Text* countdownLabel = nullptr;
  Node* countdownBG = nullptr;
  Node* newBadge = nullptr;
  Node* doneBadge = nullptr;
  // Physics steps since the countdown was set up, and the seconds that it has left.
  int counter = 0;
  int timeLeft = 0;

 protected:
  // Whether the start screen would leave now: not while the ball hops to a chest.
  static bool MayLeaveStartScreen();

 private:
  // The daily clock's next day has begun: one day on, today's level checked.
  void StartNextDay();

  // At the very second that the next day begins the clock does not yet move on; the set-up is
  // tried again a second later instead of at once.
  bool settingUpAgain_ = false;
  bool waitingForNextDay_ = false;
};

class DailyChallengeButtonScript : public DailyButton {
 public:
  static inline Ref<DailyChallengeButtonScript> instance;
  // Read by the start screen, which slides the button in while it is 0; nothing counts it.
  static constexpr std::string_view kTapsKey = "daily challenge taps";

  void OnCreate() override;
  // Only once the daily game has been unlocked.
  void Show(bool animated);
  void DailyButtonTapped() override;
};

class DailyMinigameButtonScript : public DailyButton {
 public:
  // Taps that started a daily level, here or from the daily challenge.
  static constexpr std::string_view kTapsKey = "daily button taps";

  void DailyButtonTapped() override;
};

}  // namespace scoopwell
