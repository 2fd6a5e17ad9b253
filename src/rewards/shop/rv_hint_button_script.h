// The shop's offer of one solution a day for a video. It decides whether the offer stands, and
// counts down to when it will; the shop plays the video and pays.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Button;
class Text;

class RVHintButtonScript : public Component {
 public:
  // Whole days since the install. They turn at local midnight.
  static int GetCurrentDay();
  // Never on the day of the install.
  static bool IsUntakenToday();

  void Setup();
  // Marks today's solution as taken.
  void DidShowRewardedVideo();

  void OnStart() override { Setup(); }
  // The countdown stands still while the app is away.
  void OnAppPause(bool paused) override;

  Button* button = nullptr;
  Text* titleLabel = nullptr;
  Text* timeLabel = nullptr;
  // 0 while the offer stands.
  int secondsLeft = 0;

 private:
  void ShowCountdown();
  void StepTime();

  RoutineHandle stepTime_;
};

}  // namespace scoopwell
