// Easing: the value on the way from `a` to `b` after `t` of `d` seconds.
//
//   QBLerp::EaseOutCubic(from, to, elapsed, duration)
//
// Every curve works on numbers, vectors and colours. Only `LinearTween` and the number form of
// `EaseInOut` stop at the end; the others run on when `t` passes `d`.
#pragma once

#include <type_traits>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace scoopwell::QBLerp {

// A curve gives the share of the way covered at a share `x` of the time. Each is written as it
// eases in; `Out` and `InOut` make the other two forms from it.
namespace curve {

using Curve = float (*)(float x);

constexpr float Quad(float x) { return x * x; }
constexpr float Cubic(float x) { return x * x * x; }
constexpr float Quart(float x) { return Quad(x) * Quad(x); }
constexpr float Quint(float x) { return Quad(x) * Cubic(x); }
float Sine(float x);
float Expo(float x);
float Circ(float x);
float Bounce(float x);

struct Back {
  float operator()(float x) const { return x * x * ((overshoot + 1) * x - overshoot); }
  float overshoot;
};

template <typename In>
float Out(const In& in, float x) {
  return 1 - in(1 - x);
}

template <typename In>
float InOut(const In& in, float x) {
  return x < 0.5f ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2;
}

enum class Form { In, Out, InOut };

template <typename In>
float Shaped(const In& in, Form form, float x) {
  return form == Form::In ? in(x) : form == Form::Out ? Out(in, x) : InOut(in, x);
}

// How far from the start an elastic movement over the signed `distance` has come.
float Elastic(Form form, float distance, float t, float amplitude, float period, float d);

}  // namespace curve

// Whole numbers and doubles are eased as floats.
template <typename T>
using Eased = std::conditional_t<std::is_arithmetic_v<T>, float, T>;

template <typename T>
Eased<T> Between(Eased<T> a, Eased<T> b, float share) {
  return a + (b - a) * share;
}

template <curve::Curve kCurve, curve::Form kForm>
struct Easing {
  template <typename T>
  Eased<T> operator()(T a, Eased<T> b, float t, float d) const {
    return Between<T>(a, b, curve::Shaped(kCurve, kForm, t / d));
  }
};

// Swings out past an end, the further the larger `s`.
template <curve::Form kForm>
struct BackEasing {
  template <typename T>
  Eased<T> operator()(T a, Eased<T> b, float t, float s, float d) const {
    const curve::Back back{kForm == curve::Form::InOut ? 1.525f * s : s};
    return Between<T>(a, b, curve::Shaped(back, kForm, t / d));
  }
};

// Wobbles with amplitude `m` and period `p`; a period of -1 is chosen to suit the duration.
template <curve::Form kForm>
struct ElasticEasing {
  float operator()(float a, float b, float t, float m, float p, float d) const {
    return t == d ? b : a + curve::Elastic(kForm, b - a, t, m, p, d);
  }
  Vec3 operator()(Vec3 a, Vec3 b, float t, float m, float p, float d) const {
    return t == d ? b : a + Normalized(b - a) * (*this)(0, glm::distance(a, b), t, m, p, d);
  }
};

inline constexpr Easing<curve::Quad, curve::Form::In> EaseInQuad;
inline constexpr Easing<curve::Quad, curve::Form::Out> EaseOutQuad;
inline constexpr Easing<curve::Quad, curve::Form::InOut> EaseInOutQuad;
inline constexpr Easing<curve::Cubic, curve::Form::In> EaseInCubic;
inline constexpr Easing<curve::Cubic, curve::Form::Out> EaseOutCubic;
inline constexpr Easing<curve::Cubic, curve::Form::InOut> EaseInOutCubic;
inline constexpr Easing<curve::Quart, curve::Form::In> EaseInQuart;
inline constexpr Easing<curve::Quart, curve::Form::Out> EaseOutQuart;
inline constexpr Easing<curve::Quart, curve::Form::InOut> EaseInOutQuart;
inline constexpr Easing<curve::Quint, curve::Form::In> EaseInQuint;
inline constexpr Easing<curve::Quint, curve::Form::Out> EaseOutQuint;
inline constexpr Easing<curve::Quint, curve::Form::InOut> EaseInOutQuint;
inline constexpr Easing<curve::Sine, curve::Form::In> EaseInSine;
inline constexpr Easing<curve::Sine, curve::Form::Out> EaseOutSine;
inline constexpr Easing<curve::Sine, curve::Form::InOut> EaseInOutSine;
inline constexpr Easing<curve::Expo, curve::Form::In> EaseInExpo;
inline constexpr Easing<curve::Expo, curve::Form::Out> EaseOutExpo;
inline constexpr Easing<curve::Expo, curve::Form::InOut> EaseInOutExpo;
inline constexpr Easing<curve::Circ, curve::Form::In> EaseInCirc;
inline constexpr Easing<curve::Circ, curve::Form::Out> EaseOutCirc;
inline constexpr Easing<curve::Circ, curve::Form::InOut> EaseInOutCirc;
inline constexpr Easing<curve::Bounce, curve::Form::In> EaseInBounce;
inline constexpr Easing<curve::Bounce, curve::Form::Out> EaseOutBounce;
inline constexpr Easing<curve::Bounce, curve::Form::InOut> EaseInOutBounce;
inline constexpr BackEasing<curve::Form::In> EaseInBack;
inline constexpr BackEasing<curve::Form::Out> EaseOutBack;
inline constexpr BackEasing<curve::Form::InOut> EaseInOutBack;
inline constexpr ElasticEasing<curve::Form::In> EaseInElastic;
inline constexpr ElasticEasing<curve::Form::Out> EaseOutElastic;
inline constexpr ElasticEasing<curve::Form::InOut> EaseInOutElastic;

template <typename T>
Eased<T> LinearTween(T a, Eased<T> b, float t, float d) {
  return Between<T>(a, b, Clamp01(t / d));
}

template <typename T>
Eased<T> EaseInOut(T a, Eased<T> b, float t, float d) {
  return std::is_arithmetic_v<T> && t >= d ? b : EaseInOutQuad(a, b, t, d);
}

}  // namespace scoopwell::QBLerp
