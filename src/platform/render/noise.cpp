/*
 * Computes repeating patterns from a hash of cell coordinates, without any stored state. Cells are
 * wrapped before they are hashed, so opposite edges of a texture meet. `Fractal` layers `Smooth`,
 * while `NormalMap` turns any height function into a bitmap.
 */
#include "platform/render/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scoopwell::noise {
namespace {

int Wrapped(int value, int count) {
  if (value >= 0 && value < count) return value;
  // The remainder of a negative number is not positive in C++: for -1 of 4 it is -1, and adding 4
  // gives 3. The count must be above zero.
  return (value % count + count) % count;
}

std::uint32_t Bits(int x, int y, int seed) {
  std::uint32_t bits = x * 0x9E3779B1u + y * 0x85EBCA77u + seed * 0xC2B2AE3Du + 0x27D4EB2Fu;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  return bits ^ bits >> 15;
}

// Sixteen bits fit a float exactly, so the result stays below 1.
float Share(std::uint32_t bits) { return (bits & 0xFFFF) / 65536.f; }
// Flat at 0 and 1, which hides the creases between cells.
float Eased(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float Hash(Cells cell, int seed) { return Share(Bits(cell.x, cell.y, seed)); }

float Smooth(Vec2 uv, Cells cells, int seed) {
  const float x = uv.x * cells.x, y = uv.y * cells.y;
  const int column = std::floor(x), row = std::floor(y);
  // With 4 cells, u = 0.9 lies in column 3, and its right neighbour is column 0.
  const int left = Wrapped(column, cells.x), right = Wrapped(column + 1, cells.x);
  const float across = Eased(x - column);
  const auto along = [&](int line) {
    const float from = Share(Bits(left, line, seed));
    return from + (Share(Bits(right, line, seed)) - from) * across;
  };
  const float below = along(Wrapped(row, cells.y));
  return below + (along(Wrapped(row + 1, cells.y)) - below) * Eased(y - row);
}

float Fractal(Vec2 uv, Cells cells, int octaves, int seed) {
  float sum = 0, total = 0, weight = 1;
  for (int octave = 0; octave < octaves; ++octave, weight /= 2, cells *= 2) {
    // Another seed for each octave keeps their patterns from lining up. There must be at least one
    // octave, as the sum is divided by the weights.
    sum += weight * Smooth(uv, cells, seed + 101 * octave);
    total += weight;
  }
  return sum / total;
}

Scatter Scattered(Vec2 uv, Cells cells, int seed) {
  const float x = uv.x * cells.x, y = uv.y * cells.y;
  const int column = std::floor(x), row = std::floor(y);
  float nearest = 9, second = 9;  // Squared.
  std::uint32_t winner = 0;
  for (int j = row - 1; j <= row + 1; ++j) {
    for (int i = column - 1; i <= column + 1; ++i) {
      const std::uint32_t bits = Bits(Wrapped(i, cells.x), Wrapped(j, cells.y), seed);
      // The hash uses the wrapped cell but the distance the unwrapped one, so points across the
      // seam are found where they appear.
      const float dx = i + Share(bits) - x, dy = j + Share(bits >> 16) - y;
      const float distance = dx * dx + dy * dy;
      // Must come before `nearest` changes: with 0.5 and 0.9 so far, a new 0.2 moves 0.5 into
      // second place.
      second = std::min(second, std::max(distance, nearest));
      if (distance < nearest) winner = bits;
      nearest = std::min(nearest, distance);
    }
  }
  return {std::sqrt(nearest), std::sqrt(second), Hash({static_cast<int>(winner), 0})};
}

Bitmap NormalMap(int size, float depth, const std::function<float(Vec2)>& heightAt) {
  std::vector<float> heights;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      heights.push_back(heightAt({(x + 0.5f) / size, 1 - (y + 0.5f) / size}));
    }
  }
  const auto at = [&](int x, int y) { return heights[Wrapped(y, size) * size + Wrapped(x, size)]; };

  Bitmap map(size, size);
  // Neighbours on either side are 2 / size of the width apart, hence the half.
  const float steepness = depth * size / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 downhill(at(x - 1, y) - at(x + 1, y), at(x, y + 1) - at(x, y - 1));
      const Vec3 normal = glm::normalize(Vec3(downhill * steepness, 1)) / 2.f + 0.5f;
      map.at(x, y) = Pixel::From({normal.x, normal.y, normal.z});
    }
  }
  return map;
}

}  // namespace scoopwell::noise
