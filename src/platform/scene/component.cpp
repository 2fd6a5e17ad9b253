/*
 * Runs a component's life: created once, switched on and off as its node and `enabled_` change,
 * then retired and killed. `UpdateRunning` is the one place that compares what should be with
 * `running_` and calls `OnEnable` or `OnDisable`. Routines and delayed calls are both scheduler
 * tasks, told apart by `needsActiveNode`.
 */
#include "platform/scene/component.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace scoopwell {
namespace {

Routine CallLater(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

void Component::DestroyComponent() {
  if (retired_) return;
  Retire();
  Kill();
  Scene::Get().Bury(node_->Remove(*this));
}

void Component::StartRoutine(Routine routine) {
  RoutineHandle unnamed;
  StartRoutine(unnamed, std::move(routine));
}

void Component::StartRoutine(RoutineHandle& handle, Routine routine) {
  Start(handle, std::move(routine), true);
}

void Component::CallAfter(float seconds, Action action) {
  RoutineHandle unnamed;
  CallAfter(unnamed, seconds, std::move(action));
}

void Component::CallAfter(RoutineHandle& handle, float seconds, Action action) {
  Start(handle, CallLater(seconds, std::move(action)), false);
}

void Component::Start(RoutineHandle& handle, Routine routine, bool needsActiveNode) {
  handle.Stop();
  if (retired_ || (needsActiveNode && !node_->activeInScene())) return;
  Task& task = Scene::Get().scheduler().Add(std::move(routine), needsActiveNode);
  std::erase(tasks_, nullptr);
  tasks_.push_back(task);
  handle.task_ = task;
  // Comes last, so that a routine can already be stopped through its handle during its first
  // stretch.
  task.Resume();
}

void Component::StopAllRoutines() {
  for (Task* task : tasks_) {
    if (task && task->needsActiveNode()) task->Stop();
  }
}

void Component::Create() {
  if (created_ || retired_) return;
  created_ = true;
  Scene::Get().Enlist(*this);
  OnCreate();
}

void Component::UpdateRunning() {
  const bool shouldRun = created_ && !retired_ && enabled_ && node_->activeInScene();
  if (shouldRun == running_) return;
  // Set before the hooks, so that one which calls `SetEnabled` finds the new state.
  running_ = shouldRun;
  if (running_) {
    if (!started_) Scene::Get().QueueStart(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Retire() {
  if (retired_) return;
  // Set first, as it makes `UpdateRunning` switch the component off: `OnDisable` comes before
  // `OnDestroy`.
  retired_ = true;
  UpdateRunning();
  if (created_) OnDestroy();
}

void Component::Kill() {
  for (Task* task : tasks_) {
    if (task) task->Stop();
  }
  Expire();
}

}  // namespace scoopwell
