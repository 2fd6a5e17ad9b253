// A pair of eyes that only blink, for a ball with no face.
#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace scoopwell {

class SpriteRenderer;

class EyeScript : public Component {
 public:
  // Shuts the eyes for a moment.
  void Bounce();

  void OnStart() override;

  // The eye through one blink, the open eye first.
  std::vector<Picture> frames;
  SpriteRenderer* leftEye = nullptr;
  SpriteRenderer* rightEye = nullptr;

 private:
  // Holds `frame` for `pause` seconds, finishes that blink, and blinks on for ever.
  Routine Blink(int frame, float pause);
  void Show(int frame);

  RoutineHandle blinking_;
};

}  // namespace scoopwell
