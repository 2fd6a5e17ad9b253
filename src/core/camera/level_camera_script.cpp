/*
 * Keeps a camera far enough away to show a fixed width, and finds where a screen point meets a
 * plane.
 */
#include "core/camera/level_camera_script.h"

#include <cmath>
#include <limits>

#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace scoopwell {

void LevelCameraScript::UpdateCameraAspect(bool force) {
  if (std::exchange(aspect, cam->aspect()) == cam->aspect() && !force) return;
  Node& eye = cam->node();
  eye.SetLocalPosition({XY(eye.localPosition()), -cam->DistanceToShow(width / aspect)});
}

Vec3 LevelCameraScript::GetWorldPositionOnPlane(Vec2 screen, Vec3 normal, float distance) const {
  const Ray ray = cam->ScreenRay(screen);
  const float approach = glm::dot(normal, ray.direction);
  if (std::abs(approach) < 8 * std::numeric_limits<float>::denorm_min()) return ray.origin;
  // The plane holds the points where dot(normal, p) + distance is 0. For normal (0, 0, 1),
  // distance 5 and a ray from z = -20 straight along +z, this gives (20 - 5) / 1 = 15, which lands
  // on z = -5.
  return ray.At((-glm::dot(normal, ray.origin) - distance) / approach);
}

}  // namespace scoopwell
