#include "core/math/qb_lerp.h"

#include <cmath>

namespace scoopwell::QBLerp::curve {
namespace {

// A dropped ball: one fall and three ever smaller hops.
float Bounces(float x) {
  constexpr float kSpan = 2.75f;
  const auto hop = [x](float apexTime, float apex) {
    return kSpan * kSpan * Quad(x - apexTime / kSpan) + apex;
  };
  if (x < 1 / kSpan) return hop(0, 0);
  if (x < 2 / kSpan) return hop(1.5f, 0.75f);
  if (x < 2.5f / kSpan) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

}  // namespace

float Sine(float x) { return 1 - std::cos(x * kPi / 2); }

float Expo(float x) { return std::exp2(10 * (x - 1)); }

float Circ(float x) { return 1 - std::sqrt(1 - x * x); }

float Bounce(float x) { return Out(Bounces, x); }

float Elastic(Form form, float distance, float t, float amplitude, float period, float d) {
  if (t == 0) return 0;
  if (period == -1) period = (form == Form::InOut ? 0.45f : 0.3f) * d;
  float phase = period / 4;
  if (std::abs(distance) > amplitude) {
    amplitude = distance;
  } else if (amplitude != 0) {
    phase = period / (2 * kPi) * std::asin(distance / amplitude);
  }

  // `u` is the time from the widest swing, in durations; the swing dies away on both sides of it.
  const auto wave = [&](float u) {
    return amplitude * std::sin((u * d - phase) * 2 * kPi / period);
  };
  const auto building = [&](float u) { return -std::exp2(10 * u) * wave(u); };
  const auto dying = [&](float u) { return std::exp2(-10 * u) * wave(u); };

  const float x = t / d;
  if (form == Form::In) return building(x - 1);
  if (form == Form::Out) return distance + dying(x);
  return x < 0.5f ? building(2 * x - 1) / 2 : distance + dying(2 * x - 1) / 2;
}

}  // namespace scoopwell::QBLerp::curve
