/*
 * Makes the cups' meshes out of spun profiles, rings and tubes. A cup is first modelled as if its
 * rim were level, and its finished mesh then goes through DipFront, which bends the whole front
 * down at once. Pieces made separately, such as the lip of the party cup, need the same bend to go
 * on fitting. The viewer is on the side of negative z. Calls to BeginPart split a mesh where the
 * colour may change, so their place among the Append calls matters.
 */
#include "play/templates/cup_meshes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shapes.h"

namespace scoopwell::cup_meshes {
namespace {

// DipFront leaves everything at or below this height where it is, so the cups keep a level foot.
constexpr float kFoot = -2.15f;
// How far the front of a rim at kRim sinks.
constexpr float kDip = 1.15f;
constexpr int kSegments = 40;
constexpr Color kInside = kWhite.Shaded(0.55f);

Mesh Dipped(Mesh mesh) {
  for (Vec3& position : mesh.positions) position = DipFront(position);
  return mesh;
}

Mesh Spun(const std::vector<Vec2>& profile) { return shapes::Lathe(profile, kSegments); }

// A ring whose cord is centred on (radius, y).
Mesh Ring(Vec2 at, float thickness) {
  return shapes::Torus(at.x, thickness, kSegments).Placed({.position = {0, at.y, 0}});
}

// The cord's centre lies its own thickness below the top: for kRim and 0.3 it is at 1.2, and the
// cord reaches up to 1.5.
Mesh Rim(Vec2 top, float thickness) { return Ring(top - Vec2(0, thickness), thickness); }

Mesh Lining() {
  // The profile runs from the rim down to the axis, the opposite way to the outer walls, so that
  // the surface faces into the cup.
  return Spun({{2.65f, 1.25f}, {2.25f, 0.7f}, {2.05f, -0.5f}, {1.5f, -1.3f}, {0, -1.5f}})
      .Placed({.color = kInside});
}

}  // namespace

Vec3 DipFront(Vec3 point) {
  // Zero for the whole back half, and 1 at the front of a rim of radius 2.75. It is not capped, so
  // the wider bowl dips a little further.
  const float front = std::max(-point.z, 0.f) / kRim.x;
  // The power of 1.5 makes the dip start gently at the sides. At rim height, a point halfway to
  // the front sinks by 1.15 * 0.35 = 0.41, and the front itself by 1.15, from 1.5 to 0.35.
  point.y -= kDip * front * std::sqrt(front) * Clamp01((point.y - kFoot) / (kRim.y - kFoot));
  return point;
}

Mesh Pail() {
  Mesh mesh = Spun({{0, kFoot}, {1.95f, kFoot}, {2.15f, -1.9f}, {2.4f, -0.3f}, {2.7f, 1.2f}});
  mesh.Append(Lining()).BeginPart().Append(Rim(kRim, 0.3f)).Append(Ring({2.05f, -1.95f}, 0.24f));
  // The handle has fallen to the back.
  std::vector<Vec3> handle;
  // The arc's height is used as depth, and 0.6 of it as height. The handle leaves the knobs at 0.4
  // and is 2.17 high at the back, where the dip does not reach it.
  for (Vec2 p : shapes::Arc({}, 2.95f, 0, 180, 18))
    handle.emplace_back(p.x, 0.4f + 0.6f * p.y, p.y);
  mesh.Append(shapes::Tube(handle, 0.13f));
  for (float side : {-1.f, 1.f}) {
    mesh.Append(shapes::Sphere(0.42f, 14), {.position = {side * 2.72f, 0.35f, 0}});
  }
  return Dipped(mesh);
}

Mesh PailBadge() {
  // The badge is not dipped, so its position and tilt are set by hand to lie on the front of the
  // dipped pail. Changes to the pail's profile or to kDip have to be followed here.
  return shapes::Extrude(shapes::RoundCorners(shapes::Star(5, 0.72f, 0.36f), 0.14f), 0.3f, 0.06f)
      .Placed({.position = {0, -1.1f, -2.36f}, .euler = {-13, 0, 0}});
}

Mesh PartyCup() {
  Mesh mesh = Spun({{0, kFoot},
                    {1.5f, kFoot},
                    {1.62f, -2},
                    {1.8f, -1.3f},
                    {1.92f, -1.28f},
                    {2.1f, -0.6f},
                    {2.36f, 0.4f},
                    {2.48f, 0.42f},
                    {2.72f, 1.3f}});
  mesh.Append(Spun({{2.62f, 1.3f}, {2.25f, 0.4f}, {1.6f, -1.3f}, {0, -1.5f}}), {.color = kInside});
  mesh.BeginPart();
  for (Vec2 ridge : {Vec2(2.05f, -0.7f), Vec2(2.16f, -0.3f), Vec2(2.27f, 0.1f)}) {
    mesh.Append(Ring(ridge, 0.12f));
  }
  return Dipped(mesh);
}

Mesh PartyCupLip() { return Dipped(Rim(kRim, 0.2f)); }

Mesh SlimeBowl() {
  const Vec2 center(0, 0.85f);
  const float radius = 3.05f;
  Mesh mesh = Spun(shapes::Arc(center, radius, -90, 4, 10)).Placed({.color = kWhite.Shaded(0.8f)});
  std::vector<Vec2> inside = shapes::Arc(center, radius - 0.25f, -90, 4, 10);
  // Turned round to run from rim to axis, as in Lining, so that it faces inwards.
  std::ranges::reverse(inside);
  mesh.Append(Spun(inside), {.color = kInside});

  // Slime wells over the rim and runs down the front.
  mesh.BeginPart().Append(Rim(kBowlRim - Vec2(0.15f, 0), 0.36f));
  struct Drip {
    // The longitude is in degrees from the front, positive to the right. The length is in degrees
    // too, measured down the bowl's curve.
    float longitude, length, thickness;
  };
  for (auto [longitude, length, thickness] :
       {Drip{-72, 26, 0.27f}, Drip{-46, 16, 0.3f}, Drip{-22, 42, 0.3f}, Drip{4, 24, 0.34f},
        Drip{30, 36, 0.28f}, Drip{58, 20, 0.32f}, Drip{82, 32, 0.25f}}) {
    const Vec2 out = Direction(longitude - 90);
    std::vector<Vec3> path;
    // Each drip starts level with the bowl's centre, at 0.85 and so inside the rim's cord, and
    // follows the wall. One of length 42 ends at 0.85 - 3.05 * sin 42 = -1.19, before the dip.
    for (Vec2 p : shapes::Arc(center, radius, 0, -length, 5)) {
      path.emplace_back(out.x * p.x, p.y, out.y * p.x);
    }
    mesh.Append(shapes::Tube(path, thickness))
        .Append(shapes::Sphere(thickness * 1.3f, 12), {.position = path.back()});
  }
  return Dipped(mesh);
}

Mesh RingOnStand() {
  // The base lies below or just above kFoot, so the dip hardly touches it.
  Mesh mesh = Spun({{0, -2.3f}, {1.7f, -2.3f}, {1.8f, -1.9f}, {1.65f, -1.65f}, {0, -1.6f}});
  for (float side : {-1.f, 1.f}) {
    mesh.Append(shapes::Tube({{side * 1.4f, -1.8f, 0},
                              {side * 2.15f, -0.95f, 0},
                              {side * 2.6f, 0.1f, 0},
                              {side * 2.75f, 1.1f, 0}},
                             0.24f));
  }
  return Dipped(mesh.BeginPart().Append(Rim(kRim, 0.32f)));
}

Mesh RingOnBoard() {
  // The board stands behind the axis, so of the two parts only the ring is bent.
  Mesh mesh = shapes::Extrude(shapes::RoundedRectangle({5.8f, 4.4f}, 1.3f), 0.4f, 0.12f)
                  .Placed({.position = {0, 1.1f, 3.1f}, .color = kWhite.Shaded(0.75f)});
  return Dipped(mesh.BeginPart().Append(Rim(kRim, 0.3f)));
}

Mesh BoardMarks(Vec2 size) {
  std::vector<Vec3> path;
  for (Vec2 p : shapes::RoundedRectangle(size, 0.2f * size.y)) path.emplace_back(p, 0);
  // The first point is repeated to close the outline, as a tube has two ends.
  path.push_back(path.front());
  return shapes::Tube(path, 0.12f, 6);
}

}  // namespace scoopwell::cup_meshes
