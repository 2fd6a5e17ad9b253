/*
 * Checks the world-wide settings and passes them on to the shared `sim::World`, turning gravity
 * from board units into metres and back. Bad values are dropped or clamped here, before the world
 * sees them. The constructor goes through `Reset`, so a new world and a reset one get the same
 * defaults.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/sim/body.h"
#include "platform/physics/sim/world.h"

namespace scoopwell {
namespace {

constexpr int kDefaultVelocityIterations = 8;
constexpr int kDefaultPositionIterations = 3;
constexpr float kShortestStep = 1e-5f;

bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace

Physics::Physics() : world_(std::make_shared<sim::World>()) { Reset(); }
Physics::~Physics() = default;

void Physics::Step(float seconds) {
  // `Body::BeginStep` divides by the step's length, so zero, negative and tiny steps are skipped.
  if (sim::IsUsable(seconds) && seconds >= kShortestStep) world_->Step(seconds);
}

Vec2 Physics::gravity() const { return sim::ToUnits(world_->box2d.GetGravity()); }

void Physics::SetGravity(Vec2 gravity) {
  if (!sim::IsUsable(gravity) || gravity == this->gravity()) return;
  world_->box2d.SetGravity(sim::ToMeters(gravity));
  // Sleeping bodies are not simulated and would hang where they are under the new gravity.
  for (sim::Body* body : world_->bodies) body->box2d().SetAwake(true);
}

int Physics::velocityIterations() const { return world_->velocityIterations; }

int Physics::positionIterations() const { return world_->positionIterations; }

void Physics::SetIterations(int velocity, int position) {
  world_->velocityIterations = std::max(velocity, 1);
  world_->positionIterations = std::max(position, 1);
}

bool Physics::LayersCollide(int a, int b) const {
  return IsLayer(a) && IsLayer(b) && world_->LayersCollide(a, b);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
  if (IsLayer(a) && IsLayer(b)) world_->SetLayersCollide(a, b, collide);
}

void Physics::Reset() {
  SetGravity(kDefaultGravity);
  SetIterations(kDefaultVelocityIterations, kDefaultPositionIterations);
  for (int a = 0; a < kLayerCount; ++a) {
    // Starting at `a` takes each unordered pair once, a layer with itself included: 528 pairs for
    // 32 layers.
    for (int b = a; b < kLayerCount; ++b) SetLayersCollide(a, b, true);
  }
}

}  // namespace scoopwell
