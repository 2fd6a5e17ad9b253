// Runs the started routines. Private to the scene.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/routine.h"

namespace scoopwell {

// One started routine, with the routines it awaits.
class Task : public Referable {
 public:
  Task(Routine routine, bool needsActiveNode);

  // The routine's memory stays until the scheduler sweeps, so a routine may stop itself.
  void Stop() { Expire(); }
  bool needsActiveNode() const { return needsActiveNode_; }

  // Runs up to the next wait.
  void Resume();
  void Await(Wait& wait, std::coroutine_handle<> waiter);
  void ResumeIfDue(Phase phase, std::int64_t round);

 private:
  Routine routine_;
  std::coroutine_handle<> waiter_;
  Wait* wait_ = nullptr;
  std::int64_t waitingSince_ = 0;
  bool needsActiveNode_;
};

class Scheduler {
 public:
  // The task has not run yet.
  Task& Add(Routine routine, bool needsActiveNode);

  // Resumes, in the order they were started, the routines whose wait for this phase is over.
  void Run(Phase phase);
  // Frees the routines that have ended. Never called from inside one.
  void Sweep();

  // Counts the calls of `Run`.
  std::int64_t round() const { return round_; }
  // Started and not yet swept away.
  int taskCount() const { return static_cast<int>(tasks_.size()); }

 private:
  std::vector<std::unique_ptr<Task>> tasks_;
  std::int64_t round_ = 0;
};

}  // namespace scoopwell
