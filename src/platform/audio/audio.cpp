/*
 * Keeps the list of running playbacks and the mixer's levels, and passes both to the speaker on
 * each update. Starting a sound decodes its wave on first use, keeps it by clip name and adds a
 * playback to the list. Update moves the playbacks on, then drops those stopped or ended, then
 * lets the speaker follow. Without a speaker the same bookkeeping runs in silence.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/playback.h"
#include "platform/audio/speaker.h"
#include "platform/audio/wave.h"
#include "platform/base/package.h"

namespace scoopwell {
namespace {

void Advance(Playback& playback, float seconds) {
  // The first update only clears the mark, so a new sound begins at 0 and not one frame in.
  if (std::exchange(playback.fresh, false)) return;
  const float length = playback.wave->seconds();
  playback.time += seconds * playback.pitch;
  // Brings a loop back below its length, so that the test below does not end it: at a length of 2
  // s, 2.5 becomes 0.5.
  if (playback.loop) playback.time = std::fmod(playback.time, length);
  playback.ended = playback.time >= length;
}

}  // namespace

Audio::Audio(AudioOutput output) : speaker_(Speaker::Open(output)) {}

Audio::~Audio() = default;

void Audio::Update(float unscaledSeconds) {
  if (paused_) return;
  transitionElapsed_ = std::min(transitionElapsed_ + unscaledSeconds, transitionSeconds_);
  for (const auto& playback : playbacks_) Advance(*playback, unscaledSeconds);
  std::erase_if(playbacks_, [](const auto& p) { return p->stopped || p->ended; });
  if (speaker_) speaker_->Follow(playbacks_, levels());
}

void Audio::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused && speaker_) speaker_->SetPaused(paused);
}

void Audio::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
  const auto playback = Start(clip);
  if (!playback) return;
  playback->volume = Playback::SafeVolume(volume);
  playback->pitch = Playback::SafePitch(pitch);
}

void Audio::TransitionTo(MixerSnapshot snapshot, float seconds) {
  // Must come first, as levels() reads the fields set below. A transition begun halfway through
  // another starts from the levels reached so far, without a jump.
  from_ = levels();
  to_ = snapshot;
  transitionSeconds_ = seconds;
  transitionElapsed_ = 0;
}

MixerSnapshot Audio::levels() const {
  // Also catches a transition of 0 seconds, which would divide by zero below.
  if (transitionElapsed_ >= transitionSeconds_) return to_;
  const float progress = transitionElapsed_ / transitionSeconds_;
  return {std::lerp(from_.effects, to_.effects, progress),
          std::lerp(from_.music, to_.music, progress)};
}

bool Audio::IsPlaying(const AudioClip& clip) const {
  const auto found = waves_.find(clip.name());
  return found != waves_.end() && std::ranges::any_of(playbacks_, [&](const auto& playback) {
           return playback->wave == found->second.get() && !playback->stopped;
         });
}

std::vector<std::int16_t> Audio::Render(int count) {
  std::vector<std::int16_t> samples(count);
  if (speaker_) speaker_->Render(samples);
  return samples;
}

const Wave* Audio::Load(const AudioClip& clip) {
  if (!clip) return nullptr;
  // A clip that fails to decode keeps its empty entry, so its file is read only once, though each
  // later call reports it again.
  const auto [entry, isNew] = waves_.try_emplace(clip.name());
  if (isNew) {
    auto wave = Wave::Decode(package::Read("sounds/" + clip.name() + ".wav").value_or(""));
    if (wave) entry->second = std::make_unique<Wave>(std::move(*wave));
  }
  if (!entry->second) package::ReportMissing("sound", clip.name());
  return entry->second.get();
}

std::shared_ptr<Playback> Audio::Start(const AudioClip& clip) {
  const Wave* wave = Load(clip);
  if (!wave) return nullptr;
  return playbacks_.emplace_back(std::make_shared<Playback>(Playback{.wave = wave}));
}

}  // namespace scoopwell
