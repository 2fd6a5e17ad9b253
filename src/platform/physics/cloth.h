// A net of knots and threads that spheres push aside and that swings back into its shape. It is
// only for show: it pushes nothing back. While nothing stirs it, it sleeps and costs next to
// nothing.
//
// Positions are in the space of its node, which must be scaled evenly.
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

// A sphere round its node that a cloth can be told to avoid.
class ClothCollider : public Component {
 public:
  explicit ClothCollider(float radius) : radius(radius) {}

  // In the node's units.
  float radius;
};

class Cloth : public Component {
 public:
  struct Knot {
    Vec3 position;
    Vec3 previous;
    Vec3 rest;
    bool pinned;
  };
  struct Thread {
    int from;
    int to;
    float length;
  };

  // Returns the knot's index.
  int AddKnot(Vec3 position, bool pinned = false);
  // Slack at any length up to the present distance of its knots.
  void AddThread(int from, int to);

  std::span<const Knot> knots() const { return knots_; }
  std::span<const Thread> threads() const { return threads_; }
  // Goes up whenever the knots have moved.
  int revision() const { return revision_; }

  void OnLateFrame() override;

  std::vector<Ref<ClothCollider>> colliders;

 private:
  // The spheres within reach: centres, with the radius as w.
  std::vector<Vec4> FindSpheres() const;
  // Returns how far the fastest knot went.
  float Tick();

  std::vector<Knot> knots_;
  std::vector<Thread> threads_;
  std::vector<Vec4> spheres_;
  // From the node to the farthest knot at rest.
  float extent_ = 0;
  float owedTime_ = 0;
  int ticksUntilSleep_ = 0;
  int revision_ = 0;
};

}  // namespace scoopwell
