// A burning ball that is not the player's and can block a cup. It sits beside the obstacle's
// script.
#pragma once

#include "platform/scene/component.h"
#include "play/common/cup_blocker.h"

namespace scoopwell {

class MeshRenderer;

class FireBallScript : public Component {
 public:
  // The renderer's second material is the coat that flickers.
  FireBallScript(const RigidBody& body, MeshRenderer& renderer)
      : rigidBody_(body), renderer_(renderer) {}

  void OnStart() override;
  void OnStep() override { blocker_.Step(rigidBody_); }
  void OnFrame() override;

 private:
  const RigidBody& rigidBody_;
  MeshRenderer& renderer_;
  CupBlocker blocker_;
  float glowAngle_ = 0;
};

}  // namespace scoopwell
