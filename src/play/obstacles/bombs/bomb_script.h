// A bomb. It arms itself once it has moved fast, and goes off when it then comes to rest or is
// stopped hard; a hard hit or another bomb's blast sets it off at once. It sits beside the
// obstacle's script, and stays in the scene, hidden, after it has gone off.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "play/common/play_object.h"
#include "play/common/undo_stack.h"

namespace scoopwell {

class AudioSource;
class MeshRenderer;
class ObstacleScript;
class ParticleEmitter;
class RigidBody;

class BombScript : public Component, public PlayObject {
 public:
  bool isBlinking() const { return state_.isBlinking; }
  bool exploding() const { return state_.exploding; }
  // 1 for an ordinary bomb.
  float scale() const;

  void StartBlink();
  void StopBlink();
  void ExplodeNow();
  // When a blast that is `delay` seconds away arrives.
  void ExplodeOnBlast(float delay) { StartRoutine(AwaitBlast_CR(delay)); }
  void UndoExplode();

  void SaveStateForUndo() override { savedProps_.Push(state_); }
  void RestoreStateForUndo() override;
  void Playback(const SolutionPlayback& move) override;

  void OnStart() override;
  void OnStep() override;
  void OnContactBegin(const Contact& contact) override;

  // --- Set by the template

  ObstacleScript* obstacleScript = nullptr;
  RigidBody* rigidBody = nullptr;
  // On the bomb's own node. Its second material is the lamp.
  MeshRenderer* renderer = nullptr;
  // Holds the beep.
  AudioSource* audioSource = nullptr;
  // Burn at the fuse while it blinks.
  ParticleEmitter* sparks = nullptr;

 private:
  // Speeds are board units a second.
  struct SavedProps {
    bool exploding = false;
    bool isBlinking = false;
    Vec2 lastPos;
    float speed = 0;
    // Since it was armed.
    float maxSpeed = 0;
    // Both smoothed over the last few steps.
    float acceleration = 0;
    float averageSpeed = 0;
    // Slow steps, towards going off at rest.
    int stillCounter = 0;
    // Steps in which it was live.
    int frameCounter = 0;
  };

  void MeasureMotion();
  void CountDown();
  void SetLamp(bool lit);
  float NextBlinkWait(float wait);
  Routine Blink_CR();
  Routine AwaitBlast_CR(float delay);

  SavedProps state_;
  UndoStack<SavedProps> savedProps_;
  float lastCollisionTime_ = 0;
  int sourceLayer_ = 0;
  // Where a replay first put it.
  std::optional<Vec2> startPos_;
  RoutineHandle blinking_;
};

}  // namespace scoopwell
