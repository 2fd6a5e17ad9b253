/*
 * Converts between world, viewport and screen points, using the node's place and rotation and the
 * vertical field of view. The screen versions only scale the viewport ones by the screen's size in
 * pixels.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/device.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// The width and height that a camera sees 1 unit in front of it.
Vec2 ViewSize(const Camera& camera) {
  // At 90 degrees and an aspect of 2 this is 4 by 2.
  return Vec2(camera.aspect(), 1) * 2.f * std::tan(ToRadians(camera.fieldOfView / 2));
}

}  // namespace

Camera* Camera::main() {
  Camera* best = nullptr;
  ForEach([&](Camera& camera) {
    if (!camera.isMain || !camera.alive()) return;
    // Among equals, the first one found stays.
    if (!best || (camera.running() && !best->running())) best = &camera;
  });
  return best;
}

float Camera::aspect() const { return Device::Get().screenAspect(); }

Mat4 Camera::viewProjection() const {
  // The conjugate of a unit quaternion is its inverse. Points are shifted by the camera's position
  // first, then turned.
  const Mat4 turn = glm::mat4_cast(glm::conjugate(node().rotation()));
  return glm::perspectiveLH_NO(ToRadians(fieldOfView), aspect(), nearClip, farClip) *
         glm::translate(turn, -node().position());
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 seen = glm::conjugate(node().rotation()) * (world - node().position());
  // A point level with the camera has no projection, and dividing would give infinities.
  if (seen.z == 0) return {};
  return {XY(seen) / seen.z / ViewSize(*this) + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  return WorldToViewport(world) * Vec3(Device::Get().screenSize, 1);
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  // Undoes `WorldToViewport`: (0.5, 0.5, 10) is the point 10 units straight ahead.
  const Vec3 seen = Vec3((XY(viewport) - 0.5f) * ViewSize(*this), 1) * viewport.z;
  return node().position() + node().rotation() * seen;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  return ViewportToWorld(screen / Vec3(Device::Get().screenSize, 1));
}

Ray Camera::ScreenRay(Vec2 screen) const {
  const Vec2 offset = (screen / Device::Get().screenSize - 0.5f) * ViewSize(*this);
  return {node().position(), node().rotation() * glm::normalize(Vec3(offset, 1))};
}

}  // namespace scoopwell
