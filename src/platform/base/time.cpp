#include "platform/base/time.h"

#include <algorithm>

#include "platform/base/math.h"

namespace scoopwell {
namespace {

constexpr float kShortestStep = 0.001f;
constexpr float kLargestScale = 100;
// Lets a step that ends on the frame, give or take rounding, run in that frame.
constexpr double kSlack = 1e-6;

}  // namespace

void Time::SetScale(float scale) {
  if (scale >= 0) scale_ = std::min(scale, kLargestScale);
}

void Time::SetStep(float seconds) {
  if (seconds >= kShortestStep) step_ = seconds;
}

float Time::stepProgress() const {
  return Clamp01(static_cast<float>(frameTime_ - stepTime_) / step_);
}

void Time::BeginFrame(double realSeconds) {
  const double gameSeconds = std::min(realSeconds, kLongestFrame) * scale_;
  ++frame_;
  unscaledTime_ += realSeconds;
  unscaledDelta_ = static_cast<float>(realSeconds);
  frameTime_ += gameSeconds;
  delta_ = static_cast<float>(gameSeconds);
}

bool Time::NextStep() {
  inStep_ = stepTime_ + step_ <= frameTime_ + kSlack;
  if (inStep_) stepTime_ += step_;
  return inStep_;
}

}  // namespace scoopwell
