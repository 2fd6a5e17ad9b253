// A sound as its text describes it. assets/sounds/README.md explains the format. Times are seconds
// and pitches hertz.
#pragma once

#include <istream>
#include <string_view>
#include <vector>

namespace scoopwell {

struct Partial {
  float ratio;  // To the note's pitch.
  float gain;
  float damping;  // How many times faster than the note it dies away.
};

struct Instrument {
  enum class Kind { Tone, BandNoise, LowNoise };

  std::string_view name;
  Kind kind;
  std::vector<Partial> partials;
};

// One line of a recipe: an instrument and the notes it plays.
struct Layer {
  const Instrument* instrument = nullptr;
  std::vector<std::vector<float>> chords;  // One for each step; a rest is an empty one.
  float at = 0;
  float step = 0.1f;
  float repeat = 1;
  float duration = 0;  // 0: until the decay has died away.
  float attack = 0.003f;
  float decay = 0;  // 0: held.
  float release = 0.02f;
  float gain = 1;
  float glide = 0;    // Semitones, over the duration.
  float vibrato = 0;  // Semitones.
  float rate = 6;     // Of the vibrato.
  float q = 1;
  float scatter = 0;
  float over = 0;
  float spread = 0;  // Semitones.
};

struct Recipe {
  // Throws `std::runtime_error`, with the line's number and what is wrong with it.
  static Recipe Parse(std::istream& text);

  float peak = 0.5f;
  float loopSeconds = 0;        // 0 for a sound that plays once.
  std::vector<float> variants;  // Semitones up for each; empty for a single sound.
  float echoDelay = 0;
  float echoGain = 0;
  std::vector<Layer> layers;
};

}  // namespace scoopwell
