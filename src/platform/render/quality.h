// How much effort goes into a frame. The numbers are stored in the preferences.
#pragma once

namespace scoopwell {

enum class Quality {
  High = 0,    // Shadows and smoothed edges.
  Medium = 1,  // Smoothed edges.
  Low = 2
};

}  // namespace scoopwell
