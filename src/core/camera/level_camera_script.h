// Fits the stage world's camera to a fixed width, and finds what it shows on a plane.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Camera;

class LevelCameraScript : public Component {
 public:
  // Moves the camera along its local z until `width` spans the screen. Unless forced, only when the
  // screen's shape has changed.
  void UpdateCameraAspect(bool force);

  // Where the ray through a screen position meets the plane `normal` · p + `distance` = 0, even
  // behind the camera. A ray that runs along the plane gives its own origin.
  Vec3 GetWorldPositionOnPlane(Vec2 screen, Vec3 normal, float distance) const;

  // Set by the scene.
  Ref<Camera> cam;
  float width = 8;
  // As last applied.
  float aspect = 0;
};

}  // namespace scoopwell
