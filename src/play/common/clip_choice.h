// Varies a sound that comes again and again.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace scoopwell {

class AudioSource;

// One of the clips, by the level's generator, and not `last` unless there is no other. No clip when
// the list is empty.
AudioClip ChooseAnotherClip(const std::vector<AudioClip>& clips, const AudioClip& last);

// The same, when a repeat does no harm.
AudioClip ChooseAnyClip(const std::vector<AudioClip>& clips);
// Plays one that differs from the source's present clip.
void PlayAnotherClip(AudioSource& source, const std::vector<AudioClip>& clips);

}  // namespace scoopwell
