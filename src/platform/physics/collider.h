// The shapes that physics sees. Each is given in its node's own space and follows the node's
// transform, scale and layer. It is part of the nearest `RigidBody` at or above its node; with
// none it is static. A shape too small or too thin to touch anything is simply not solid.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class RigidBody;

namespace sim {
class Shape;
struct Figure;
}  // namespace sim

// Two surfaces meet with the geometric mean of their frictions and the greater bounciness.
struct PhysicsMaterial {
  bool operator==(const PhysicsMaterial&) const = default;

  float friction = 0.4f;
  float bounciness = 0;
};

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger stops nothing; it reports what overlaps it.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);
  PhysicsMaterial material() const { return material_; }
  void SetMaterial(PhysicsMaterial material);
  // Shifts the shape within the node's space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // Null for a static collider.
  RigidBody* body() const;
  // In the world, as the node stands now, running or not.
  Rect bounds() const;

  void OnEnable() override;
  // What it touched hears at once that the contact has ended.
  void OnDisable() override;
  void OnNodeChanged(NodeChange change) override;

 protected:
  Collider();
  void ShapeChanged();

 private:
  friend class sim::Shape;

  // The shape in the node's space, before the offset, with its radius in board units.
  virtual sim::Figure LocalFigure() const = 0;

  std::unique_ptr<sim::Shape> sim_;  // While running.
  PhysicsMaterial material_;
  Vec2 offset_;
  bool isTrigger_ = false;
};

// Stays round: it grows with the larger of the node's x and y scale.
class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) { SetRadius(radius); }

  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  sim::Figure LocalFigure() const override;

  float radius_ = 0.5f;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) { SetSize(size); }

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  // A rounded rim around the box, in board units whatever the node's scale.
  void SetEdgeRadius(float radius);

 private:
  sim::Figure LocalFigure() const override;

  Vec2 size_{1, 1};
  float edgeRadius_ = 0;
};

// One closed outline, convex or not, running either way round.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points = {}) { SetPoints(std::move(points)); }

  const std::vector<Vec2>& points() const { return points_; }
  // What touches both the old and the new outline keeps its contact.
  void SetPoints(std::vector<Vec2> points);

 private:
  sim::Figure LocalFigure() const override;

  std::vector<Vec2> points_;
};

}  // namespace scoopwell
