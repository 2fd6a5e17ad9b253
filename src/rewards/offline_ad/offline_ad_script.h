// The house advert, which stands in for an interstitial that the advertising kit does not have. It
// can be closed after a countdown; its OK button opens the promoted store page at any time.
#pragma once

#include <functional>

#include "screens/view_script.h"

namespace scoopwell {

class Button;
class Text;

class OfflineAdScript : public ViewScript {
 public:
  static inline Ref<OfflineAdScript> instance;

  void OnCreate() override;

  using ViewScript::Show;
  // `onComplete` follows either button, but not a plain `Hide`.
  void Show(std::function<void()> onComplete);

  void CloseButtonTapped();
  void OKButtonTapped();

  Button* closeButton = nullptr;
  Text* timerText = nullptr;

 private:
  Routine Countdown(int seconds);

  std::function<void()> onComplete_;
  RoutineHandle countdown_;
};

}  // namespace scoopwell
