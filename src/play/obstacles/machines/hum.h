// The steady noise of a machine. It sounds while its node is active, a level is being played and
// the sound is on.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource;

class Hum : public Component {
 public:
  static void AddTo(Node& node, AudioClip loop, float volume);

  explicit Hum(AudioSource& source) : source_(source) {}

  void OnFrame() override;

 private:
  AudioSource& source_;
};

}  // namespace scoopwell
