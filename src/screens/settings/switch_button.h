// Shows one of the player's switches on its button: an icon, a label and a knob that slides.
#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Image;
class RectTransform;
class Text;

class SwitchButton : public Component {
 public:
  void Show(bool on, std::string text);
  // A slide that was cut short ends here.
  void OnEnable() override { Place(on_); }

  Image* icon = nullptr;
  std::string onPicture;
  std::string offPicture;
  Text* label = nullptr;
  Image* track = nullptr;
  Color onColor;
  Color offColor;
  // It goes this far to either side of the track's middle.
  RectTransform* knob = nullptr;
  float travel = 0;

 private:
  // From 0 for off to 1 for on.
  void Place(float share);
  Routine Slide_CR();

  bool on_ = false;
  float share_ = 0;
  RoutineHandle sliding_;
};

}  // namespace scoopwell
