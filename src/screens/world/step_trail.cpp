/*
 * Holds step points in the order they were added, which is also the order in which they are
 * revealed and in which the way runs through them.
 */
#include "screens/world/step_trail.h"

#include "platform/scene/node.h"
#include "screens/world/qb_curved_line_renderer.h"

namespace scoopwell {
namespace {

constexpr float kSecondsBeforeReveal = 0.1f;
constexpr float kSecondsPerStep = 0.025f;

}  // namespace

void StepTrail::Add(CurvedLinePoint& point) { points_.emplace_back(point); }

void StepTrail::SetShown(bool shown) const {
  for (CurvedLinePoint* point : points_) point->node().SetActive(shown);
}

Routine StepTrail::Reveal_CR() const {
  co_await Seconds(kSecondsBeforeReveal);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    points_[i]->node().SetActive(true);
    co_await Seconds(kSecondsPerStep);
  }
}

void StepTrail::AppendTo(std::vector<Vec3>& path) const {
  for (const CurvedLinePoint* point : points_) {
    // Marks the old end of the path: only the points added after it are still local to the step's
    // parent and need converting.
    std::size_t i = path.size();
    point->AppendTo(path);
    for (; i < path.size(); ++i) path[i] = point->node().parent()->ToWorld(path[i]);
  }
}

}  // namespace scoopwell
