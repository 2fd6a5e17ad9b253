/*
 * Runs one named state at a time as a routine that turns elapsed time into a `Pose` and lays it
 * over the node's resting transform. `Play` starts a state afresh, and one that ends may start the
 * next. `Apply` remembers the pose last shown, so that disabling can take it off again.
 */
#include "platform/ui/animator.h"

#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {

Animator& Animator::AddState(std::string name, AnimationState state) {
  states_[std::move(name)] = std::move(state);
  return *this;
}

void Animator::Play(std::string_view state) {
  if (!running()) return;
  if (!states_.contains(state)) return LogWarning("{} has no animation {}", node().name(), state);
  state_ = state;
  ++plays_;
  StartRoutine(playing_, Play_CR());
}

float Animator::GetFloat(std::string_view name) const {
  const auto parameter = parameters_.find(name);
  return parameter == parameters_.end() ? 0 : parameter->second;
}

void Animator::OnDisable() {
  playing_.Stop();
  Apply({});
}

Routine Animator::Play_CR() {
  const AnimationState& state = states_[state_];
  co_await Animate(state.seconds, [&](float elapsed) {
    Pose pose;
    if (state.animate) state.animate(pose, state.seconds > 0 ? elapsed / state.seconds : 1);
    // `animate` may have disabled the node, and the rest pose that `OnDisable` applied must then
    // stand.
    if (running()) Apply(pose);
  });
  const int play = plays_;
  if (state.finished) state.finished();
  // `finished` may have played something else.
  if (play != plays_ || state.next.empty()) co_return;
  // Gives a state of no length that follows itself a frame between its turns.
  if (state.seconds <= 0) co_await NextFrame();
  Play(state.next);
}

void Animator::Apply(const Pose& pose) {
  // Whatever the pose leaves alone stays free for others to change.
  const Pose rest;
  if (pose.scale != pose_.scale) {
    // The resting scale is read only on leaving rest: a node at 2 with a pose of 1.5 shows 3, and
    // returns to 2.
    if (pose_.scale == rest.scale) restScale_ = node().scale();
    node().SetScale(restScale_ * pose.scale);
  }
  if (pose.angles != pose_.angles) {
    if (pose_.angles == rest.angles) restRotation_ = node().localRotation();
    node().SetLocalRotation(restRotation_ * FromEuler(pose.angles));
  }
  if (pose.offset != pose_.offset) {
    if (auto* rect = node().Get<RectTransform>()) {
      rect->SetNudge(XY(pose.offset));
    } else {
      // Adds only the change since the last pose, so moves made by others survive.
      node().SetLocalPosition(node().localPosition() + pose.offset - pose_.offset);
    }
  }
  pose_ = pose;
}

}  // namespace scoopwell
