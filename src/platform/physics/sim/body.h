// The twin of a running `RigidBody` in the simulation.
#pragma once

#include <box2d/b2_body.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/rigid_body.h"
#include "platform/physics/sim/units.h"

namespace scoopwell::sim {

class Shape;
class World;

// Where a node stands in the plane.
Frame FrameOf(const Node& node);

class Body {
 public:
  // Null unless it is running.
  static Body* Of(const RigidBody* component) {
    return component ? component->sim_.get() : nullptr;
  }
  static Body* AtOrAbove(const Node& node);

  explicit Body(RigidBody& component);
  ~Body();

  Node& node() const { return component_.node(); }
  b2Body& box2d() const { return *box2d_; }
  // Caught up, as a push needs it.
  b2Body& Ready();
  Frame frame() const;

  void ApplySettings();
  void NodeMoved();
  void ShapesChanged();
  void CatchUp();

  void BeginStep(float seconds);
  void EndStep();
  void PlaceNode();

  std::vector<Shape*> shapes;  // They enter and leave themselves.
  // Where to travel during the next step.
  std::optional<Vec2> positionGoal;
  std::optional<float> radiansGoal;
  // How far the last step took it.
  Vec2 lastMove;
  float lastTurn = 0;

 private:
  void MarkStale();
  void FollowNode();
  void SpreadMass();

  std::shared_ptr<World> world_;
  RigidBody& component_;
  b2Body* box2d_;
  bool stale_ = false;
  bool nodeMoved_ = false;
  bool massChanged_ = false;
  bool awaitsPlacing_ = false;

  struct Motion {
    b2Vec2 position, velocity;
    float radians, spin;
  };
  Motion beforeStep_{};
};

}  // namespace scoopwell::sim
