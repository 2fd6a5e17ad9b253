/*
 * Builds the small meshes that skins add to a ball. Most pieces are made upright at the top of the
 * ball, with their root sunk below its surface at 0.5, and then turned about its centre to their
 * angle. Join merges the finished pieces into one shared mesh.
 */
#include "play/templates/ball_trimmings.h"

#include "platform/render/shapes.h"

namespace scoopwell::trimmings {
namespace {

// Negated because a positive turn about z runs anticlockwise: a piece at (0, 0.5) with angle 90
// ends at (0.5, 0).
Mesh Turned(const Mesh& piece, float angle) { return piece.Placed({.euler = {0, 0, -angle}}); }

Mesh Egg(Vec3 position, Vec3 size, Color color) {
  return shapes::Sphere(0.5f, 14).Placed({.position = position, .scale = size, .color = color});
}

}  // namespace

MeshPtr Join(std::initializer_list<Mesh> pieces) {
  Mesh whole;
  for (const Mesh& piece : pieces) whole.Append(piece);
  return Share(std::move(whole));
}

// A half turn about the vertical, not a mirror image, so front and back change places as well.
Mesh Pair(const Mesh& piece) {
  Mesh pair = piece;
  return pair.Append(piece, {.euler = {0, 180, 0}});
}

Mesh Lump(float angle, Vec3 size, Color color, float reach) {
  return Turned(Egg({0, reach, 0}, size, color), angle);
}

Mesh Lumps(float from, float to, int count, Vec3 size, Color color, float reach) {
  Mesh row;
  for (int i = 0; i < count; ++i) {
    // Both ends get a lump, so count must be at least 2: 128 to 232 with 5 gives steps of 26.
    row.Append(Lump(from + (to - from) * i / (count - 1), size, color, reach));
  }
  return row;
}

Mesh Point(float angle, float width, float reach, Color color) {
  constexpr float kRoot = 0.38f;
  // With a reach of 0.74 the cone spans 0.38 to 0.74. Its root stays hidden in the ball up to a
  // width of about 0.65.
  const Mesh cone =
      shapes::Cone(width / 2, reach - kRoot, 14)
          .Placed({.position = {0, (reach + kRoot) / 2, 0}, .scale = {1, 1, 0.6f}, .color = color});
  return Turned(cone, angle);
}

// Narrower than the ear but deeper, so that it shows through the ear's front.
Mesh EarLining(float angle, float reach, Color color) {
  return Point(angle, 0.28f, reach, color).Placed({.scale = {1, 1, 2.6f}});
}

Mesh Fin(float angle, Color color) {
  const Mesh fan = shapes::Extrude(
      {{-0.08f, 0.44f}, {0.08f, 0.44f}, {0.19f, 0.67f}, {0, 0.63f}, {-0.19f, 0.67f}}, 0.08f);
  return Turned(fan.Placed({.color = color}), angle);
}

Mesh Stalk(float radius, Color color, float foot) {
  return shapes::Tube({{0, foot, 0}, {0.01f, foot + 0.08f, 0}, {0.04f, foot + 0.15f, 0}}, radius)
      .Placed({.color = color});
}

Mesh Leaf(float angle, float foot) {
  // Turned while its base is still at the origin, so the angle tilts the leaf but its foot stays
  // above the centre.
  return Turned(Egg({0, 0.17f, 0}, {0.16f, 0.34f, 0.08f}, kLeafGreen), angle)
      .Placed({.position = {0, foot, -0.06f}});
}

Mesh Calyx(float length) {
  const Mesh leaf = Egg({}, {0.14f, 0.08f, length}, kLeafGreen);
  Mesh star;
  for (int i = 0; i < 5; ++i) {
    // Lifted first and tilted in a second step, so that the leaf swings around the ball's centre
    // and stays on its surface.
    star.Append(leaf.Placed({.position = {0, 0.5f, 0}}).Placed({.euler = {-24, 0, 0}}),
                {.euler = {0, 72.f * i, 0}});
  }
  return star;
}

Mesh TopHat() {
  Mesh hat;
  hat.Append(shapes::Cylinder(0.33f, 0.05f, 0.02f), {.position = {0, 0.44f, 0}, .color = kSoot});
  hat.Append(shapes::Cylinder(0.21f, 0.26f, 0.02f), {.position = {0, 0.57f, 0}, .color = kSoot});
  // The band is 0.01 wider than the crown, or their sides would coincide and flicker.
  return hat.Append(shapes::Cylinder(0.22f, 0.07f),
                    {.position = {0, 0.5f, 0}, .color = Color::Hex(0xE8453C)});
}

}  // namespace scoopwell::trimmings
