/*
 * Knots a round net row by row, hanging each knot by two threads from the row above, and leaves
 * the finished cloth to a NetRenderer on the same node.
 */
#include "play/templates/nets.h"

#include "platform/physics/cloth.h"
#include "platform/scene/node.h"
#include "play/cups/net_renderer.h"

namespace scoopwell {
namespace {

constexpr int kKnotsInARow = 12;
constexpr float kCordRadius = 0.075f;

}  // namespace

Cloth& AddNet(Node& parent, const std::vector<Vec2>& profile, Vec3 (*bend)(Vec3)) {
  Node& node = parent.AddChild("Net");
  Cloth& cloth = node.Add<Cloth>();
  for (int row = 0; row < std::ssize(profile); ++row) {
    for (int column = 0; column < kKnotsInARow; ++column) {
      // Each row is turned half a mesh further, so a knot hangs between two of the row above.
      const Vec2 out = Direction(360 * (column + row / 2.f) / kKnotsInARow) * profile[row].x;
      const Vec3 position(out.x, profile[row].y, out.y);
      const int knot = cloth.AddKnot(bend ? bend(position) : position, row == 0);
      if (row == 0) continue;
      // Knots are taken to be numbered from 0 in the order they are added. For row 2, column 11,
      // the knot is 35 and above is 12, so its threads go to 23 and, wrapping round, to 12.
      const int above = (row - 1) * kKnotsInARow;
      cloth.AddThread(above + column, knot);
      cloth.AddThread(above + (column + 1) % kKnotsInARow, knot);
    }
  }
  static const MaterialPtr kCord =
      Share(Material{.color = Color::Hex(0xFFFBF0), .emission = Color::Hex(0x77726A)});
  node.Add<NetRenderer>(cloth, kCordRadius, kCord);
  return cloth;
}

}  // namespace scoopwell
