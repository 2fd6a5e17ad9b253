/*
 * Lends a fixed set of OpenAL sources, the voices, to the playbacks that matter most. `Open` makes
 * the device and context, and the constructor makes that context current, which the later AL calls
 * rely on. `Follow` trims its own copy of the list, frees the voices whose playback is no longer
 * in it, then retunes those still held and begins the rest. Samples are uploaded once for each
 * `Wave` and found again by its address, so a wave must stay in place, unchanged, while the
 * speaker lives.
 */
#include "platform/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/playback.h"
#include "platform/audio/wave.h"

namespace scoopwell {
namespace {

// Below this gain a sound is not worth a voice.
constexpr float kInaudible = 0.002f;

// The system's sound libraries complain on the terminal about each device they try in vain.
class QuietTerminal {
 public:
  // Works on the file descriptor, so it also silences libraries that bypass this program's own
  // streams.
  QuietTerminal() : terminal_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (terminal_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietTerminal() {
    std::fflush(stderr);
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }

 private:
  int terminal_;
};

ALCdevice* OpenDevice(bool isLoopback) {
  const QuietTerminal quiet;
  return isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
}

float GainOf(const Playback& playback, MixerSnapshot levels) {
  return playback.volume * (playback.group == AudioGroup::Music ? levels.music : levels.effects);
}

void Tune(ALuint source, const Playback& playback, MixerSnapshot levels) {
  alSourcef(source, AL_GAIN, GainOf(playback, levels));
  alSourcef(source, AL_PITCH, playback.pitch);
  alSourcei(source, AL_LOOPING, playback.loop);
}

// Leaves the `count` that matter most: the music, then the loudest effects, the older first.
void KeepLoudest(std::vector<std::shared_ptr<Playback>>& playbacks, MixerSnapshot levels,
                 std::size_t count) {
  // Faint sounds go first, whatever their group: volume 0.1 at level 0.01 gives 0.001 and is
  // dropped.
  std::erase_if(playbacks, [&](const auto& p) { return GainOf(*p, levels) < kInaudible; });
  if (playbacks.size() <= count) return;
  // The pair compares the group first, so music at 0.1 goes before an effect at 1. Volume without
  // the level is enough, since the level is the same throughout a group. The stable sort keeps
  // list order among equals, so a new sound does not push out an older one just as loud.
  std::ranges::stable_sort(playbacks, std::greater(), [](const auto& playback) {
    return std::pair(playback->group == AudioGroup::Music, playback->volume);
  });
  playbacks.resize(count);
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open(AudioOutput output) {
  if (output == AudioOutput::Silent) return nullptr;
  const bool isLoopback = output == AudioOutput::Loopback;
  // clang-format off
  constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                        ALC_FREQUENCY, Audio::kLoopbackRate, 0};
  // clang-format on
  if (ALCdevice* device = OpenDevice(isLoopback)) {
    ALCcontext* context = alcCreateContext(device, isLoopback ? kLoopbackFormat : nullptr);
    // The constructor is private, which `std::make_unique` could not reach.
    if (context) return std::unique_ptr<Speaker>(new Speaker(device, context, isLoopback));
    alcCloseDevice(device);
  }
  Log("No sound device: playing in silence");
  return nullptr;
}

Speaker::Speaker(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : device_(device), context_(context), isLoopback_(isLoopback) {
  alcMakeContextCurrent(context_);
  for (Voice& voice : voices_) alGenSources(1, &voice.source);
}

Speaker::~Speaker() {
  // Sources go before buffers, because OpenAL won't delete a buffer that a source still uses. The
  // context must likewise cease to be current before it is destroyed, and be gone before its
  // device closes.
  for (Voice& voice : voices_) alDeleteSources(1, &voice.source);
  for (auto& [wave, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void Speaker::Follow(std::vector<std::shared_ptr<Playback>> playbacks, MixerSnapshot levels) {
  KeepLoudest(playbacks, levels, kVoiceCount);
  for (Voice& voice : voices_) {
    if (!voice.playback || std::ranges::count(playbacks, voice.playback)) continue;
    // The device runs a little behind the frame clock, so a sound that has ended may ring out.
    if (!voice.playback->ended) alSourceStop(voice.source);
    // A source left to ring out must not loop, or it would go on without end.
    alSourcei(voice.source, AL_LOOPING, false);
    voice.playback.reset();
  }
  for (const auto& playback : playbacks) {
    if (const Voice* voice = VoiceOf(playback.get())) {
      Tune(voice->source, *playback, levels);
    } else {
      Begin(TakeVoice(), playback, levels);
    }
  }
}

void Speaker::SetPaused(bool paused) {
  for (const Voice& voice : voices_) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (paused) alSourcePause(voice.source);
    // Resumes only what was paused: playing a stopped source would start its finished sound again.
    if (!paused && state == AL_PAUSED) alSourcePlay(voice.source);
  }
}

void Speaker::Render(std::span<std::int16_t> samples) {
  // With one channel a frame is one sample, so the span's size is also the frame count.
  if (isLoopback_) alcRenderSamplesSOFT(device_, samples.data(), std::ssize(samples));
}

Speaker::Voice* Speaker::VoiceOf(const Playback* playback) {
  const auto found =
      std::ranges::find(voices_, playback, [](const Voice& voice) { return voice.playback.get(); });
  return found == voices_.end() ? nullptr : &*found;
}

// In turn, which leaves a voice that has just come free the most time to ring out.
Speaker::Voice& Speaker::TakeVoice() {
  // Needs a free voice, or the loop would not end. `Follow` sees to that: it keeps at most
  // `kVoiceCount` playbacks and frees the voices of all others first.
  do {
    nextVoice_ = (nextVoice_ + 1) % kVoiceCount;
  } while (voices_[nextVoice_].playback);
  return voices_[nextVoice_];
}

void Speaker::Begin(Voice& voice, std::shared_ptr<Playback> playback, MixerSnapshot levels) {
  // A free voice may still be ringing out, and OpenAL refuses to change the buffer of a playing
  // source.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(*playback->wave)));
  Tune(voice.source, *playback, levels);
  // A playback may win a voice late; one that is 2 seconds in then joins there, not at its
  // beginning.
  alSourcef(voice.source, AL_SEC_OFFSET, playback->time);
  alSourcePlay(voice.source);
  voice.playback = std::move(playback);
}

unsigned Speaker::BufferOf(const Wave& wave) {
  const auto [entry, isNew] = buffers_.try_emplace(&wave);
  if (isNew) {
    const std::span samples(wave.samples);
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), wave.rate);
  }
  return entry->second;
}

}  // namespace scoopwell
