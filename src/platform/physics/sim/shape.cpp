#include "platform/physics/sim/shape.h"

#include <algorithm>

#include "platform/physics/sim/body.h"
#include "platform/physics/sim/fixtures.h"
#include "platform/physics/sim/world.h"
#include "platform/scene/node.h"

namespace scoopwell::sim {
namespace {

// In board units. Further out, floats are too coarse for Box2D's tolerances.
constexpr float kLargestReach = 5000;
// A figure that differs by less has only been rounded on its way through the node's transform.
constexpr float kRounding = 2e-4f;
// Bounds for queries are this much wider, in board units, so that rounding in turning the figure
// into the world cannot leave out a shape that a query touches.
constexpr float kBoundsSlack = 1e-3f;
// In board units a second. Slower impacts don't bounce, so a resting ball is still.
constexpr float kLeastBounceSpeed = 1;

bool IsWithinReach(const Figure& figure) {
  return figure.radius <= kLargestReach && std::ranges::all_of(figure.points, [](Vec2 point) {
           return glm::length(point) <= kLargestReach;
         });
}

bool AreAlike(const Figure& a, const Figure& b) {
  const auto alike = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kRounding; };
  return std::abs(a.radius - b.radius) < kRounding && std::ranges::equal(a.points, b.points, alike);
}

}  // namespace

Figure Shape::FigureOf(const Collider& collider, const Frame& frame) {
  const Mat4& matrix = collider.node().worldMatrix();
  const Vec2 x = frame.TurnToLocal(Vec2(matrix[0]));
  const Vec2 y = frame.TurnToLocal(Vec2(matrix[1]));
  const Vec2 origin = frame.ToLocal(Vec2(matrix[3]));
  Figure figure = collider.LocalFigure();
  for (Vec2& point : figure.points) {
    point += collider.offset();
    point = origin + x * point.x + y * point.y;
  }
  return figure;
}

Shape::Shape(Collider& collider)
    : world_(World::Join()), collider_(collider), serial_(world_->shapesMade++) {
  MarkStale();
}

Shape::~Shape() {
  const Touches::Party party = Touches::PartyOf(*this);
  MoveTo(nullptr);
  if (stale_) std::erase(world_->staleShapes, this);
  world_->touches.Forget(*this, party);
}

Frame Shape::frame() const { return body_ ? body_->frame() : Frame(); }

bool Shape::isSimulated() const { return !body_ || body_->box2d().IsEnabled(); }

void Shape::NodeChanged() {
  if (world_->mover == World::Mover::Game) MarkStale();
}

void Shape::MarkStale() {
  if (!std::exchange(stale_, true)) world_->staleShapes.push_back(this);
}

void Shape::CatchUp() {
  stale_ = false;
  if (Body* body = Body::AtOrAbove(collider_.node()); body != body_) MoveTo(body);
  if (const int layer = collider_.node().layer(); std::exchange(layer_, layer) != layer) Refilter();

  Figure figure = FigureOf(collider_, body_ ? FrameOf(body_->node()) : Frame());
  if (!IsWithinReach(figure)) figure = {};
  const bool sameSurface = isTrigger_ == collider_.isTrigger() && material_ == collider_.material();
  if (sameSurface && AreAlike(figure, figure_)) return;

  if (!sameSurface) RemoveFixtures();
  isTrigger_ = collider_.isTrigger();
  material_ = collider_.material();
  figure_ = std::move(figure);
  if (body_) {
    Build();
  } else {
    FileAsStatic();
  }
}

void Shape::Build() {
  unbuilt_ = false;
  if (!body_ && !ownBody_) {
    const b2BodyDef fixed;
    ownBody_ = world_->box2d.CreateBody(&fixed);
  }
  if (!ResizeInPlace(fixtures_, figure_)) {
    RemoveFixtures();
    b2FixtureDef model;
    model.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    model.isSensor = isTrigger_;
    model.friction = material_.friction;
    model.restitution = material_.bounciness;
    model.restitutionThreshold = kLeastBounceSpeed * kMetersPerUnit;
    fixtures_ = AddFixtures(body_ ? body_->box2d() : *ownBody_, model, figure_,
                            /*mayBeHollow=*/!body_ && !isTrigger_);
  }
  if (body_) {
    Refile();
    body_->ShapesChanged();
  } else {
    world_->Disturb(*ownBody_);
  }
}

void Shape::Refilter() {
  for (b2Fixture* fixture : fixtures_) fixture->Refilter();
  if (!fixtures_.empty()) world_->Disturb(*fixtures_.front()->GetBody());
}

void Shape::LoseBody() {
  MoveTo(nullptr);
  MarkStale();
}

// Leaves nothing of the shape in the world; catching up builds it anew.
void Shape::MoveTo(Body* body) {
  RemoveFixtures();
  figure_ = {};
  if (ownBody_) world_->box2d.DestroyBody(std::exchange(ownBody_, nullptr));
  Unfile();
  if (std::exchange(unbuilt_, false)) std::erase(world_->unbuiltShapes, this);
  if (body_) std::erase(body_->shapes, this);
  body_ = body;
  if (body_) body_->shapes.push_back(this);
}

void Shape::FileAsStatic() {
  Refile();
  if (!std::exchange(unbuilt_, true)) world_->unbuiltShapes.push_back(this);
}

void Shape::Refile() {
  // A body's shape that Box2D has made nothing of, a sliver, is not found: it could not be touched.
  if (figure_.points.empty() || (body_ && fixtures_.empty())) return Unfile();
  const Frame at = frame();
  Vec2 low = at.ToWorld(figure_.points.front());
  Vec2 high = low;
  for (const Vec2& point : figure_.points) {
    const Vec2 there = at.ToWorld(point);
    low = glm::min(low, there);
    high = glm::max(high, there);
  }
  const float reach = figure_.radius + kBoundsSlack;
  world_->shapeGrid.Place(*this, place_, {low - reach, high + reach});
}

void Shape::Unfile() { world_->shapeGrid.Remove(place_); }

// Box2D wakes whatever rested on them.
void Shape::RemoveFixtures() {
  if (fixtures_.empty()) return;
  b2Body& owner = *fixtures_.front()->GetBody();
  // Losing a fixture moves the centre of mass, and with it the velocity.
  const b2Vec2 velocity = owner.GetLinearVelocity();
  for (b2Fixture* fixture : fixtures_) owner.DestroyFixture(fixture);
  owner.SetLinearVelocity(velocity);
  fixtures_.clear();
  if (body_) body_->ShapesChanged();
}

}  // namespace scoopwell::sim
