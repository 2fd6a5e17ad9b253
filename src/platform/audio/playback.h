// One run of a clip, from `Play` to its end. Private to the audio module.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"

namespace scoopwell {

struct Playback {
  // Volumes and pitches are worked out from speeds and sizes, so any value can arrive.
  static float SafeVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }
  static float SafePitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 4.0f) : 1;
  }

  const Wave* wave = nullptr;
  AudioGroup group = AudioGroup::Effects;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  float time = 0;  // Seconds into the clip.

  bool fresh = true;     // Started in this frame, so none of it has been heard yet.
  bool stopped = false;  // Cut off.
  bool ended = false;    // Played to its end by the frame clock.
};

}  // namespace scoopwell
