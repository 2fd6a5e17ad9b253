// The sound device and its few voices. Private to the audio module, and owned by `Audio`.
#pragma once

#include <AL/alc.h>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio.h"

namespace scoopwell {

class Speaker {
 public:
  // Null for a silent output, and when the device can't be opened.
  static std::unique_ptr<Speaker> Open(AudioOutput output);
  ~Speaker();

  // Makes the voices play the loudest of the playbacks.
  void Follow(std::vector<std::shared_ptr<Playback>> playbacks, MixerSnapshot levels);
  void SetPaused(bool paused);
  void Render(std::span<std::int16_t> samples);

 private:
  static constexpr int kVoiceCount = 32;

  struct Voice {
    unsigned source = 0;
    std::shared_ptr<Playback> playback;  // Null while the voice is free.
  };

  Speaker(ALCdevice* device, ALCcontext* context, bool isLoopback);

  Voice* VoiceOf(const Playback* playback);
  Voice& TakeVoice();
  void Begin(Voice& voice, std::shared_ptr<Playback> playback, MixerSnapshot levels);
  unsigned BufferOf(const Wave& wave);

  ALCdevice* device_;
  ALCcontext* context_;
  bool isLoopback_;
  std::array<Voice, kVoiceCount> voices_;
  int nextVoice_ = 0;
  std::map<const Wave*, unsigned> buffers_;
};

}  // namespace scoopwell
