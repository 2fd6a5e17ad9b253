#include "platform/physics/cloth.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr float kTick = 1.f / 60;
constexpr int kMostTicksInAFrame = 3;
// Shares for one tick: of its speed that a knot keeps, and of the way to its place that it is
// pulled. That pull stands in for gravity, so the net hangs at rest exactly as it was built.
constexpr float kSpeedKept = 0.9f;
constexpr float kPullHome = 0.035f;
constexpr int kTighteningPasses = 2;
// The cloth sleeps once no knot has gone this far in a tick, for this many ticks.
constexpr float kStillDistance = 0.002f;
constexpr int kStillTicks = 12;

void Tighten(Cloth::Knot& a, Cloth::Knot& b, float length) {
  const Vec3 span = b.position - a.position;
  const float distance = glm::length(span);
  if (distance <= length) return;
  const Vec3 excess = span * ((1 - length / distance) / (a.pinned || b.pinned ? 1 : 2));
  if (!a.pinned) a.position += excess;
  if (!b.pinned) b.position -= excess;
}

void PushOut(Cloth::Knot& knot, Vec4 sphere) {
  const Vec3 offset = knot.position - Vec3(sphere);
  if (glm::length(offset) < sphere.w) knot.position = Vec3(sphere) + Normalized(offset) * sphere.w;
}

}  // namespace

int Cloth::AddKnot(Vec3 position, bool pinned) {
  knots_.push_back({position, position, position, pinned});
  extent_ = std::max(extent_, glm::length(position));
  return static_cast<int>(knots_.size()) - 1;
}

void Cloth::AddThread(int from, int to) {
  threads_.push_back({from, to, glm::distance(knots_.at(from).rest, knots_.at(to).rest)});
}

void Cloth::OnLateFrame() {
  std::vector<Vec4> spheres = FindSpheres();
  const auto samePlace = [](Vec4 a, Vec4 b) { return glm::distance(a, b) < kStillDistance; };
  if (!std::ranges::equal(spheres, spheres_, samePlace)) {
    spheres_ = std::move(spheres);
    ticksUntilSleep_ = kStillTicks;
  }
  if (ticksUntilSleep_ == 0) return;

  // Rounded, so that frames of about one tick get exactly one each.
  owedTime_ = std::min(owedTime_ + Time::Get().delta(), kMostTicksInAFrame * kTick);
  for (; owedTime_ > kTick / 2 && ticksUntilSleep_ > 0; owedTime_ -= kTick) {
    ticksUntilSleep_ = Tick() < kStillDistance ? ticksUntilSleep_ - 1 : kStillTicks;
    ++revision_;
  }
}

std::vector<Vec4> Cloth::FindSpheres() const {
  std::vector<Vec4> spheres;
  for (const Ref<ClothCollider>& collider : colliders) {
    if (!collider || !collider->running()) continue;
    const Vec3 center = node().ToLocal(collider->node().position());
    const float radius = collider->radius * collider->node().worldScale().x / node().worldScale().x;
    if (glm::length(center) < extent_ + radius) spheres.emplace_back(center, radius);
  }
  return spheres;
}

float Cloth::Tick() {
  for (Knot& knot : knots_) {
    const Vec3 move = (knot.position - knot.previous) * kSpeedKept;
    knot.previous = knot.position;
    knot.position += move + (knot.rest - knot.position) * kPullHome;
  }
  for (int pass = 0; pass < kTighteningPasses; ++pass) {
    for (const Thread& thread : threads_) {
      Tighten(knots_[thread.from], knots_[thread.to], thread.length);
    }
  }
  // Spheres come last: the net would rather stretch than cut into one.
  float farthest = 0;
  for (Knot& knot : knots_) {
    if (knot.pinned) continue;
    for (Vec4 sphere : spheres_) PushOut(knot, sphere);
    farthest = std::max(farthest, glm::distance(knot.position, knot.previous));
  }
  return farthest;
}

}  // namespace scoopwell
