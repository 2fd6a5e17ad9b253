// A puff of a turbine's air: a small body that steers along walls, keeps to its lane between them,
// and is gone once it has pushed whatever it hits.
#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "play/common/body_hold.h"
#include "play/common/play_object.h"

namespace scoopwell {

class TrailRenderer;

class AirParticleScript : public Component, public PlayObject {
 public:
  // In board units a second.
  static constexpr float kFullSpeed = 35;
  // The share of its speed that is left after a step.
  static constexpr float kDrag = 0.992f;

  static bool IsSpent(float age, float speed) { return age > 1 && speed < 12; }

  // `lane` is its place across the stream, from -1 on the left to 1 on the right.
  void Setup(Vec2 speedVector, float lane);

  void Pause() override;
  void Resume() override { hold_.Release(*rigidBody); }

  void OnStart() override;
  void OnStep() override;
  void OnContactBegin(const Contact&) override;

  // --- Set by the template

  RigidBody* rigidBody = nullptr;
  TrailRenderer* trail = nullptr;
  // The walls that it steers by.
  LayerMask layer = 0;
  float trailTime = 0.2f;
  // The share of the way to its lane that it covers in a step.
  float laneForceFactor = 0.3f;
  // How far to each side it looks for walls.
  float maxSpread = 5;

 private:
  void FollowSolution();
  void LookAhead();
  void KeepLane();

  BodyHold hold_;
  // At the start of this step; and the speed that it is to leave with.
  Vec2 vel_;
  float speed_ = 0;
  float lane_ = 0;
  float elapsedTime_ = 0;
  int counter_ = 0;
  // How sharply it turns at a wall, and how many seconds before.
  float damp_ = 0;
  float lookAhead_ = 0;

  bool solution_ = false;
  float pauseTime_ = 0;
  RoutineHandle trailReset_;
};

}  // namespace scoopwell
