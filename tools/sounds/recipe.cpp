/*
 * Turns the text of a sound recipe into a Recipe, one line at a time. The first word of a line
 * picks a setting or an instrument, and the rest are its numbers, notes or options. An instrument
 * starts a new layer, and a line that begins with "|" continues the latest one, so the order of
 * lines matters. The helpers throw on bad input, and Recipe::Parse adds the line number and passes
 * the error on, so no partial recipe is returned.
 */
#include "recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

namespace scoopwell {
namespace {

using Words = std::span<const std::string>;
using enum Instrument::Kind;

constexpr float kHighestPeak = 0.9f;
constexpr float kLongestSeconds = 120;

// Layers keep pointers into this table, so its entries must last as long as the program.
const Instrument kInstruments[] = {
    {"sine", Tone, {{1, 1, 1}}},
    {"flute", Tone, {{1, 1, 1}, {2, 0.2f, 1}, {3, 0.08f, 1}}},
    {"reed", Tone, {{1, 1, 1}, {2, 0.5f, 1}, {3, 0.35f, 1}, {4, 0.18f, 1}, {5, 0.1f, 1}}},
    {"pluck", Tone, {{1, 1, 1}, {2, 0.5f, 1.8f}, {3, 0.25f, 2.8f}, {4, 0.1f, 4}}},
    {"marimba", Tone, {{1, 1, 1}, {4, 0.3f, 5}, {9.9f, 0.06f, 14}}},
    {"bell", Tone, {{1, 1, 1}, {2, 0.3f, 1.6f}, {3, 0.1f, 2.5f}, {5.4f, 0.07f, 5}}},
    {"wood", Tone, {{1, 1, 1}, {2.57f, 0.5f, 1.8f}, {4.2f, 0.2f, 3}}},
    {"metal", Tone, {{1, 1, 1}, {1.59f, 0.6f, 1.3f}, {2.76f, 0.45f, 1.8f}, {4.1f, 0.2f, 2.6f}}},
    {"noise", BandNoise, {}},
    {"rumble", LowNoise, {}},
};

// The option's name leads straight to the field it sets, so a new float option needs a row here
// and no new branch. The names can differ: "for" sets `duration`.
const std::map<std::string_view, float Layer::*> kOptions = {
    {"at", &Layer::at},           {"step", &Layer::step},     {"repeat", &Layer::repeat},
    {"for", &Layer::duration},    {"attack", &Layer::attack}, {"decay", &Layer::decay},
    {"release", &Layer::release}, {"gain", &Layer::gain},     {"glide", &Layer::glide},
    {"vibrato", &Layer::vibrato}, {"rate", &Layer::rate},     {"q", &Layer::q},
    {"scatter", &Layer::scatter}, {"over", &Layer::over},     {"spread", &Layer::spread},
};

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

float ParseNumber(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // Leftover characters are refused, as in "3x". The isfinite test is needed because from_chars
  // accepts "inf" and "nan".
  Require(error == std::errc() && end == word.end() && std::isfinite(number),
          "'" + std::string(word) + "' is not a number");
  return number;
}

// "440", "A4" or "Bb3".
float ParsePitch(std::string_view word) {
  // A letter's position is its number of semitones above C, with dots for the black keys; A is at
  // 9.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') {
    const float hertz = ParseNumber(word);
    Require(hertz > 0, "a pitch must be above 0");
    return hertz;
  }
  // A flat is the only accidental, since '#' would start a comment in Recipe::Parse.
  const bool flat = word[1] == 'b';
  const float octave = ParseNumber(word.substr(flat ? 2 : 1));
  // For "Bb3" this is 11 - 1 - 9 - 12 = -11 semitones from A4, which gives about 233 Hz.
  const float aboveA4 = static_cast<float>(kScale.find(word[0])) - flat - 9 + 12 * (octave - 4);
  return 440 * std::exp2(aboveA4 / 12);
}

std::vector<float> ParseChord(const std::string& word) {
  std::vector<float> pitches;
  // A "." makes a chord without pitches, which still takes its place in the layer. "C4+E4" makes
  // one chord of two.
  std::istringstream notes(word == "." ? "" : word);
  for (std::string note; std::getline(notes, note, '+');) pitches.push_back(ParsePitch(note));
  return pitches;
}

void ParseNotesAndOptions(Words words, Layer& layer) {
  for (const std::string& word : words) {
    const std::size_t equals = word.find('=');
    if (equals == word.npos) {
      // Within a line, "|" only separates notes for the eye and adds nothing.
      if (word != "|") layer.chords.push_back(ParseChord(word));
      continue;
    }
    const auto option = kOptions.find(word.substr(0, equals));
    Require(option != kOptions.end(), "unknown option '" + word + "'");
    float& value = layer.*option->second;
    value = ParseNumber(word.substr(equals + 1));
    // Only `glide` may be negative; comparing addresses tells which field the option chose.
    Require(value >= 0 || &value == &layer.glide, "'" + word + "' can't be negative");
  }
  Require(layer.duration > 0 || layer.decay > 0, "a layer needs 'for' or 'decay'");
  Require(layer.q > 0, "'q' must be above 0");
}

void ParseLine(const std::string& command, Words words, Recipe& recipe) {
  const auto number = [&](std::size_t index, float highest) {
    Require(index < words.size(), "'" + command + "' lacks a number");
    const float value = ParseNumber(words[index]);
    // Zero is refused but the upper limit is allowed, so a peak of 0.9 passes.
    Require(value > 0 && value <= highest, "'" + words[index] + "' is out of range");
    return value;
  };
  if (command == "peak") {
    recipe.peak = number(0, kHighestPeak);
  } else if (command == "loop") {
    recipe.loopSeconds = number(0, kLongestSeconds);
  } else if (command == "echo") {
    recipe.echoDelay = number(0, 1);
    recipe.echoGain = number(1, 0.8f);
  } else if (command == "variants") {
    // These bypass `number`, so zero and negative values are accepted, and a second such line adds
    // to the first.
    std::ranges::transform(words, std::back_inserter(recipe.variants), ParseNumber);
  } else if (command == "|") {
    Require(!recipe.layers.empty(), "there is no layer to continue");
    ParseNotesAndOptions(words, recipe.layers.back());
  } else {
    // Instruments are looked up last, so one named like a command could never be reached.
    const Instrument* instrument = std::ranges::find(kInstruments, command, &Instrument::name);
    Require(instrument != std::end(kInstruments), "unknown instrument '" + command + "'");
    ParseNotesAndOptions(words, recipe.layers.emplace_back(Layer{.instrument = instrument}));
  }
}

}  // namespace

Recipe Recipe::Parse(std::istream& text) {
  Recipe recipe;
  int lineNumber = 0;
  for (std::string line; std::getline(text, line);) {
    ++lineNumber;
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream content(line.substr(0, line.find('#')));
    const std::vector<std::string> words(std::istream_iterator<std::string>(content), {});
    try {
      // Blank and comment lines are skipped but have been counted, so the number in an error
      // matches the file.
      if (!words.empty()) ParseLine(words[0], Words(words).subspan(1), recipe);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  return recipe;
}

}  // namespace scoopwell
