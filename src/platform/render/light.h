// A light that shines along its node's z axis. A camera uses the first running light of each kind
// on a layer that it sees; with no sun, it uses a warm one from the upper left.
#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Light : public Component, public Roster<Light> {
 public:
  enum class Kind {
    Directional,  // The sun, with the soft light of the sky that keeps shade from being black.
    Spot          // A pool that brightens what lies in its cone, fading out towards the rim.
  };

  // The Euler angles of a sun at the viewer's upper left.
  static inline const Vec3 kFromUpperLeft{36, 28, 0};

  explicit Light(Kind kind = Kind::Directional) : kind(kind) {}

  Kind kind;
  Color color = Color::Hex(0xFEFBE2);
  // At 1, a sun from the upper left shows what faces the viewer in about its own colour, and a spot
  // adds a fifth.
  float intensity = 1;
  // Directional only. Shadows show at `Quality::High`.
  Color ambient = Color::Hex(0x858594);
  bool castsShadows = false;
  // Spot only: the cone's full width, in degrees.
  float spotAngle = 60;
};

}  // namespace scoopwell
