// The shards that a ball bursts into. It destroys itself once they have gone.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource;
class MeshRenderer;
class SplitterPart;

class BallPartyScript : public Component {
 public:
  // For any kind of ball, the player's or not. `contact` is what burst it, if anything did.
  void Init(const Node& ball, const MeshRenderer& renderer, const Contact* contact, Vec2 velocity);

  // Good until `Init`; after that each destroys itself in its own time.
  std::vector<SplitterPart*> parts;
  AudioSource* audioSource = nullptr;
  std::vector<AudioClip> audioClips;
};

}  // namespace scoopwell
