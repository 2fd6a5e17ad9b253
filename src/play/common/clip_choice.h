// Varies a sound that comes again and again.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace scoopwell {

class AudioSource;

// Whose numbers a choice takes. The level's generator also moves what the level does, so a sound
// of something that plays no part in it, as debris, takes the unseeded source.
enum class ClipDraw { Level, Unseeded };

// One of the clips, and not `last` unless there is no other. No clip when the list is empty.
AudioClip ChooseAnotherClip(const std::vector<AudioClip>& clips, const AudioClip& last,
                            ClipDraw draw = ClipDraw::Level);

// The same, when a repeat does no harm.
AudioClip ChooseAnyClip(const std::vector<AudioClip>& clips);
// Plays one that differs from the source's present clip.
void PlayAnotherClip(AudioSource& source, const std::vector<AudioClip>& clips,
                     ClipDraw draw = ClipDraw::Level);

}  // namespace scoopwell
