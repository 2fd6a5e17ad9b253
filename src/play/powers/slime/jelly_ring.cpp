/*
 * Gives each point of a slime blob its own damped spring along a fixed spoke. In each step a spoke
 * works out the length it would like from the ball's velocity, casts a ray to see how much room
 * there is, and is pulled towards the smaller of the two. `PlacePoints` then writes the lengths to
 * the points, from which `SlimeScript` draws the outline.
 */
#include "play/powers/slime/jelly_ring.h"

#include <algorithm>
#include <cmath>

#include "core/layer_number.h"
#include "platform/base/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/powers/slime/slime_script.h"

namespace scoopwell {
namespace {

constexpr LayerMask kGround = MaskOf(LayerNumber::Sand, LayerNumber::Wall, LayerNumber::Obstacle,
                                     LayerNumber::BasketBall, LayerNumber::Belt);

// A spring this stiff swings about 2.5 times a second (the root of 240 is 15.5 radians), and the
// damping is weak enough to let it wobble several times.
constexpr float kStiffness = 240;
constexpr float kDamping = 5;

// Shares of the radius.
constexpr float kSag = 0.42f;
constexpr float kTail = 0.6f;
constexpr float kSlimming = 0.14f;
constexpr float kRipple = 0.05f;
constexpr float kShortest = 0.7f;
constexpr float kLongest = 1.8f;

// In board units a second: from here on the blob is all tail and no belly.
constexpr float kFullTailSpeed = 22;
// Three ripples run round it, at this many radians a second.
constexpr float kRipples = 3;
constexpr float kRippleRate = 5;

}  // namespace

JellyRing::JellyRing(SlimeScript& slime, float radius) : slime_(slime), radius_(radius) {
  for (std::size_t i = 0; i < slime.points.size(); ++i) {
    spokes_.push_back({Direction(360.f * i / slime.points.size()), radius});
  }
  PlacePoints();
}

void JellyRing::OnStep() {
  if (!slime_.ball) return;
  const float step = Time::Get().step();
  for (Spoke& spoke : spokes_) {
    const float room = RoomAlong(spoke.direction);
    const float wanted = WantedLength(spoke.direction, slime_.ball->rigidBody->velocity());
    spoke.speed +=
        (kStiffness * (std::min(wanted, room) - spoke.length) - kDamping * spoke.speed) * step;
    // The lower limit is applied last and so wins over the room: pressed against a wall, a spoke
    // still keeps 0.7 of the radius.
    spoke.length = std::max(std::min(spoke.length + spoke.speed * step, room), kShortest * radius_);
  }
  PlacePoints();
}

// Without the ripple, a blob at rest reaches 1.42 radii straight down and 0.92 straight up. At
// full tail speed it reaches 1.46 behind and 0.86 in front and at the sides.
float JellyRing::WantedLength(Vec2 direction, Vec2 velocity) const {
  const float pace = Clamp01(glm::length(velocity) / kFullTailSpeed);
  const float behind = std::max(-glm::dot(direction, Normalized(velocity)), 0.f);
  const float belly = direction.y < 0 ? std::sqrt(-direction.y) : -0.2f * direction.y;
  const float ripple =
      std::sin(kRipples * std::atan2(direction.y, direction.x) + kRippleRate * Time::Get().now());
  return radius_ * (1 + (1 - pace) * kSag * belly +
                    pace * (kTail * std::pow(behind, 4.f) - kSlimming) + kRipple * ripple);
}

float JellyRing::RoomAlong(Vec2 direction) const {
  // Rays are measured in the world and spokes in the node's units: at a scale of 0.5, a hit at
  // distance 1 leaves room for 2.
  const float scale = node().worldScale().x;
  const float longest = kLongest * radius_;
  const auto hit =
      Physics::Get().RayCast(XY(node().position()), direction, longest * scale, kGround);
  return hit ? hit->distance / scale : longest;
}

void JellyRing::PlacePoints() {
  for (std::size_t i = 0; i < spokes_.size(); ++i) {
    // The outline is drawn one thickness outside the points, so they stop short by that much and
    // the visible edge ends at the spoke's length.
    const float length = spokes_[i].length - SlimeScript::kThickness;
    slime_.points[i]->SetLocalPosition({spokes_[i].direction * length, 0});
  }
}

}  // namespace scoopwell
