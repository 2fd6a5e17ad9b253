// The backdrop: a sky that fills the play camera's view, with the theme's scenery in it. It hangs
// under the camera, so it stays still when the board scrolls.
#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class GradientSprite : public Component {
 public:
  static inline Ref<GradientSprite> instance;

  void OnCreate() override { instance = this; }
  void OnLateFrame() override;

  // `scenery` is a theme's `illPath`; a name without a picture leaves the sky empty.
  void UpdateGradient(Color top, Color bottom, const std::string& scenery);

 private:
  void Fit();

  std::string scenery_;
  Vec2 fittedScreen_;
};

}  // namespace scoopwell
