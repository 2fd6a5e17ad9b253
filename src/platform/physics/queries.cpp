// The casts and overlaps of `Physics`.
#include <algorithm>
#include <array>

#include "platform/physics/physics.h"
#include "platform/physics/sim/shape.h"
#include "platform/physics/sim/world.h"

namespace scoopwell {
namespace {

using sim::IsUsable;

// Further than anything that is simulated, so "no limit" can be given as infinity.
constexpr float kLongestCast = 1e6f;

// The point, circle or box that a query asks with.
class Probe {
 public:
  // A negative radius counts as 0. The order of the arguments matters: this way round a NaN comes
  // back as NaN and `usable` refuses it, while swapped it would turn into 0.
  Probe(Vec2 center, float radius) : points_{center}, count_(1), radius_(std::max(radius, 0.f)) {}
  Probe(Vec2 center, Vec2 size, float angle) : count_(4) {
    const sim::Frame frame{center, Direction(angle)};
    const Vec2 half = size / 2.f;
    // The corners go round the box in order. A size of (2, 1) at angle 0 around the origin gives
    // (-1, -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5).
    points_ = {frame.ToWorld(-half), frame.ToWorld({half.x, -half.y}), frame.ToWorld(half),
               frame.ToWorld({-half.x, half.y})};
  }

  bool usable() const {
    return IsUsable(radius_) && std::ranges::all_of(points_, [](Vec2 p) { return IsUsable(p); });
  }
  sim::Region region() const { return {{points_.data(), count_}, radius_}; }

  // Brings the probe into the shape's frame, so the shape's figure can be used as it is. The
  // radius needs no change, as a frame only turns and shifts.
  Probe SeenFrom(const sim::Frame& frame) const {
    Probe local = *this;
    for (std::size_t i = 0; i < count_; ++i) local.points_[i] = frame.ToLocal(points_[i]);
    return local;
  }
  bool Touches(const sim::Shape& shape) const {
    return Overlap(SeenFrom(shape.frame()).region(), shape.figure().region());
  }

 private:
  std::array<Vec2, 4> points_;
  std::size_t count_;
  float radius_ = 0;
};

std::vector<Collider*> OverlapAll(sim::World& world, const Probe& probe, QueryFilter filter) {
  std::vector<Collider*> found;
  if (!probe.usable()) return found;
  // `ShapesNear` picks by bounding rectangle, which can include shapes that the probe misses;
  // `Touches` settles it.
  for (const sim::Shape* shape : world.ShapesNear(BoundsOf(probe.region()), filter)) {
    if (probe.Touches(*shape)) found.push_back(&shape->collider());
  }
  return found;
}

std::vector<CastHit> CastAll(sim::World& world, const Probe& probe, Vec2 origin, Vec2 direction,
                             float distance, QueryFilter filter) {
  std::vector<CastHit> hits;
  // Written as a negation so that a NaN distance is refused too. Infinity passes and is cut to
  // `kLongestCast` below.
  if (!probe.usable() || !IsUsable(direction) || !(distance >= 0)) return hits;
  direction = Normalized(direction);
  // Without a direction there is no way to go, so the search area shrinks to the start.
  distance = direction == Vec2() ? 0 : std::min(distance, kLongestCast);

  const Rect start = BoundsOf(probe.region());
  const Vec2 way = direction * distance;
  // Stretches the starting rectangle over the whole way: from (0, 0) to (1, 1), a way of (3, -2)
  // gives (0, -2) to (4, 1).
  const Rect area{start.min + glm::min(way, 0.f), start.max + glm::max(way, 0.f)};
  for (const sim::Shape* shape : world.ShapesNear(area, filter)) {
    const sim::Frame frame = shape->frame();
    // Tested before the sweep, since a shape touched at the start has no first point of impact to
    // find.
    if (probe.Touches(*shape)) {
      hits.push_back({&shape->collider(), origin, -direction, 0});
    } else if (const auto impact =
                   Sweep(probe.SeenFrom(frame).region(), frame.TurnToLocal(direction), distance,
                         shape->figure().region())) {
      hits.push_back({&shape->collider(), frame.ToWorld(impact->point),
                      frame.TurnToWorld(impact->normal), impact->distance});
    }
  }
  // Stable, so that hits at equal distances, such as several at 0, stay in the order `ShapesNear`
  // gave them.
  std::ranges::stable_sort(hits, {}, &CastHit::distance);
  return hits;
}

}  // namespace

std::optional<CastHit> Physics::RayCast(Vec2 origin, Vec2 direction, float distance,
                                        QueryFilter filter) {
  // A ray is a circle of radius 0. All hits are collected and sorted first, so the front one is
  // the nearest.
  const std::vector<CastHit> hits = CircleCast(origin, 0, direction, distance, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                         QueryFilter filter) {
  return CastAll(*world_, Probe(origin, radius), origin, direction, distance, filter);
}

Collider* Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
  if (!IsUsable(point)) return nullptr;
  for (const sim::Shape* shape : world_->ShapesNear({point, point}, filter)) {
    if (Probe(point, 0).Touches(*shape)) return &shape->collider();
  }
  return nullptr;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
  return OverlapAll(*world_, Probe(center, radius), filter);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 center, Vec2 size, float angle,
                                           QueryFilter filter) {
  return OverlapAll(*world_, Probe(center, size, angle), filter);
}

}  // namespace scoopwell
