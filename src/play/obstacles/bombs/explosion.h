// The flash and bang of a bomb, drawn over the board on the in-level screen. It is made at the
// bomb's place on the board, and destroys itself.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource;

class Explosion : public Component {
 public:
  // 1 for an ordinary bomb.
  void Show(float size);

  // The fireball, the shock wave and the glare.
  Node* explo = nullptr;
  Node* wave = nullptr;
  Node* light = nullptr;
  AudioSource* audioSource = nullptr;
  std::vector<AudioClip> bombClips;
};

}  // namespace scoopwell
