/*
 * Holds the settings of a source and a shared handle to the one `Playback` it last started. Volume
 * and pitch are stored here and then copied to that playback, so they outlast a stop and apply to
 * the next run too. Each new run first cuts off the one before it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/playback.h"
#include "platform/scene/node.h"

namespace scoopwell {

AudioSource::AudioSource(Setup setup)
    : clip_(std::move(setup.clip)),
      volume_(Playback::SafeVolume(setup.volume)),
      loop_(setup.loop),
      playOnEnable_(setup.playOnEnable),
      group_(setup.group) {}

void AudioSource::SetClip(AudioClip clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Playback::SafeVolume(volume);
  PassOnSettings();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = Playback::SafePitch(pitch);
  PassOnSettings();
}

float AudioSource::time() const { return isPlaying() ? playback_->time : startTime_; }

void AudioSource::SetTime(float seconds) {
  // Zero, a negative time and NaN all give 0; a time past the end is cut to the clip's length.
  startTime_ = seconds > 0 ? std::min(seconds, clip_.length()) : 0;
  if (isPlaying()) Play();
}

void AudioSource::Play() {
  if (!alive() || !enabled() || !node().activeInScene()) return;
  Stop();
  playback_ = Audio::Get().Start(clip_);
  if (playback_) playback_->time = startTime_;
  // The start time serves one run only, so a later `Play` begins at 0 again.
  startTime_ = 0;
  PassOnSettings();
}

void AudioSource::Play(AudioClip clip) {
  SetClip(std::move(clip));
  Play();
}

void AudioSource::Stop() {
  // The playback is shared, so dropping this handle alone would not mark it as cut off.
  if (playback_) playback_->stopped = true;
  playback_.reset();
}

bool AudioSource::isPlaying() const { return playback_ && !playback_->ended; }

void AudioSource::OnEnable() {
  if (playOnEnable_) Play();
}

void AudioSource::PassOnSettings() {
  if (!playback_) return;
  playback_->group = group_;
  playback_->volume = volume_;
  playback_->pitch = pitch_;
  playback_->loop = loop_;
}

}  // namespace scoopwell
