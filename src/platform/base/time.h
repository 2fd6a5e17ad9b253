// The game's clocks, in seconds. Whoever runs the frames says how long each one took, so a test or
// the driver can run them at any pace.
#pragma once

#include <cstdint>

#include "platform/base/current.h"

namespace scoopwell {

class Time : public Current<Time> {
 public:
  static constexpr float kDefaultStep = 0.02f;
  // After a longer frame the game slows down instead of catching up.
  static constexpr double kLongestFrame = 1.0 / 3;

  // Game time and how much of it this frame took. Inside a physics step, both are the step's.
  float now() const { return static_cast<float>(inStep_ ? stepTime_ : frameTime_); }
  float delta() const { return inStep_ ? step_ : delta_; }

  // Time that the scale and long frames leave alone.
  float unscaledNow() const { return static_cast<float>(unscaledTime_); }
  float unscaledDelta() const { return unscaledDelta_; }

  // Game seconds to a real second.
  float scale() const { return scale_; }
  void SetScale(float scale);

  // The length of a physics step, in game time.
  float step() const { return step_; }
  void SetStep(float seconds);

  // How far the frame's time is into the next step, from 0 to 1.
  float stepProgress() const;

  std::int64_t frame() const { return frame_; }

  void BeginFrame(double realSeconds);
  // Time that goes by with no frames at all.
  void PassInBackground(double realSeconds) { unscaledTime_ += realSeconds; }
  // Enters the next physics step when one is due; otherwise returns to frame time.
  bool NextStep();

 private:
  double frameTime_ = 0;
  double stepTime_ = 0;
  double unscaledTime_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float scale_ = 1;
  float step_ = kDefaultStep;
  std::int64_t frame_ = 0;
  bool inStep_ = false;
};

}  // namespace scoopwell
