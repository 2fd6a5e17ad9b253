/*
 * Gives the waits their sense of time. A `co_await` on a wait hands it to the routine's `Task`,
 * and the scheduler then asks `IsOver` each time the wait's phase comes round.
 */
#include "platform/scene/routine.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/scene/scheduler.h"

namespace scoopwell {
namespace {

// Frame times are sums of rounded numbers: a wait of 0.1 s must take six frames, not seven.
constexpr float kSlack = 0.0001f;

float Now(Clock clock) {
  return clock == Clock::Unscaled ? Time::Get().unscaledNow() : Time::Get().now();
}

}  // namespace

void RoutineHandle::Stop() {
  if (task_) task_->Stop();
}

void Wait::await_suspend(Routine::Handle routine) { routine.promise().task->Await(*this, routine); }

Seconds::Seconds(float seconds, Clock clock)
    : Wait(Phase::AfterFrameHooks),
      clock_(clock),
      end_(Now(clock) + seconds),
      startFrame_(Time::Get().frame()) {}

// Both tests matter: `Seconds(0)` has reached its end time at once, so only the frame count holds
// the routine until the next frame.
bool Seconds::IsOver() { return Time::Get().frame() > startFrame_ && Now(clock_) >= end_ - kSlack; }

TimedWait::TimedWait(float seconds, Clock clock)
    : Wait(clock == Clock::Step ? Phase::AfterStep : Phase::EndOfFrame),
      clock_(clock),
      duration_(seconds > 0 ? seconds : 0) {}

void TimedWait::Advance() {
  elapsed_ += clock_ == Clock::Unscaled ? Time::Get().unscaledDelta() : Time::Get().delta();
  // Snapping to the exact duration lets `finished` compare without slack.
  if (elapsed_ >= duration_ - kSlack) elapsed_ = duration_;
}

}  // namespace scoopwell
