// `Physics::Interpolated`: steps come 50 times a second and frames more often, so a body drawn
// where the last step left it would stutter.
#include <algorithm>

#include "platform/base/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/sim/body.h"
#include "platform/physics/sim/world.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// A node this far from its body has been teleported since the step, and is shown where it is. One
// that was only nudged still moves smoothly.
constexpr float kTeleportDistance = 0.5f;

int DepthInTree(const Node& node) { return node.parent() ? 1 + DepthInTree(*node.parent()) : 0; }

}  // namespace

struct Physics::Interpolated::Shifted {
  Node* node;
  int depthInTree;
  Vec3 shownPosition;
  Quat shownRotation;
  Vec3 localPosition;
  Quat localRotation;
};

// Nothing catches up here, so a run that draws simulates exactly like one that doesn't.
Physics::Interpolated::Interpolated() {
  sim::World& world = *Physics::Get().world_;
  const float back = 1 - Time::Get().stepProgress();
  for (const sim::Body* body : world.bodies) {
    if (body->lastMove == Vec2() && body->lastTurn == 0) continue;
    Node& node = body->node();
    if (glm::distance(XY(node.position()), body->frame().origin) > kTeleportDistance) continue;
    shifted_.push_back({&node, DepthInTree(node), node.position() - Vec3(body->lastMove * back, 0),
                        FromEuler({0, 0, -ToDegrees(body->lastTurn * back)}) * node.rotation(),
                        node.localPosition(), node.localRotation()});
  }
  // Parents first, as they carry their children along.
  std::ranges::sort(shifted_, {}, &Shifted::depthInTree);
  world.mover = sim::World::Mover::Drawing;
  for (const Shifted& one : shifted_) one.node->SetPose(one.shownPosition, one.shownRotation);
}

Physics::Interpolated::~Interpolated() {
  for (const Shifted& one : shifted_) {
    one.node->SetLocalPosition(one.localPosition);
    one.node->SetLocalRotation(one.localRotation);
  }
  Physics::Get().world_->mover = sim::World::Mover::Game;
}

}  // namespace scoopwell
