// Turns a recipe into samples. The same recipe always gives the same sound.
#pragma once

#include "platform/audio/wave.h"
#include "recipe.h"

namespace scoopwell {

// `variant` counts from 0. Throws `std::runtime_error` when the recipe makes no sound.
Wave Synthesise(const Recipe& recipe, int variant);

}  // namespace scoopwell
