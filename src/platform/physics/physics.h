// The two-dimensional physics of the x-y plane, in board units, seconds and degrees.
//
// Bodies, colliders and joints are components; they take part while they are running. Values that
// are not finite are refused, here and in all of them.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/current.h"
#include "platform/base/math.h"
#include "platform/physics/layer_mask.h"

namespace scoopwell {

class Collider;
class Node;

namespace sim {
class World;
}

// Which colliders a query sees. A bare `LayerMask` converts to it.
struct QueryFilter {
  QueryFilter(LayerMask layers = kAllLayers, float minDepth = std::numeric_limits<float>::lowest())
      : layers(layers), minDepth(minDepth) {}

  LayerMask layers;
  float minDepth;  // The least z of the collider's node.
};

// Where a cast first touches a collider. One that it touches from the start is hit at distance 0,
// at the origin, with the normal against the direction.
struct CastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;  // Out of the collider.
  float distance = 0;
};

class Physics : public Current<Physics> {
 public:
  static constexpr Vec2 kDefaultGravity{0, -30};

  Physics();
  ~Physics();

  // Simulates, moves the bodies' nodes, and then calls the contact and trigger hooks.
  void Step(float seconds);

  // --- Settings

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  int velocityIterations() const;
  int positionIterations() const;
  void SetIterations(int velocity, int position);
  // Whether colliders on the two layers meet, as solids and as triggers. At first all do.
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  // Puts these settings back as they were at first.
  void Reset();

  // --- Queries. They see triggers too, and every change made before the call. A collider is solid
  // inside, and is listed once. Casts list the nearest first; beyond that, colliders come in the
  // order they were enabled. A direction may have any length.

  std::optional<CastHit> RayCast(Vec2 origin, Vec2 direction, float distance,
                                 QueryFilter filter = {});
  std::vector<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  QueryFilter filter = {});

  // The first collider at the point, or null.
  Collider* OverlapPoint(Vec2 point, QueryFilter filter = {});
  std::vector<Collider*> OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
  std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter = {});

  // While one exists, the nodes of moving bodies stand between their last two steps, as far as
  // `Time::stepProgress()` says. Hold it for drawing only: it leaves no trace, provided that no
  // game code runs meanwhile.
  class Interpolated {
   public:
    Interpolated();
    ~Interpolated();
    Interpolated(const Interpolated&) = delete;
    Interpolated& operator=(const Interpolated&) = delete;

   private:
    struct Shifted;
    std::vector<Shifted> shifted_;
  };

 private:
  friend class sim::World;

  // Shared with the components in it, so the scene may outlive this module.
  std::shared_ptr<sim::World> world_;
};

}  // namespace scoopwell
