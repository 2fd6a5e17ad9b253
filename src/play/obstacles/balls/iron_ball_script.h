// A heavy ball that is not the player's and can block a cup. It sits beside the obstacle's script.
#pragma once

#include "platform/scene/component.h"
#include "play/common/cup_blocker.h"

namespace scoopwell {

class IronBallScript : public Component {
 public:
  explicit IronBallScript(const RigidBody& body) : rigidBody_(body) {}

  void OnStep() override { blocker_.Step(rigidBody_); }

 private:
  const RigidBody& rigidBody_;
  CupBlocker blocker_;
};

}  // namespace scoopwell
