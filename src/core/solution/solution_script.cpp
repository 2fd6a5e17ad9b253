/*
 * Draws what is left of a stroke, either as evenly laid dots or as a thinned line. Both drawings
 * start in BeginDrawing, which ends the call when the index is unchanged and otherwise clears the
 * old drawing before the new start shows. AddDot collects the dots in `objects`; CleanUp destroys
 * them and forgets the index, so that the same index can be drawn again.
 */
#include "core/solution/solution_script.h"

#include <algorithm>

#include "core/math/qb_math.h"
#include "core/solution/stroke_dots.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// Just in front of the sand.
constexpr float kMarkerDepth = -0.7f;
constexpr float kLineDepth = -1;
constexpr float kLeastDotDistance = 1;

constexpr float kPlainDepth = -0.5f;
constexpr float kPlainSpacing = 1.2f;
constexpr int kPlainPointsPerDot = 3;

}  // namespace

void SolutionScript::UpdateArrow1(std::span<const DragPos> dragList, int fromIndex) {
  if (!BeginDrawing(dragList, fromIndex, kMarkerDepth)) return;
  for (const DragPos& pos : dragList.subspan(fromIndex)) {
    line->points.emplace_back(pos.ToVector2(), kLineDepth);
  }

  const StrokeDots dots = LayOutDots(dragList, fromIndex);
  const Vec2 end = dots.points.back();
  Vec2 lastPlaced;
  // The arrowhead takes its direction from the last dot that is not under it.
  Vec2 beforeEnd;
  for (int i = 0; i < std::ssize(dots.points); ++i) {
    const Vec2 point = dots.points[i];
    if (glm::distance(point, lastPlaced) <= kLeastDotDistance) continue;
    if (objects.empty() || glm::distance(point, end) > kLeastDotDistance) beforeEnd = point;
    // Dots on the dug part are made too, but hidden: with `dug` at 3, points 0 to 2 don't show.
    AddDot({point, kMarkerDepth}).SetActive(i >= dots.dug);
    lastPlaced = point;
  }
  // LayOutDots gives at least the two ends, so a count of 2 means that no dot fitted between them,
  // and the stroke gets no arrowhead.
  if (dots.points.size() > 2 && !objects.empty()) ShowEnd({end, kMarkerDepth}, beforeEnd);
}

void SolutionScript::UpdateArrow2(std::span<const DragPos> dragList, int fromIndex) {
  if (!BeginDrawing(dragList, fromIndex, kPlainDepth)) return;
  // Thinned from the end, so that the points stay put while the start is dug away.
  std::vector<Vec3>& points = line->points;
  // Positions at x = 0, 1, 2 and 3 leave 3 and 1: 2 is too close to 3, and 0 too close to 1.
  for (auto index = std::ssize(dragList) - 1; index >= fromIndex; --index) {
    const Vec3 point{dragList[index].ToVector2(), kPlainDepth};
    if (!points.empty() && glm::distance(point, points.back()) <= kPlainSpacing) continue;
    if (points.size() % kPlainPointsPerDot == 0) AddDot(point);
    points.push_back(point);
  }
  // Must come before the reversal, while points[0] is still the stroke's end and points[1] its
  // neighbour.
  if (points.size() > 1) ShowEnd(points[0], XY(points[1]));
  std::ranges::reverse(points);
  std::ranges::reverse(objects);
}

void SolutionScript::CleanUp(bool reset) {
  for (Node* part : {&line->node(), startTRN, endTRN}) part->SetActive(false);
  for (Node* object : std::exchange(objects, {})) object->Destroy();
  lastDragIndex = kNothingDrawn;
  if (reset) line->points.clear();
}

// False when there is nothing new to draw. Otherwise the start shows, and an empty line.
bool SolutionScript::BeginDrawing(std::span<const DragPos> dragList, int fromIndex, float depth) {
  if (fromIndex == lastDragIndex) return false;
  CleanUp(false);
  // Must follow CleanUp, which resets it. An index out of range is kept too, so a repeated call
  // with it stops at the first check.
  lastDragIndex = fromIndex;
  if (fromIndex < 0 || fromIndex >= std::ssize(dragList)) return false;
  line->points.clear();
  line->node().SetActive(true);
  startTRN->SetPosition({dragList[fromIndex].ToVector2(), depth});
  startTRN->SetActive(true);
  return true;
}

Node& SolutionScript::AddDot(Vec3 position) {
  Node& dot = node().AddChild("Dot", dotPrefab);
  dot.SetPosition(position);
  objects.emplace_back(dot);
  return dot;
}

void SolutionScript::ShowEnd(Vec3 position, Vec2 comingFrom) {
  const Vec2 way = XY(position) - comingFrom;
  endTRN->SetPosition(position);
  endTRN->SetAngle(QBMath::GetAngle(way.x, way.y));
  endTRN->SetActive(true);
}

}  // namespace scoopwell
