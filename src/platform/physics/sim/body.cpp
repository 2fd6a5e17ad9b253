/*
 * Keeps a Box2D body and its `RigidBody`'s node in agreement, in both directions. Changes of the
 * node or of the shapes only mark the body stale, and `CatchUp` applies them together later.
 * Around a step, `BeginStep` turns goals into velocities, `EndStep` records how far the body went,
 * and `PlaceNode` writes the result to the node.
 */
#include "platform/physics/sim/body.h"

#include <algorithm>

#include "platform/physics/sim/link.h"
#include "platform/physics/sim/shape.h"
#include "platform/physics/sim/world.h"
#include "platform/scene/node.h"

namespace scoopwell::sim {
namespace {

constexpr float kFarthest = 1e5f;
// A node that is off by less than this, in units or radians, has only been rounded.
constexpr float kRounding = 1e-4f;
// Inertia for each unit of mass, in square metres: without solid shapes, and at the least.
constexpr float kBareInertia = kMetersPerUnit * kMetersPerUnit;
constexpr float kLeastInertia = 0.01f;

b2BodyType ToBox2d(BodyType type) {
  if (type == BodyType::Dynamic) return b2_dynamicBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

// Gives a usable frame for any node. An origin that is not finite becomes the far corner (100000,
// 100000), and a node seen edge-on, whose right has no length in the plane, counts as unturned.
Frame FrameOf(const Node& node) {
  const Vec2 origin = XY(node.position());
  const Vec2 right = Normalized(XY(node.right()));
  return {IsFinite(origin) ? glm::clamp(origin, -kFarthest, kFarthest) : Vec2(kFarthest),
          right == Vec2() ? Vec2(1, 0) : right};
}

Body* Body::AtOrAbove(const Node& node) {
  if (Body* body = Of(node.Get<RigidBody>())) return body;
  return node.parent() ? AtOrAbove(*node.parent()) : nullptr;
}

Body::Body(RigidBody& component) : world_(World::Join()), component_(component) {
  const Frame start = FrameOf(node());
  b2BodyDef definition;
  definition.type = ToBox2d(component.type());
  definition.position = ToMeters(start.origin);
  definition.angle = start.radians();
  box2d_ = world_->box2d.CreateBody(&definition);
  world_->bodies.push_back(this);
  ApplySettings();
  // Colliders enabled earlier may belong to a body further up or to none, so they are marked now
  // that this one exists.
  for (Collider* collider : node().GetAllInChildren<Collider>()) {
    if (Shape* shape = Shape::Of(*collider)) shape->MarkStale();
  }
}

// Shapes and joints let go first, because `DestroyBody` also destroys the fixtures and joints
// still attached, and their owners would keep dead pointers. Each call must take its entry off the
// list, or the loops would not end.
Body::~Body() {
  while (!shapes.empty()) shapes.back()->LoseBody();
  while (b2JointEdge* edge = box2d_->GetJointList()) Link::Of(*edge->joint).LetGo();
  world_->box2d.DestroyBody(box2d_);
  std::erase(world_->bodies, this);
  if (stale_) std::erase(world_->staleBodies, this);
}

// Catches up the whole world, not just this body, before handing it out.
b2Body& Body::Ready() {
  world_->CatchUp();
  return *box2d_;
}

Frame Body::frame() const {
  const b2Transform& transform = box2d_->GetTransform();
  return {ToUnits(transform.p), {transform.q.c, transform.q.s}};
}

void Body::ApplySettings() {
  box2d_->SetType(ToBox2d(component_.type()));
  box2d_->SetEnabled(component_.simulated());
  box2d_->SetLinearDamping(component_.drag());
  box2d_->SetAngularDamping(component_.angularDrag());
  box2d_->SetGravityScale(component_.gravityScale());
  box2d_->SetBullet(component_.continuous());
  // Needed even if only the type changed, since Box2D then resets the mass data.
  ShapesChanged();
}

void Body::NodeMoved() {
  // In both cases the node is not the one to follow: it is either moved just for drawing or still
  // behind the step's result.
  if (world_->mover == World::Mover::Drawing || awaitsPlacing_) return;
  if (world_->mover == World::Mover::Step && box2d_->GetType() == b2_dynamicBody &&
      box2d_->IsEnabled()) {
    // A body above has dragged the node away.
    awaitsPlacing_ = true;
    // Queued for `PlaceNode`, to put the node back on its body. The flag set above keeps it from
    // being queued twice.
    world_->movedBodies.push_back(this);
    return;
  }
  nodeMoved_ = true;
  MarkStale();
}

void Body::ShapesChanged() {
  massChanged_ = true;
  MarkStale();
}

void Body::MarkStale() {
  // The flag keeps the body in the list at most once.
  if (!std::exchange(stale_, true)) world_->staleBodies.push_back(this);
}

void Body::CatchUp() {
  stale_ = false;
  if (std::exchange(nodeMoved_, false)) FollowNode();
  if (std::exchange(massChanged_, false)) {
    SpreadMass();
    world_->Disturb(*box2d_);
  }
}

void Body::FollowNode() {
  const Frame wanted = FrameOf(node());
  // A node's angle is known only up to full turns, while Box2D's counts on. With the body at 370
  // degrees and the node at 20, the turn is 10 and the body goes to 380, not back by 350.
  const float turn = ShortestTurn(box2d_->GetAngle(), wanted.radians());
  if (glm::distance(wanted.origin, frame().origin) < kRounding && std::abs(turn) < kRounding)
    return;
  box2d_->SetTransform(ToMeters(wanted.origin), box2d_->GetAngle() + turn);
  for (Shape* shape : shapes) shape->Refile();
  for (b2JointEdge* edge = box2d_->GetJointList(); edge; edge = edge->next) {
    Link::Of(*edge->joint).BodyTeleported();
    // The joint may now pull at the body on its other end, so that one must not sleep through it.
    edge->other->SetAwake(true);
  }
  world_->Disturb(*box2d_);
}

// Fixtures have no density, or Box2D would work out a mass of its own whenever one changes.
void Body::SpreadMass() {
  float area = 0;
  float inertia = 0;
  b2Vec2 moment{0, 0};
  for (const b2Fixture* fixture = box2d_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData part;
    // With density 1 the mass is the area, and the inertia is taken about the body's origin, not
    // the shape's centre.
    fixture->GetShape()->ComputeMass(&part, 1);
    area += part.mass;
    inertia += part.I;
    moment += part.mass * part.center;
  }
  b2MassData data{component_.mass(), {0, 0}, component_.mass() * kBareInertia};
  if (area > 0) {
    data.center = 1 / area * moment;
    // Box2D takes the centre's share off again, and insists that something is left.
    const float least = data.center.LengthSquared() * 1.001f + kLeastInertia;
    // Two one-metre squares centred at (0, 0) and (2, 0) have area 2, centre (1, 0) and inertia
    // 4.33, so 2.17 for each unit of mass. That is above the least, 1.011, and Box2D leaves 1.17
    // after taking off 1.
    data.I = data.mass * std::max(inertia / area, least);
  }
  const b2Vec2 velocity = box2d_->GetLinearVelocity();
  box2d_->SetMassData(&data);
  // `SetMassData` alters the velocity of a spinning body when its centre shifts, so the old one is
  // put back.
  box2d_->SetLinearVelocity(velocity);
}

void Body::BeginStep(float seconds) {
  // Taken before the goals overwrite the velocities, as `EndStep` restores them from here.
  beforeStep_ = {box2d_->GetPosition(), box2d_->GetLinearVelocity(), box2d_->GetAngle(),
                 box2d_->GetAngularVelocity()};
  if (positionGoal) {
    // The speed that covers the gap in just this step: 1 metre in 0.02 seconds makes 50 metres per
    // second.
    box2d_->SetLinearVelocity(1 / seconds * (ToMeters(*positionGoal) - beforeStep_.position));
  }
  if (radiansGoal) {
    box2d_->SetAngularVelocity(ShortestTurn(beforeStep_.radians, *radiansGoal) / seconds);
  }
}

void Body::EndStep() {
  // The exchange also clears the goal, so it lasts for one step.
  if (std::exchange(positionGoal, {})) box2d_->SetLinearVelocity(beforeStep_.velocity);
  if (std::exchange(radiansGoal, {})) box2d_->SetAngularVelocity(beforeStep_.spin);
  lastMove = ToUnits(box2d_->GetPosition() - beforeStep_.position);
  lastTurn = box2d_->GetAngle() - beforeStep_.radians;
  // From here until `PlaceNode` the body is ahead of its node. One that did not move at all is not
  // listed, and its node is left alone.
  awaitsPlacing_ = lastMove != Vec2() || lastTurn != 0;
  if (!awaitsPlacing_) return;
  world_->movedBodies.push_back(this);
  for (Shape* shape : shapes) shape->Refile();
}

void Body::PlaceNode() {
  // A quaternion takes half the angle: a quarter turn about z gives (0.707, 0, 0, 0.707), with w
  // first.
  const float half = box2d_->GetAngle() / 2;
  node().SetPose({ToUnits(box2d_->GetPosition()), node().position().z},
                 Quat(std::cos(half), 0, 0, std::sin(half)));
  // Cleared only after `SetPose`, so that `NodeMoved` ignores the change made here.
  awaitsPlacing_ = false;
}

}  // namespace scoopwell::sim
