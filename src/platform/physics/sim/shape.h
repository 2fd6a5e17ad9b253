// The twin of a running `Collider` in the simulation.
#pragma once

#include <box2d/b2_fixture.h>

#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/sim/figure.h"
#include "platform/physics/sim/shape_grid.h"
#include "platform/physics/sim/units.h"

namespace scoopwell::sim {

class Body;
class World;
struct Touch;

class Shape {
 public:
  // Null unless it is running.
  static Shape* Of(const Collider& collider) { return collider.sim_.get(); }
  static Shape& Of(b2Fixture& fixture) {
    return *reinterpret_cast<Shape*>(fixture.GetUserData().pointer);
  }
  // The collider as its node stands now, seen from `frame`.
  static Figure FigureOf(const Collider& collider, const Frame& frame);

  explicit Shape(Collider& collider);
  // Calls the hooks that end its contacts.
  ~Shape();

  Collider& collider() const { return collider_; }
  // Counts up as shapes are made.
  std::uint64_t serial() const { return serial_; }

  // As of the last catching up. The figure is in `frame()`: its body's, or else the world.
  Body* body() const { return body_; }
  int layer() const { return layer_; }
  bool isTrigger() const { return isTrigger_; }
  const Figure& figure() const { return figure_; }
  Frame frame() const;
  bool isSimulated() const;

  void NodeChanged();
  void MarkStale();
  void CatchUp();
  void Build();
  void Refilter();
  void LoseBody();
  // Files it for queries where it stands now, as after its body has moved.
  void Refile();

  std::vector<Touch*> touches;  // Kept by `Touches`.

 private:
  void MoveTo(Body* body);
  void FileAsStatic();
  void Unfile();
  void RemoveFixtures();

  std::shared_ptr<World> world_;
  Collider& collider_;
  std::uint64_t serial_;
  Body* body_ = nullptr;
  int layer_ = 0;
  bool isTrigger_ = false;
  bool stale_ = false;
  bool unbuilt_ = false;
  PhysicsMaterial material_;
  Figure figure_;
  std::vector<b2Fixture*> fixtures_;
  // Without a `Body`: a static one of its own.
  b2Body* ownBody_ = nullptr;
  ShapeGrid::Entry place_;
};

}  // namespace scoopwell::sim
