// A pickup: a bubble that lies in the sand until a ball touches it and takes its power. It sits
// beside an `ObstacleScript`, which pauses, undoes and records its body.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "play/common/play_object.h"
#include "play/common/undo_stack.h"
#include "play/powers/power_type.h"

namespace scoopwell {

class AudioSource;
class BallScript;
class MeshRenderer;
class ObstacleScript;
class ParticleEmitter;
class RigidBody;

class PowerUpScript : public Component, public PlayObject {
 public:
  // A `PowerType` number and, for ReColor, a `BallColor` number. With a number that this build
  // doesn't know, the pickup stays out of the level.
  void Setup(int power, int color);

  // Nothing happens when the power is already gone.
  void PowerUpNow(BallScript& ball);
  void UndoPowerupStarted(PowerType type);
  bool taken() const { return taken_; }

  void SaveStateForUndo() override;
  void RestoreStateForUndo() override;

  void OnStep() override;
  void OnLateFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;

  // --- Set by the template

  ObstacleScript* obstacleScript = nullptr;
  RigidBody* rigidBody = nullptr;
  // All that shows, and within it the holder of the icons, which rights itself.
  Node* container = nullptr;
  Node* rotateObject = nullptr;
  // By `PowerType`.
  std::vector<Node*> icons;
  // Its second material is the paint.
  MeshRenderer* reColorRenderer = nullptr;
  ParticleEmitter* party = nullptr;
  AudioSource* audioSource = nullptr;

  // --- From its set-up

  PowerType powerType = PowerType::Bomb;
  int colorIndex = 0;

  // --- In play

  Ref<BallScript> poweredUpBall;
  // The ball that a Multi pickup has become.
  Ref<BallScript> extraBall;

 private:
  struct SavedProps {
    bool taken;
  };

  void SetTaken(bool taken);

  // Kept apart from `poweredUpBall`, which an undo may destroy first if it is an extra ball.
  bool taken_ = false;
  UndoStack<SavedProps> savedProps_;
  // At the start of this step.
  Vec2 vel_;
  float speed_ = 0;
  float turn_ = 0;
};

}  // namespace scoopwell
