// Routines: member functions that pause and go on over many frames.
//
//   Routine Door::Open_CR() {
//     co_await Seconds(0.5f);
//     co_await Animate(1.0f, [&](float elapsed) { node().SetAngle(90 * elapsed); });
//   }
//   StartRoutine(opening_, Open_CR());
//
// A routine belongs to the component that started it, and ends when that is destroyed or its node
// deactivated. One that is stopped while it runs goes on to its next wait and is freed there.
//
// Arguments live in the routine, so take them by value. And g++ 12 miscompiles three things:
// `co_await` inside a condition, a lambda that is itself a coroutine, and a temporary that owns
// memory inside a `co_await` expression (name it first).
#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/base/ref.h"

namespace scoopwell {

class Task;

// Where in the frame a routine goes on.
enum class Phase { AfterStep, AfterFrameHooks, EndOfFrame };

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // Hands control back to the routine that awaited this one, if any.
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Fatal("An exception left a routine"); }

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // `co_await Other_CR()` runs the other routine as a piece of this one.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller) {
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {}

 private:
  friend class Task;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// The name of a running routine or a pending delayed call, to stop it by.
class RoutineHandle {
 public:
  bool running() const { return task_ != nullptr; }
  void Stop();

 private:
  friend class Component;
  Ref<Task> task_;
};

// The base of what a routine can `co_await`. Waits own nothing.
class Wait {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

  Phase phase() const { return phase_; }
  // Asked once each time the phase comes round.
  virtual bool IsOver() { return true; }

 protected:
  explicit Wait(Phase phase) : phase_(phase) {}

 private:
  Phase phase_;
};

// Until the frame has been drawn.
struct EndOfFrame : Wait {
  EndOfFrame() : Wait(Phase::EndOfFrame) {}
};

// Until the next physics step has been simulated.
struct NextStep : Wait {
  NextStep() : Wait(Phase::AfterStep) {}
};

enum class Clock { Game, Unscaled, Step };

// For that long, and at least until the next frame.
class Seconds : public Wait {
 public:
  explicit Seconds(float seconds, Clock clock = Clock::Game);
  bool IsOver() override;

 private:
  Clock clock_;
  float end_;
  std::int64_t startFrame_;
};

struct NextFrame : Seconds {
  NextFrame() : Seconds(0) {}
};

// Looks once a frame until the condition holds.
template <typename Condition>
class Until : public Wait {
 public:
  static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference");
  explicit Until(Condition condition) : Wait(Phase::AfterFrameHooks), condition_(condition) {}
  bool await_ready() { return condition_(); }
  bool IsOver() override { return condition_(); }

 private:
  Condition condition_;
};

// The counting half of `Animate`.
class TimedWait : public Wait {
 protected:
  TimedWait(float seconds, Clock clock);
  bool finished() const { return elapsed_ >= duration_; }
  float elapsed() const { return elapsed_; }
  void Advance();

 private:
  Clock clock_;
  float duration_;
  float elapsed_ = 0;
};

// Calls `apply(elapsed)` at once with 0, then at the end of every frame (or after every step), the
// last time with exactly `seconds`.
template <typename Apply>
class Animate : public TimedWait {
 public:
  static_assert(std::is_trivially_destructible_v<Apply>, "Capture by reference");
  Animate(float seconds, Apply apply, Clock clock = Clock::Game)
      : TimedWait(seconds, clock), apply_(apply) {}

  bool await_ready() {
    apply_(elapsed());
    return finished();
  }
  bool IsOver() override {
    Advance();
    return await_ready();
  }

 private:
  Apply apply_;
};

}  // namespace scoopwell
