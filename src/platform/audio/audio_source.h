// Plays one clip at a time for its node, and falls silent when the node is deactivated or
// destroyed. Sounds have no place in space.
#pragma once

#include <memory>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource : public Component {
 public:
  // What a template sets: `node.Add<AudioSource>(AudioSource::Setup{.clip = "Fire", .loop =
  // true})`.
  struct Setup {
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    bool playOnEnable = false;
  };

  AudioSource() = default;
  explicit AudioSource(AudioClip clip) : clip_(std::move(clip)) {}
  explicit AudioSource(Setup setup);

  const AudioClip& clip() const { return clip_; }
  // Another clip than the present one stops the source.
  void SetClip(AudioClip clip);
  // From 0 to 1.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // The speed of playing: 2 is an octave up and half as long.
  void SetPitch(float pitch);

  // Seconds into the clip. Set while stopped, it is where the next `Play` begins.
  float time() const;
  void SetTime(float seconds);

  // Begins anew when it is already playing. Does nothing on an inactive node.
  void Play();
  void Play(AudioClip clip);
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  void PassOnSettings();

  AudioClip clip_;
  float volume_ = 1;
  float pitch_ = 1;
  float startTime_ = 0;
  bool loop_ = false;
  bool playOnEnable_ = false;
  AudioGroup group_ = AudioGroup::Effects;
  std::shared_ptr<Playback> playback_;
};

}  // namespace scoopwell
