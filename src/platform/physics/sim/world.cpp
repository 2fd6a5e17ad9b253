#include "platform/physics/sim/world.h"

#include <box2d/b2_contact.h>

#include <algorithm>
#include <limits>

#include "platform/physics/sim/body.h"
#include "platform/physics/sim/link.h"
#include "platform/physics/sim/shape.h"
#include "platform/scene/node.h"

namespace scoopwell::sim {

World::World() : box2d({0, 0}) {
  const b2BodyDef fixed;
  ground = box2d.CreateBody(&fixed);
  box2d.SetContactFilter(this);
  box2d.SetContactListener(&touches);
}

void World::Step(float seconds) {
  CatchUp();
  for (Shape* shape : unbuiltShapes) shape->Build();
  unbuiltShapes.clear();
  if (std::exchange(layersChanged_, false)) Refilter();
  for (Link* link : links) link->CatchUp();
  for (Body* body : bodies) body->BeginStep(seconds);
  // Box2D would leave a body that has just become dynamic without contacts for one step.
  FindNewContacts();

  box2d.Step(seconds, velocityIterations, positionIterations);

  for (Body* body : bodies) body->EndStep();
  PlaceNodes();
  touches.Report(*this);
}

void World::CatchUp() {
  // Shapes first: they decide how a body's mass is spread.
  for (Shape* shape : staleShapes) shape->CatchUp();
  staleShapes.clear();
  for (Body* body : staleBodies) body->CatchUp();
  staleBodies.clear();
}

void World::PlaceNodes() {
  mover = Mover::Step;
  // By index: placing a node displaces the bodies below it, which then join the list.
  for (std::size_t i = 0; i < movedBodies.size(); ++i) movedBodies[i]->PlaceNode();
  movedBodies.clear();
  mover = Mover::Game;
}

void World::SetLayersCollide(int a, int b, bool collide) {
  if (collide == LayersCollide(a, b)) return;
  ignoredLayers_[a] ^= MaskOf(b);
  if (a != b) ignoredLayers_[b] ^= MaskOf(a);
  layersChanged_ = true;
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return LayersCollide(Shape::Of(*a).layer(), Shape::Of(*b).layer());
}

// Every contact has a `Body` on at least one side.
void World::Refilter() {
  for (Body* body : bodies) {
    for (Shape* shape : body->shapes) shape->Refilter();
  }
}

const std::vector<Shape*>& World::ShapesNear(Rect area, const QueryFilter& filter) {
  CatchUp();
  found_.clear();
  shapeGrid.Gather(area, found_);
  // A shape of a body that is switched off is not simulated, and is not found either.
  std::erase_if(found_, [&](const Shape* shape) {
    return !HasLayer(filter.layers, shape->layer()) || !shape->isSimulated();
  });
  std::ranges::sort(found_, {}, &Shape::serial);
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
  if (filter.minDepth == std::numeric_limits<float>::lowest()) return found_;
  std::erase_if(found_, [&](const Shape* shape) {
    return shape->collider().node().position().z < filter.minDepth;
  });
  return found_;
}

void World::Disturb(b2Body& body) {
  body.SetAwake(true);
  // A dynamic body wakes its neighbours as it meets or leaves them.
  if (body.GetType() == b2_dynamicBody) return;
  FindNewContacts();
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
    edge->other->SetAwake(true);
  }
}

void World::FindNewContacts() {
  const_cast<b2ContactManager&>(box2d.GetContactManager()).FindNewContacts();
}

}  // namespace scoopwell::sim
