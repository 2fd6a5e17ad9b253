/*
 * Makes the meshes from which machines are assembled, by placing basic shapes between two depths,
 * where the smaller z is the front. They are returned unshared, so that callers can append, colour
 * or move them first.
 */
#include "play/templates/machine_parts.h"

#include <algorithm>

#include "platform/render/shapes.h"
#include "play/templates/surfaces.h"

namespace scoopwell::machine_parts {

Mesh Rod(float radius, float front, float back) {
  const float length = back - front;
  // The softened edge is a quarter of the smaller measure, so that it also fits a thin disc:
  // radius 1 and length 0.3 give 0.075.
  return shapes::Cylinder(radius, length, std::min(radius, length) / 4)
      .Placed({.position = {0, 0, front + length / 2}, .euler = shapes::kFacingViewer});
}

Mesh Slab(const std::vector<Vec2>& outline, float front, float back, float bevel) {
  return shapes::Extrude(outline, back - front, bevel)
      .Placed({.position = {0, 0, (front + back) / 2}});
}

Mesh Rivet(float radius, float z) {
  return shapes::Sphere(radius, 14).Placed({.position = {0, 0, z}, .scale = {1, 1, 0.6f}});
}

std::vector<Vec2> GearOutline(int teeth, float radius, float toothHeight) {
  // With nine teeth the pitch is 40 degrees: a tooth is 13.6 wide at its tip and 24 at its foot,
  // leaving 16 to the next.
  const float pitch = 360.f / teeth;
  std::vector<Vec2> outline;
  for (int i = 0; i < teeth; ++i) {
    outline.push_back(Direction((i - 0.3f) * pitch) * (radius - toothHeight));
    outline.push_back(Direction((i - 0.17f) * pitch) * radius);
    outline.push_back(Direction((i + 0.17f) * pitch) * radius);
    outline.push_back(Direction((i + 0.3f) * pitch) * (radius - toothHeight));
  }
  return outline;
}

Mesh Plank(float thickness, float depth) {
  // Its ends have their true roundness at this length.
  constexpr float kUsualLength = 10;
  Mesh mesh = shapes::RoundedBox({kUsualLength, thickness, depth}, 0.22f * thickness)
                  .Placed({.scale = {1 / kUsualLength, 1, 1}});
  // Laid out after the squeeze, so that u spans exactly one unit.
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 point = mesh.positions[i];
    mesh.uvs[i] = {point.x, (2 * point.y + point.z) / surfaces::kTileSize};
  }
  return mesh;
}

}  // namespace scoopwell::machine_parts
