/*
 * Draws clips by index from the level's generator or the unseeded one, and draws again while the
 * result equals the clip to avoid.
 */
#include "play/common/clip_choice.h"

#include <algorithm>

#include "core/math/qb_random.h"
#include "platform/audio/audio_source.h"
#include "platform/base/chance.h"

namespace scoopwell {
namespace {

// A generator that is stuck on one number must not hang the game.
constexpr int kMostDraws = 32;

}  // namespace

AudioClip ChooseAnotherClip(const std::vector<AudioClip>& clips, const AudioClip& last,
                            ClipDraw draw) {
  // Looking first shows whether a draw can succeed at all. If every clip equals `last`, that one
  // is returned and no random number is used.
  const auto other = std::ranges::find_if(clips, [&](const auto& clip) { return clip != last; });
  if (other == clips.end()) return clips.empty() ? AudioClip() : last;
  const int count = static_cast<int>(clips.size());
  for (int tries = 0; tries < kMostDraws; ++tries) {
    // Each repeat takes one more number, so how far the level's generator moves on depends on
    // `last` too.
    const int index =
        draw == ClipDraw::Level ? QBRandom::Range(0, count) : Chance::Get().Range(0, count);
    if (clips[index] != last) return clips[index];
  }
  // Reached after 32 repeats in a row.
  return *other;
}

AudioClip ChooseAnyClip(const std::vector<AudioClip>& clips) {
  return clips.empty() ? AudioClip() : clips[QBRandom::Range(0, static_cast<int>(clips.size()))];
}

void PlayAnotherClip(AudioSource& source, const std::vector<AudioClip>& clips, ClipDraw draw) {
  source.Play(ChooseAnotherClip(clips, source.clip(), draw));
}

}  // namespace scoopwell
