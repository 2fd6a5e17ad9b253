#include "play/common/clip_choice.h"

#include <algorithm>

#include "core/math/qb_random.h"
#include "platform/audio/audio_source.h"

namespace scoopwell {
namespace {

// A generator that is stuck on one number must not hang the game.
constexpr int kMostDraws = 32;

}  // namespace

AudioClip ChooseAnotherClip(const std::vector<AudioClip>& clips, const AudioClip& last) {
  const auto other = std::ranges::find_if(clips, [&](const auto& clip) { return clip != last; });
  if (other == clips.end()) return clips.empty() ? AudioClip() : last;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const AudioClip& clip = clips[QBRandom::Range(0, static_cast<int>(clips.size()))];
    if (clip != last) return clip;
  }
  return *other;
}

AudioClip ChooseAnyClip(const std::vector<AudioClip>& clips) {
  return clips.empty() ? AudioClip() : clips[QBRandom::Range(0, static_cast<int>(clips.size()))];
}

void PlayAnotherClip(AudioSource& source, const std::vector<AudioClip>& clips) {
  source.Play(ChooseAnotherClip(clips, source.clip()));
}

}  // namespace scoopwell
