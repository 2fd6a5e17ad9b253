// A soft ball with no cup. It rolls like the player's, and spikes burst it for good.
#pragma once

#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class MeshRenderer;

class PinkBallScript : public ObstacleScript {
 public:
  void ExplodeNow();
  // Squishes as after a hit at that speed.
  void Bounce(float strength);

  void OnStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;

  // --- Set by the template

  // Each hangs under the one before. The first points at the last contact, the second is squished
  // and the third rolls with the body.
  Node* rotateObject = nullptr;
  Node* scaleObject = nullptr;
  Node* innerRotateObject = nullptr;
  MeshRenderer* thisRenderer = nullptr;
  // Kept upright.
  Node* shineObject = nullptr;

 private:
  // Levels with older records were made for a ball under plain physics.
  bool rollsLikeABall() const;
  void PointAt(Vec2 contactPoint);

  // At the start of this step, and so before any contact in it.
  Vec2 vel_;
  float speed_ = 0;
  bool isMoving_ = false;
  float ballAngle_ = 0;
  float lastSquish_ = 0;
  RoutineHandle squishing_;
};

}  // namespace scoopwell
