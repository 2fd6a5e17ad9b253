// A tube that sucks in what comes near its back and shoots it out along its x axis. It stands
// beside the obstacle's `ObstacleScript`. Rays do all the work: a pair that fans out behind it and
// pulls, and one down the tube that launches.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource;
class MeshRenderer;
class RigidBody;
struct Obstacle;

class AcceleratorScript : public Component {
 public:
  void Setup(const Obstacle& obstacle);
  // Makes the suction as loud as the nearest body is near.
  void UpdateSuckSound();

  void OnStep() override;

  // --- Set by the template

  // What the rays see. They stop at anything on these layers, with a body or without.
  LayerMask suckLayers = 0;
  // Its second material glows while something is being moved.
  MeshRenderer* rendr = nullptr;
  AudioSource* suckSource = nullptr;
  AudioSource* popSource = nullptr;
  std::vector<AudioClip> audioClips;

  bool glowing = false;

 private:
  static constexpr float kMaxDist = 7.5f;

  void CastSideRay(float angle);
  void CastMidRay();
  void Launch(RigidBody& body, const Node& part, float power);
  void PlayLaunchSound();
  void UpdateGlow();
  Routine Glow(bool on, Color target, float duration);

  int version_ = 0;
  float rotation_ = 0;
  Vec2 direction_;
  Vec2 raySource_;
  Vec2 tubeSource_;
  float midRayLength_ = 0;
  float angle_ = 0;

  // To the nearest body that a ray has seen in this step.
  float minDist_ = kMaxDist;
  float lastSpeed_ = 0;
  float lastRayHitTime_ = -1000;
  Color srcColor_;
  RoutineHandle glow_;
};

}  // namespace scoopwell
