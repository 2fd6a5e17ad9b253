/*
 * Renders a recipe by adding its layers, note by note, into one growing buffer of floats. A note
 * starts as a curve of pitches, which drives either summed sines or filtered noise, and then has
 * its ends faded. Echoes, loop wrapping and scaling to 16-bit range follow in that order, since
 * each works on the whole result of the one before. One random generator is passed through all the
 * layers, so the order of draws is part of the sound: an added or moved draw changes what comes
 * after it.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace scoopwell {
namespace {

using Samples = std::vector<float>;

constexpr int kRate = 32000;
constexpr float kPi = std::numbers::pi_v<float>;
// Anything higher would fold back as a whistle.
constexpr float kHighestPitch = 0.45f * kRate;
// After this many times its `decay` a note is 43 dB down.
constexpr float kDecaysToSilence = 5;
constexpr float kFaintestEcho = 0.01f;
// Gives filtered noise about the loudness of a tone of the same gain.
constexpr float kNoiseBandwidth = 1.5f * kRate / kPi;

std::size_t SamplesIn(float seconds) { return std::lround(seconds * kRate); }
float Interval(float semitones) { return std::exp2(semitones / 12); }

// The standard's distributions differ between libraries; its engines don't.
class Dice {
 public:
  explicit Dice(int seed) : engine_(seed) {}
  // Keeps 24 bits, which a float holds exactly, so the result can't round up to 1.
  float Unit() { return static_cast<float>(engine_() >> 8) / (1 << 24); }
  float Signed() { return 2 * Unit() - 1; }

 private:
  std::mt19937 engine_;
};

// The pitch at each sample of a note.
Samples PitchCurve(const Layer& layer, float pitch) {
  // With no duration and a decay of 0.2, the note lasts 1 second, or 32000 samples.
  const float seconds = layer.duration > 0 ? layer.duration : kDecaysToSilence * layer.decay;
  Samples curve(SamplesIn(seconds), pitch);
  if (layer.glide == 0 && layer.vibrato == 0) return curve;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    curve[i] *=
        Interval(layer.glide * t / seconds + layer.vibrato * std::sin(2 * kPi * layer.rate * t));
  }
  return curve;
}

float FadePerSample(const Layer& layer, float damping) {
  // The gain falls to 1/e after `decay` seconds, or after half that time when damping is 2.
  return layer.decay > 0 ? std::exp(-damping / (layer.decay * kRate)) : 1;
}

Samples Tone(const Layer& layer, const Samples& pitches) {
  Samples note(pitches.size());
  for (const Partial& partial : layer.instrument->partials) {
    const float fade = FadePerSample(layer, partial.damping);
    float gain = partial.gain;
    float turns = 0;
    for (std::size_t i = 0; i < note.size() && gain > 1e-4f; ++i, gain *= fade) {
      const float pitch = pitches[i] * partial.ratio;
      // A partial that is too high is muted but its phase still advances, so it resumes in step if
      // the pitch glides back down.
      if (pitch < kHighestPitch) note[i] += gain * std::sin(2 * kPi * turns);
      // Summing the phase, rather than multiplying pitch by time, avoids jumps when the pitch
      // changes.
      turns += pitch / kRate;
      if (turns >= 1) turns -= 1;
    }
  }
  return note;
}

// White noise through a state-variable filter, which stays stable while its pitch moves.
Samples Noise(const Layer& layer, const Samples& pitches, Dice& dice) {
  Samples note(pitches.size());
  const bool isLow = layer.instrument->kind == Instrument::Kind::LowNoise;
  const float fade = FadePerSample(layer, 1);
  float gain = 1, bandState = 0, lowState = 0;
  for (std::size_t i = 0; i < note.size(); ++i, gain *= fade) {
    // The tangent below grows without bound towards half of kRate, so the pitch has to stop short
    // of it.
    const float pitch = std::min(pitches[i], kHighestPitch);
    const float g = std::tan(kPi * pitch / kRate);
    const float band = (bandState + g * (dice.Signed() - lowState)) / (1 + g * (g + 1 / layer.q));
    const float low = lowState + g * band;
    // Both outputs must be computed from the old states before either state is updated.
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    // A higher pitch lets more noise through, so the factor falls as pitch rises: with q at 1 it
    // is about 3.9 at 1000 Hz and half that at 4000 Hz.
    note[i] = gain * (isLow ? low : band) * std::sqrt(kNoiseBandwidth / (pitch * layer.q));
  }
  return note;
}

// Quarter sines, so that noise which fades out while other noise fades in keeps its loudness.
void FadeEnds(Samples& note, const Layer& layer) {
  const auto ramp = [&](auto sample, float seconds) {
    // A note shorter than the ramp is faded over its whole length. A count of 0 skips the loop,
    // and with it the division.
    const std::size_t count = std::min(SamplesIn(seconds), note.size());
    for (std::size_t i = 0; i < count; ++i) sample[i] *= std::sin(kPi / 2 * i / count);
  };
  ramp(note.begin(), layer.attack);
  ramp(note.rbegin(), layer.release);
}

void MixIn(Samples& mix, const Samples& part, std::size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

void PlayNote(Samples& mix, const Layer& layer, float pitch, float at, Dice& dice) {
  const bool scattered = layer.scatter > 0;
  for (int grain = 0; grain < std::max(layer.scatter, 1.0f); ++grain) {
    // Draws even when `spread` is 0, so setting a spread leaves the number of draws unchanged.
    const Samples pitches = PitchCurve(layer, pitch * Interval(layer.spread * dice.Signed()));
    const bool isTone = layer.instrument->kind == Instrument::Kind::Tone;
    Samples note = isTone ? Tone(layer, pitches) : Noise(layer, pitches, dice);
    FadeEnds(note, layer);
    const float start = at + layer.over * dice.Unit();
    MixIn(mix, note, SamplesIn(start),
          layer.gain * (scattered ? std::lerp(0.3f, 1.0f, dice.Unit()) : 1));
  }
}

void PlayLayer(Samples& mix, const Layer& layer, float transpose, Dice& dice) {
  // A fractional repeat is cut down, so 2.9 plays twice. Without chords there are no steps, and
  // the modulo below is never reached.
  const std::size_t steps = layer.chords.size() * static_cast<std::size_t>(layer.repeat);
  for (std::size_t step = 0; step < steps; ++step) {
    for (float pitch : layer.chords[step % layer.chords.size()]) {
      PlayNote(mix, layer, pitch * transpose, layer.at + layer.step * step, dice);
    }
  }
}

void AddEchoes(Samples& mix, const Recipe& recipe) {
  // Echoes are taken from a copy, as MixIn changes and may reallocate `mix`.
  const Samples dry = mix;
  std::size_t start = 0;
  // A gain of 0.5 gives six echoes, the last at about 0.016. The loop relies on the gain
  // shrinking, so it must be below 1.
  for (float gain = recipe.echoGain; gain > kFaintestEcho; gain *= recipe.echoGain) {
    MixIn(mix, dry, start += SamplesIn(recipe.echoDelay), gain);
  }
}

// What sounds on beyond the end goes to the beginning, so a loop has no seam.
void WrapRound(Samples& mix, std::size_t length) {
  for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  // Also pads a mix shorter than the loop with silence.
  mix.resize(length);
}

Wave Normalise(const Samples& mix, float peak) {
  float loudest = 0;
  for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) throw std::runtime_error("makes no sound");
  Wave wave{.rate = kRate};
  // Dividing by the loudest sample means layer gains set only the balance between layers; `peak`
  // alone sets the level.
  for (float sample : mix) wave.samples.push_back(std::lround(sample / loudest * peak * INT16_MAX));
  return wave;
}

}  // namespace

Wave Synthesise(const Recipe& recipe, int variant) {
  const float transpose = recipe.variants.empty() ? 1 : Interval(recipe.variants.at(variant));
  // Each variant has its own seed, so its noise and scatter differ as well as its pitch.
  Dice dice(variant + 1);
  Samples mix;
  for (const Layer& layer : recipe.layers) PlayLayer(mix, layer, transpose, dice);
  AddEchoes(mix, recipe);
  if (const std::size_t length = SamplesIn(recipe.loopSeconds)) WrapRound(mix, length);
  return Normalise(mix, recipe.peak);
}

}  // namespace scoopwell
