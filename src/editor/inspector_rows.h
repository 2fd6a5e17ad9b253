// The small rows that the inspector's pages share: stepping arrows and the numbers they show.
#pragma once

#include <string>
#include <string_view>

namespace scoopwell::inspector {

// Slider rows: the label's width and the slider's, in window units.
constexpr float kRowLabelWidth = 110;
constexpr float kRowSliderWidth = 250;

// `index` moved by `step` and wrapped into [0, count).
int Cycle(int index, int count, int step);

// "<", the label, ">": gives -1, 0 or 1.
int Arrows(std::string_view id, std::string_view label, float width = 70);

// A size as the inspector shows it: rounded to hundredths, without trailing zeros.
std::string Number(float value);

}  // namespace scoopwell::inspector
