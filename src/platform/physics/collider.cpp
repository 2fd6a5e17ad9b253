/*
 * Holds the settings of the colliders and tells the simulation's shape when they change. That
 * shape exists only between OnEnable and OnDisable; at other times the setters just store their
 * values. Numbers that IsUsable turns down leave the old setting untouched, and negative sizes and
 * radii become zero. Each concrete collider describes its outline in LocalFigure.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sim/shape.h"
#include "platform/scene/node.h"

namespace scoopwell {

using sim::Figure;
using sim::IsUsable;

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial material) {
  // One unusable number rejects the whole material. Friction has no upper limit, while bounciness
  // is held between 0 and 1.
  if (!IsUsable(material.friction) || !IsUsable(material.bounciness)) return;
  material_ = {std::max(material.friction, 0.f), Clamp01(material.bounciness)};
  ShapeChanged();
}

void Collider::SetOffset(Vec2 offset) {
  if (!IsUsable(offset)) return;
  offset_ = offset;
  ShapeChanged();
}

// The nearest enabled body on this node or above it; a disabled one is passed over in favour of
// one higher up. Null when there is none.
RigidBody* Collider::body() const {
  for (const Node* above = &node(); above; above = above->parent()) {
    if (RigidBody* body = above->Get<RigidBody>(); body && body->enabled()) return body;
  }
  return nullptr;
}

Rect Collider::bounds() const {
  // Worked out afresh instead of read from sim_, which is null while the collider is disabled.
  const Figure figure = sim::Shape::FigureOf(*this, {});
  return figure.points.empty() ? Rect::Around(XY(node().position()), {})
                               : BoundsOf(figure.region());
}

void Collider::OnEnable() { sim_ = std::make_unique<sim::Shape>(*this); }

void Collider::OnDisable() { sim_.reset(); }

void Collider::OnNodeChanged(NodeChange) {
  if (sim_) sim_->NodeChanged();
}

void Collider::ShapeChanged() {
  if (sim_) sim_->MarkStale();
}

void CircleCollider::SetRadius(float radius) {
  if (!IsUsable(radius)) return;
  radius_ = std::max(radius, 0.f);
  ShapeChanged();
}

// A circle stays round under uneven scale by taking the larger side: radius 2 at scale (-3, 1)
// gives 6.
Figure CircleCollider::LocalFigure() const {
  const Vec3 scale = glm::abs(node().worldScale());
  return {Figure::Kind::Circle, {Vec2()}, radius_ * std::max(scale.x, scale.y)};
}

void BoxCollider::SetSize(Vec2 size) {
  if (!IsUsable(size)) return;
  size_ = glm::max(size, 0.f);
  ShapeChanged();
}

void BoxCollider::SetEdgeRadius(float radius) {
  if (!IsUsable(radius)) return;
  edgeRadius_ = std::max(radius, 0.f);
  ShapeChanged();
}

Figure BoxCollider::LocalFigure() const {
  const Vec2 half = size_ / 2.f;
  // Corners run counterclockwise from the lower left: size (4, 2) gives (-2, -1), (2, -1), (2, 1),
  // (-2, 1).
  return {Figure::Kind::Box, {-half, {half.x, -half.y}, half, {-half.x, half.y}}, edgeRadius_};
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  // A single unusable point rejects the whole list. An empty list is accepted.
  if (!std::ranges::all_of(points, [](Vec2 point) { return IsUsable(point); })) return;
  points_ = std::move(points);
  ShapeChanged();
}

Figure PolygonCollider::LocalFigure() const { return {Figure::Kind::Outline, points_}; }

// Colliders that share a body all answer with the body's node, so they count as one object.
Node& Contact::otherObject() const {
  const RigidBody* body = other.body();
  return body ? body->node() : other.node();
}

}  // namespace scoopwell
