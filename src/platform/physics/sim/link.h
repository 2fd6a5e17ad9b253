// The twin of a running `Joint` in the simulation.
#pragma once

#include <box2d/b2_joint.h>

#include <memory>
#include <optional>

#include "platform/physics/joint.h"

namespace scoopwell::sim {

class Body;
class World;

class Link {
 public:
  static Link& Of(b2Joint& joint) { return *reinterpret_cast<Link*>(joint.GetUserData().pointer); }

  explicit Link(Joint& joint);
  ~Link();

  // Before each step: makes the Box2D joint when there is none and both bodies are there.
  void CatchUp();
  // Until the next step, which takes the same hold again.
  void LetGo();
  void SettingsChanged();
  void BodyTeleported();

 private:
  // How the joint first found the two bodies.
  struct Hold {
    Vec2 connectedAnchor;
    float radiansApart;
  };

  void Make(Body& own, Body* other);

  std::shared_ptr<World> world_;
  Joint& joint_;
  b2Joint* box2d_ = nullptr;
  std::optional<Hold> hold_;
  // Anchors grow with their nodes.
  Vec3 ownScale_;
  Vec3 otherScale_;
  bool stale_ = false;
};

}  // namespace scoopwell::sim
