/*
 * Builds clips with numbered names, and measures a clip by having the current `Audio` load it, so
 * an `Audio` must exist before `length` is called.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio.h"
#include "platform/audio/wave.h"

namespace scoopwell {

std::vector<AudioClip> AudioClip::Variants(std::string_view name, int count) {
  std::vector<AudioClip> clips;
  for (int i = 1; i <= count; ++i) clips.emplace_back(fmt::format("{}{}", name, i));
  return clips;
}

float AudioClip::length() const {
  const Wave* wave = Audio::Get().Load(*this);
  return wave ? wave->seconds() : 0;
}

}  // namespace scoopwell
