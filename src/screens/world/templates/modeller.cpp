/*
 * Turns simple solids into one mesh for a model and another for its shadows. The shape methods
 * choose a mesh and hand it to Add, which places it, stands it on the current spot and appends it
 * to the solids. Pieces that are large enough also have their points slid along the sunlight to
 * the ground, where the hull of these becomes a flat shadow. Puddles go straight to the solids and
 * cast none. MoveTo holds for everything added until it is called again.
 */
#include "screens/world/templates/modeller.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shapes.h"

namespace scoopwell {
namespace {

constexpr float kShadowLift = 0.01f;
constexpr float kLayerLift = 0.02f;
constexpr float kSmallestShadow = 0.25f;
constexpr int kFewestRoundSides = 8;

// Clockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
  std::vector<Vec2> hull;
  for (int half = 0; half < 2; ++half) {
    const std::size_t first = hull.size();
    for (const Vec2& point : points) {
      // Each half may only drop points of its own, so the second pass can't eat into the first.
      while (hull.size() >= first + 2) {
        const Vec2 a = hull.back() - hull[hull.size() - 2], b = point - hull.back();
        // A clearly negative cross product is a turn to the right, which keeps the corner: (1, 0)
        // then (0, -1) gives -1. A left turn, a straight line or a repeated point gives about 0 or
        // more, and the middle point goes.
        if (a.x * b.y - a.y * b.x < -1e-4f) break;
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of one half is the first of the other.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

void AddShadow(Mesh& shadows, const Mesh& solid) {
  const Vec3 light = FromEuler(kWorldSun) * Vec3(0, 0, 1);
  std::vector<Vec2> fallen;
  for (const Vec3& p : solid.positions) {
    // Follows the light down to z = 0. With light (0.5, 0, 1), a point 2 above the origin lands at
    // (1, 0). Points already under the ground stay where they are.
    fallen.push_back(XY(p - light * std::min(p.z, 0.f) / light.z));
  }
  const int first = static_cast<int>(shadows.positions.size());
  for (const Vec2& corner : ConvexHull(std::move(fallen))) {
    const int index = shadows.AddVertex({corner, -kShadowLift}, {0, 0, -1}, corner);
    // A fan around the first corner: five corners make three triangles. The count starts at
    // `first`, as the mesh may hold other shadows.
    if (index >= first + 2) shadows.AddTriangle(first, index - 1, index);
  }
}

Vec3 CenterAbove(Vec3 base, float height, Vec3 euler) {
  return base + FromEuler(euler) * Vec3(0, height / 2, 0);
}

}  // namespace

void Modeller::MoveTo(Vec2 spot, float degrees, float size) {
  spot_ = spot;
  degrees_ = degrees;
  size_ = size;
}

Mesh Modeller::Stood(const Mesh& piece, const MeshPlacement& placement) const {
  // The piece is turned and scaled about the origin before it moves to the spot, so the size
  // doesn't shift the spot itself.
  return piece.Placed(placement)
      .Placed({.euler = {0, degrees_, 0}, .scale = Vec3(size_)})
      .Placed({.position = {spot_, 0}, .euler = shapes::kFacingViewer});
}

void Modeller::Add(const Mesh& piece, const MeshPlacement& placement) {
  const Mesh solid = Stood(piece, placement);
  solids.Append(solid);
  if (glm::length(solid.bounds().size()) > 2 * kSmallestShadow) AddShadow(shadows, solid);
}

void Modeller::Ball(Vec3 center, Vec3 radii, Color color) {
  // Triangles are what a landscape costs, so small balls get few.
  static const Mesh kSmall = shapes::Sphere(1, 6), kMiddling = shapes::Sphere(1, 10),
                    kLarge = shapes::Sphere(1, 14);
  // Includes the model's scale, so a ball shrunk by MoveTo also gets fewer triangles.
  const float size = std::max({radii.x, radii.y, radii.z}) * size_;
  Add(size < 0.33f ? kSmall : size < 1.2f ? kMiddling : kLarge, {center, {}, radii, color});
}

void Modeller::Rock(Vec3 center, Vec3 radii, Color color) {
  static const Mesh kRock = shapes::Sphere(1, 6).Facet();
  const Vec3 euler{Random(-25, 25), Random(0, 360), Random(-25, 25)};
  // Turned before it is stretched, so the radii still run along the model's axes.
  Add(kRock.Placed({.euler = euler}), {center, {}, radii, color});
}

void Modeller::Box(Vec3 base, Vec3 size, Color color, Vec3 euler) {
  Add(shapes::Box(size), {CenterAbove(base, size.y, euler), euler, Vec3(1), color});
}

void Modeller::Taper(Vec3 base, Vec2 radii, float height, Color color, int sides, Vec3 euler) {
  // The profile closes the top but leaves the underside open.
  Mesh mesh = shapes::Lathe({{radii.x, 0}, {radii.y, height}, {0, height}}, sides);
  if (sides < kFewestRoundSides) mesh.Facet();
  Add(mesh, {base, euler, Vec3(1), color});
}

void Modeller::Stick(Vec3 from, Vec3 to, float radius, Color color) {
  const Vec3 way = to - from;
  const float length = glm::length(way);
  // First the tilt from upright, then the heading: a stick along x gets 90 and 90. The ends must
  // differ, or the length to divide by is 0.
  const Vec3 euler{ToDegrees(std::acos(way.y / length)), ToDegrees(std::atan2(way.x, way.z)), 0};
  Add(shapes::Lathe({{0, 0}, {radius, 0}, {radius, length}, {0, length}}, radius < 0.2f ? 5 : 10),
      {from, euler, Vec3(1), color});
}

void Modeller::Eyes(Vec3 middle, float apart, float radius) {
  for (const float side : {-0.5f, 0.5f}) {
    Ball(middle + Vec3(side * apart, 0, 0), radius, Color::Hex(0x2A1C18));
  }
}

void Modeller::Puddle(Vec2 center, Vec2 radii, Color color, int layer) {
  std::vector<Vec2> outline = shapes::Circle(1, 24);
  for (Vec2& point : outline) {
    const float angle = std::atan2(point.y, point.x);
    // The same wobble for all that lie at one spot, so that they nest.
    point *= 1 + 0.07f * std::sin(3 * angle + spot_.x) + 0.05f * std::sin(2 * angle + spot_.y);
  }
  solids.Append(
      Stood(shapes::Polygon(outline),
            {{center.x, kLayerLift * (layer + 1), center.y}, {90, 0, 0}, {radii, 1}, color}));
}

Color Modeller::OneOf(const std::vector<Color>& colors) {
  return colors[random_.Range(0, static_cast<int>(colors.size()))];
}

}  // namespace scoopwell
