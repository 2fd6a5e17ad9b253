/*
 * Defines the stock motions as functions that turn a time t from 0 to 1 into a pose, and registers
 * them on an animator with their length in seconds and the state that follows. A state that names
 * itself as the next one loops.
 */
#include "screens/layouts/stock_animations.h"

#include <cmath>

#include "screens/layouts/widgets.h"

namespace scoopwell {

// The sine is 0 at t = 0 and the squared factor is 0 at t = 1, so a motion starts and ends at rest
// even with 2.5 swings. With 2 swings the first peak, at t = 0.125, is 0.875 * 0.875, about 0.77.
float Wobble(float t, float swings) { return std::sin(t * swings * 2 * kPi) * (1 - t) * (1 - t); }

namespace {

// From 0 up to 1 and back, smoothly.
float Swell(float t) { return 0.5f - 0.5f * std::cos(t * 2 * kPi); }

void Bounce(Pose& pose, float t) { pose.scale = Vec3(1 + 0.26f * Wobble(t, 2)); }

void BigBounce(Pose& pose, float t) {
  pose.scale = Vec3(1 + 0.5f * Wobble(t, 2.5f));
  pose.angles.z = 7 * Wobble(t, 3.5f);
}

void Shake(Pose& pose, float t) { pose.offset.x = 12 * Wobble(t, 4); }

// A wiggle, and then a pause for as long.
void Alert(Pose& pose, float t) {
  // Reaches 1 at t = 0.5, where both curves are back at 0, and stays there for the pause.
  const float wiggle = Clamp01(2 * t);
  pose.scale = Vec3(1 + 0.18f * Swell(wiggle));
  pose.angles.z = 16 * Wobble(wiggle, 3);
}

void Reward(Pose& pose, float t) { pose.scale = Vec3(1 + 0.06f * Swell(t)); }

// A full turn ends where it began, so the loop shows no jump.
void Spin(Pose& pose, float t) { pose.angles.z = -360 * t; }

}  // namespace

Animator& AddAnimator(Node& node) {
  // An animator that is already there is returned as it is, without the stock states being added
  // to it.
  if (auto* existing = node.Get<Animator>()) return *existing;
  return node.Add<Animator>()
      .AddState("Bounce", {0.6f, Bounce, "Idle"})
      .AddState("BigBounce", {0.9f, BigBounce, "Idle"})
      .AddState("Shake", {0.5f, Shake, "Idle"})
      .AddState("Alert", {1.4f, Alert, "Alert"})
      .AddState("Reward", {1.1f, Reward, "Reward"})
      .AddState("Spin", {18, Spin, "Spin"});
}

}  // namespace scoopwell
