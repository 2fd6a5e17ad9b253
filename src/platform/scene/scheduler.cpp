#include "platform/scene/scheduler.h"

#include "platform/scene/scene.h"

namespace scoopwell {

Task::Task(Routine routine, bool needsActiveNode)
    : routine_(std::move(routine)), waiter_(routine_.handle_), needsActiveNode_(needsActiveNode) {
  routine_.handle_.promise().task = this;
}

void Task::Resume() {
  wait_ = nullptr;
  waiter_.resume();
  if (routine_.handle_.done()) Stop();
}

void Task::Await(Wait& wait, std::coroutine_handle<> waiter) {
  wait_ = &wait;
  waiter_ = waiter;
  waitingSince_ = Scene::Get().scheduler().round();
}

void Task::ResumeIfDue(Phase phase, std::int64_t round) {
  // A wait that began in this very round is for the next one.
  if (!alive() || !wait_ || wait_->phase() != phase || waitingSince_ == round) return;
  // An animation's step can stop its own routine.
  if (wait_->IsOver() && alive()) Resume();
}

Task& Scheduler::Add(Routine routine, bool needsActiveNode) {
  return *tasks_.emplace_back(std::make_unique<Task>(std::move(routine), needsActiveNode));
}

void Scheduler::Run(Phase phase) {
  ++round_;
  for (std::size_t i = 0; i < tasks_.size(); ++i) tasks_[i]->ResumeIfDue(phase, round_);
}

void Scheduler::Sweep() {
  std::erase_if(tasks_, [](const auto& task) { return !task->alive(); });
}

}  // namespace scoopwell
