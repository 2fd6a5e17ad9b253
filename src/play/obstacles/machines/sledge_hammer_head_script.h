// The stone head of a sledgehammer. Swung hard it digs into sand, and it strikes sparks off stone.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource;
class ParticleEmitter;
class RigidBody;

class SledgeHammerHeadScript : public Component {
 public:
  void OnStep() override;
  void OnContactBegin(const Contact& contact) override;

  // --- Set by the template

  RigidBody* rigidBody = nullptr;
  // The sparks of its lower and its upper face.
  ParticleEmitter* ps1 = nullptr;
  ParticleEmitter* ps2 = nullptr;
  AudioSource* audioSource = nullptr;
  std::vector<AudioClip> audioClips;

 private:
  void StrikeSparks(const Contact& contact);

  // When it last dug, in game time.
  float lastHit_ = -100;
};

}  // namespace scoopwell
