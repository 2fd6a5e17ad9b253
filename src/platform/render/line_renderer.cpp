/*
 * Builds camera-facing strips of triangles from a list of world points, anew at each submission.
 * Lines and trails differ just in how they gather their points; both hand them to `SubmitThrough`,
 * which drops repeats, measures the way and lays pairs of vertices across it. A trail collects its
 * points in `OnLateFrame` and reads them when it is submitted.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/time.h"
#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr int kEndSteps = 4;
// A sharp bend widens the ribbon by no more than this.
constexpr float kLongestMitre = 2;

}  // namespace

void Ribbon::SubmitThrough(std::vector<Vec3> points, DrawList& list) {
  // Points count as one when their difference yields no direction, since a stretch between them
  // could not be oriented.
  const auto same = [](Vec3 a, Vec3 b) { return Normalized(a - b) == Vec3(); };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  const int last = static_cast<int>(points.size()) - 1;
  if (last < 1 || !material) return;
  const bool closed = last > 2 && same(points[0], points[last]);
  const auto directionOf = [&](int stretch) {
    // A closed line wraps, so stretch -1 is the last one and the seam gets a proper mitre. An open
    // one repeats its end stretch.
    stretch = closed ? (stretch + last) % last : std::clamp(stretch, 0, last - 1);
    return Normalized(points[stretch + 1] - points[stretch]);
  };
  std::vector<float> distances{0};
  for (int i = 0; i < last; ++i) {
    distances.push_back(distances.back() + glm::distance(points[i], points[i + 1]));
  }

  mesh_.Clear();
  const int endSteps = roundEnds && !closed ? kEndSteps : 0;
  for (int i = 0; i <= last; ++i) {
    const float share = distances[i] / distances.back();
    const float radius = std::lerp(startWidth, endWidth, share) / 2;
    const Vec3 along = Normalized(directionOf(i - 1) + directionOf(i));
    // Keeps the width even through a bend: a right-angled turn gives 1 / cos 45°, about 1.41.
    const float mitre = 1 / std::max(glm::dot(along, directionOf(i)), 1 / kLongestMitre);
    const Vec3 left = Normalized(glm::cross(list.forward, along)) * mitre;

    // A round end is a few more rungs, ever shorter.
    for (int step = i == 0 ? -endSteps : 0; step <= (i == last ? endSteps : 0); ++step) {
      const Vec2 lean = Direction(90.f * step / kEndSteps) * radius;
      for (const float side : {-1.f, 1.f}) {
        mesh_.AddVertex(points[i] + along * lean.y + left * lean.x * side, -list.forward,
                        {share, 0.5f + side / 2});
        mesh_.colors.push_back(Mix(startColor, endColor, share));
      }
      const int end = static_cast<int>(mesh_.positions.size());
      // The first rung has nothing to join. The last two indices are swapped so that the corners
      // go round the quad.
      if (end > 2) mesh_.AddQuad(end - 4, end - 3, end - 1, end - 2);
    }
  }
  list.Add(mesh_, *material);
}

void LineRenderer::Submit(DrawList& list) {
  std::vector<Vec3> way;
  for (const Vec3& point : points) way.push_back(inWorldSpace ? point : node().ToWorld(point));
  // Repeating the first point is what lets `SubmitThrough` see a closed line.
  if (loop && !way.empty()) way.push_back(way.front());
  SubmitThrough(std::move(way), list);
}

void TrailRenderer::OnLateFrame() {
  const float now = Time::Get().now();
  while (!marks_.empty() && now - marks_.back().time > time) marks_.pop_back();
  const Vec3 here = node().position();
  if (marks_.empty() || glm::distance(here, marks_.front().position) >= spacing) {
    marks_.push_front({here, now});
  }
}

void TrailRenderer::Submit(DrawList& list) {
  // Starting at the node itself closes the gap of up to `spacing` to the newest mark.
  std::vector<Vec3> way{node().position()};
  for (const Mark& mark : marks_) way.push_back(mark.position);
  // A body is drawn a little behind where it is, and so behind its newest mark.
  if (way.size() > 2 && glm::dot(way[1] - way[0], way[1] - way[2]) > 0) way.erase(way.begin() + 1);
  SubmitThrough(std::move(way), list);
}

}  // namespace scoopwell
