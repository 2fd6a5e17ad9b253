// Everything that is heard. Sounds run on the frame clock whether or not there is a device, so the
// game plays alike without one; the device only lends its voices to the loudest of them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/current.h"

namespace scoopwell {

class Speaker;
struct Playback;
struct Wave;

enum class AudioOutput {
  Device,  // Silent when there is none.
  Silent,
  Loopback,  // Mixes into memory, for `Render`.
};

enum class AudioGroup { Effects, Music };

// How loud each group is, from 0 to 1.
struct MixerSnapshot {
  float effects = 1;
  float music = 1;

  bool operator==(const MixerSnapshot&) const = default;
};

class Audio : public Current<Audio> {
 public:
  // The rate of `Render`, in samples a second.
  static constexpr int kLoopbackRate = 44100;

  explicit Audio(AudioOutput output = AudioOutput::Silent);
  ~Audio();

  // Once a frame, after the game's hooks: what they started is heard from here on.
  void Update(float unscaledSeconds);
  // While the app is in the background, every sound stands still.
  void SetPaused(bool paused);

  // Plays an effect to its end, whatever becomes of the caller.
  void PlayOneShot(const AudioClip& clip, float volume = 1, float pitch = 1);

  // Moves evenly from the present levels to the snapshot's.
  void TransitionTo(MixerSnapshot snapshot, float seconds);
  MixerSnapshot levels() const;

  // Whether anything plays the clip now, heard or not.
  bool IsPlaying(const AudioClip& clip) const;
  // The next `count` mono samples of a loopback output; zeros for any other.
  std::vector<std::int16_t> Render(int count);

 private:
  friend class AudioClip;
  friend class AudioSource;

  // Null for no clip; null, and reported as missing, for one that can't be read.
  const Wave* Load(const AudioClip& clip);
  // Null when there is nothing to play.
  std::shared_ptr<Playback> Start(const AudioClip& clip);

  std::map<std::string, std::unique_ptr<Wave>, std::less<>> waves_;
  std::vector<std::shared_ptr<Playback>> playbacks_;
  std::unique_ptr<Speaker> speaker_;  // Null in silence.

  MixerSnapshot from_;
  MixerSnapshot to_;
  float transitionSeconds_ = 0;
  float transitionElapsed_ = 0;
  bool paused_ = false;
};

}  // namespace scoopwell
