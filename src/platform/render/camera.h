// A perspective view along its node's z axis that fills the screen. Needs `Device`.
//
// Screen points are pixels and viewport points 0..1, both from the lower left; their z is the
// distance in front of the camera, in world units.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace scoopwell {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component, public Roster<Camera> {
 public:
  // The camera marked `isMain`, a running one before any other. Null when there is none.
  static Camera* main();

  float aspect() const;
  Mat4 viewProjection() const;
  // How far away the view is that many units high.
  float DistanceToShow(float height) const {
    return height / 2 / std::tan(ToRadians(fieldOfView / 2));
  }
  bool Sees(int layer) const { return layerMask >> layer & 1; }

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Ray ScreenRay(Vec2 screen) const;

  bool isMain = false;
  // From the bottom of the screen to the top, in degrees.
  float fieldOfView = 60;
  float nearClip = 1;
  float farClip = 1000;
  // Bit n shows the nodes on layer n.
  std::uint32_t layerMask = ~0u;
  // Without one, what earlier cameras drew stays behind this one's picture.
  std::optional<Color> background = kBlack;
  // Cameras draw from the lowest depth to the highest.
  int depth = 0;
};

}  // namespace scoopwell
