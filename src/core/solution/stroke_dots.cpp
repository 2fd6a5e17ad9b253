/*
 * Lays out dots along a stroke in two passes. Densify fills the gaps between positions with
 * closely set points and measures the length; LayOutDots then walks these points and keeps one
 * whenever it is far enough from the last kept. Both passes carry over where the dug part ends.
 */
#include "core/solution/stroke_dots.h"

#include <cmath>

namespace scoopwell {
namespace {

constexpr float kSamePlace = 0.01f;
constexpr int kPointsPerUnit = 10;
constexpr float kLeastSpacing = 2;
// Far off any board. A damaged position must not ask for millions of points.
constexpr float kFarthest = 1000;

struct DenseStroke : StrokeDots {
  float length = 0;
};

Vec2 PositionOf(const DragPos& pos) { return glm::clamp(pos.ToVector2(), -kFarthest, kFarthest); }

DenseStroke Densify(std::span<const DragPos> dragList, int fromIndex) {
  DenseStroke stroke;
  stroke.points.push_back(PositionOf(dragList.front()));
  for (int index = 0; index < std::ssize(dragList); ++index) {
    if (index == fromIndex) stroke.dug = std::ssize(stroke.points);
    const Vec2 from = stroke.points.back();
    const Vec2 to = PositionOf(dragList[index]);
    const float distance = glm::distance(from, to);
    // Measured from the last point kept, so tiny moves add up until they count. It also keeps the
    // division below away from zero.
    if (distance <= kSamePlace) continue;
    // Steps of 0.1 units: a distance of 2.5 gives points at 0.1 to 1.9, then `to` itself.
    for (int i = 1; i < static_cast<int>(distance) * kPointsPerUnit; ++i) {
      stroke.points.push_back(glm::mix(from, to, i / (kPointsPerUnit * distance)));
    }
    stroke.points.push_back(to);
    stroke.length += distance;
  }
  return stroke;
}

}  // namespace

StrokeDots LayOutDots(std::span<const DragPos> dragList, int fromIndex) {
  const DenseStroke dense = Densify(dragList, fromIndex);
  // A length of 7 leaves 1 over, so the spacing is 2.5.
  const float spacing = kLeastSpacing + std::fmod(dense.length, kLeastSpacing) / 2;
  StrokeDots dots{{dense.points.front()}, dense.dug};
  for (int i = 0; i + 1 < std::ssize(dense.points); ++i) {
    if (i == dense.dug) dots.dug = std::ssize(dots.points);
    const Vec2 point = dense.points[i];
    if (glm::distance(point, dots.points.back()) > spacing) dots.points.push_back(point);
  }
  dots.points.push_back(PositionOf(dragList.back()));
  return dots;
}

}  // namespace scoopwell
