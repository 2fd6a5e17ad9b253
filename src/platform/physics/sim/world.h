// The simulation behind `Physics`. Each running body, collider and joint has a twin in it (`Body`,
// `Shape`, `Link`), which the component owns.
//
// A change to a component or its node only marks the twin as stale; twins catch up before the next
// query or step. No game code runs while Box2D is stepping.
#pragma once

#include <box2d/b2_world.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/physics/sim/shape_grid.h"
#include "platform/physics/sim/touches.h"

namespace scoopwell::sim {

class Body;
class Link;
class Shape;

class World : private b2ContactFilter {
 public:
  // That of the current `Physics`.
  static std::shared_ptr<World> Join() { return Physics::Get().world_; }

  World();

  void Step(float seconds);
  void CatchUp();

  bool LayersCollide(int a, int b) const { return !HasLayer(ignoredLayers_[a], b); }
  void SetLayersCollide(int a, int b, bool collide);

  // The shapes that may reach into the area, in the order they were made. Good until the next call.
  const std::vector<Shape*>& ShapesNear(Rect area, const QueryFilter& filter);

  // Wakes a body that has changed, and whatever may rest on it or now lies in it.
  void Disturb(b2Body& body);

  b2World box2d;
  b2Body* ground;  // Has no shape; joints to the world end here.
  int velocityIterations = 0;
  int positionIterations = 0;

  // The twins enter and leave these themselves.
  std::vector<Body*> bodies;
  std::vector<Link*> links;
  std::vector<Body*> staleBodies;
  std::vector<Shape*> staleShapes;
  // Queries find shapes here and not in Box2D, so the fixtures of a shape without a body can wait
  // for the next step: the sand is cut many times over while a level is built.
  ShapeGrid shapeGrid;
  std::vector<Shape*> unbuiltShapes;
  std::uint64_t shapesMade = 0;
  Touches touches;

  // Who is moving nodes just now. Only the game's moves are teleports.
  enum class Mover { Game, Step, Drawing };
  Mover mover = Mover::Game;
  // The bodies whose nodes this step has yet to place.
  std::vector<Body*> movedBodies;

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void FindNewContacts();
  void Refilter();
  void PlaceNodes();

  std::array<LayerMask, kLayerCount> ignoredLayers_{};
  bool layersChanged_ = false;
  std::vector<Shape*> found_;
};

}  // namespace scoopwell::sim
