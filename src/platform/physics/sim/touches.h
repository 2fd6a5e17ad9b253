// Turns Box2D's contacts between fixtures into the hooks of pairs of colliders.
//
// While Box2D steps, this only takes notes. Afterwards it reports how each pair stands, so a pair
// whose fixtures were replaced, or whose contact passed from one edge to the next, just stays.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <memory>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell {
class Collider;
class Node;
}  // namespace scoopwell

namespace scoopwell::sim {

class Shape;
class World;

// Two shapes that touch, or did when last reported.
struct Touch {
  // Both null once it is over.
  Shape* a;
  Shape* b;
  bool isTrigger;
  bool begun = false;
  bool parted = false;
  std::vector<b2Contact*> contacts{};
  // As `a` sees it.
  Vec2 point{};
  Vec2 normal{};
  Vec2 relativeVelocity{};
};

class Touches : public b2ContactListener {
 public:
  // Who hears about a shape. Unlike the shape, these last the frame whatever a hook destroys.
  struct Party {
    Collider& collider;
    Node* bodyNode;  // Null when it is the collider's own node, or there is no body.
  };
  static Party PartyOf(const Shape& shape);

  // Calls the hooks, pair by pair in the order they met.
  void Report(const World& world);
  // Ends the touches of a shape that is going away and has lost its fixtures.
  void Forget(Shape& shape, const Party& party);

 private:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void Report(Touch& touch);

  std::vector<std::unique_ptr<Touch>> touches_;
  const Touch* reporting_ = nullptr;
};

}  // namespace scoopwell::sim
