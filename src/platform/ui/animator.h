// Plays named animation states on its node, on a canvas or in a world, in game time.
//
//   animator.AddState("Jump", {.seconds = 0.5f, .animate = [](Pose& pose, float t) {
//     pose.offset.y = 2 * std::sin(t * kPi);
//   }});
//
// A state may also move other nodes that it has captured; it is then up to the other states to put
// them back. A state at rest costs nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

// How the node differs from the way it stood before it was animated.
struct Pose {
  Vec3 offset;
  Vec3 angles;
  Vec3 scale{1};

  bool operator==(const Pose&) const = default;
};

struct AnimationState {
  float seconds = 0;
  // Gets a pose at rest and the share of `seconds` that has passed, the last time exactly 1.
  std::function<void(Pose& pose, float t)> animate;
  // What plays afterwards: its own name to loop, none to hold the last pose.
  std::string next;
  // Called when it has played to its end.
  Action finished;
};

class Animator : public Component {
 public:
  // Replaces a state of the same name.
  Animator& AddState(std::string name, AnimationState state);

  // From its start. On an inactive node nothing happens.
  void Play(std::string_view state);
  // A trigger plays the state of its name.
  void SetTrigger(std::string_view trigger) { Play(trigger); }
  const std::string& state() const { return state_; }

  // For states to read. False or 0 until set.
  void SetFloat(std::string name, float value) { parameters_[std::move(name)] = value; }
  void SetBool(std::string name, bool value) { SetFloat(std::move(name), value); }
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  void OnEnable() override { Play(defaultState); }
  void OnDisable() override;

  // Plays whenever the animator is enabled. "Idle" stands still unless it is replaced.
  std::string defaultState = "Idle";

 private:
  Routine Play_CR();
  void Apply(const Pose& pose);

  std::map<std::string, AnimationState, std::less<>> states_{{"Idle", {}}};
  std::map<std::string, float, std::less<>> parameters_;
  std::string state_;
  RoutineHandle playing_;
  int plays_ = 0;

  Pose pose_;
  Quat restRotation_;
  Vec3 restScale_{1};
};

}  // namespace scoopwell
