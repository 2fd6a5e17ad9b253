// What the two kinds of balloon share: their colour, their swaying flight and their wobble. It sits
// beside the obstacle's script. The lift is the template's: a body with its gravity turned round.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "play/common/play_object.h"

namespace scoopwell {

class AudioSource;
class MeshRenderer;
class ObstacleScript;
class RigidBody;

class BalloonBase : public Component, public PlayObject {
 public:
  void Pause() override { paused_ = true; }
  void Resume() override { paused_ = false; }

  void OnLateFrame() override;

  // --- Set by the template

  // By the record's `colorIndex`, which wraps round.
  std::vector<Color> colors;
  ObstacleScript* obstacleScript = nullptr;
  RigidBody* rigidBody = nullptr;
  MeshRenderer* renderer = nullptr;
  MeshRenderer* knot = nullptr;
  // The part that wobbles, and one that is kept upright.
  Node* scaleObject = nullptr;
  Node* rotateObject = nullptr;
  AudioSource* audioSource = nullptr;
  AudioClip bumpClip;

 protected:
  // Reads the record, and paints the skin and the knot.
  void Inflate();
  void Paint(MeshRenderer& part) const;
  // One step of air resistance. Answers how hard the breeze pushes along x just now, for the kind
  // to scale.
  float Drift();
  static bool IsAir(const Contact& contact);
  void Bump(float hitSpeed);

  // Turns it upright: a torque impulse for each unit that its top leans to the right.
  static constexpr float kRighting = 5;

  float ballRadius_ = 1;
  // The clock of the sway, in seconds.
  float time_ = 0;
  float lastSquish_ = 0;
  bool paused_ = false;

 private:
  RoutineHandle squishing_;
};

}  // namespace scoopwell
