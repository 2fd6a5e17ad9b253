// Patterns for generated textures. All of them tile: they repeat when `uv` grows by 1, with `cells`
// features across and up. The same seed always gives the same pattern.
#pragma once

#include <functional>

#include "platform/render/bitmap.h"

namespace scoopwell::noise {

using Cells = glm::ivec2;

// From 0 to 1, unrelated from one cell to the next.
float Hash(Cells cell, int seed = 0);
// Soft blotches, from 0 to 1.
float Smooth(Vec2 uv, Cells cells, int seed = 0);
// Blotches with ever finer ones on top, from 0 to 1 and mostly near a half.
float Fractal(Vec2 uv, Cells cells, int octaves, int seed = 0);

// One point is scattered into every cell: pebbles, speckles, cracks. Distances are in cells.
struct Scatter {
  float nearest;
  float second;  // `second - nearest` is zero along the borders between points.
  float id;      // From 0 to 1, the same all round one point.
};
Scatter Scattered(Vec2 uv, Cells cells, int seed = 0);

// The normal map of a tiling relief. A height of 1 is `depth` times the texture's width.
Bitmap NormalMap(int size, float depth, const std::function<float(Vec2 uv)>& heightAt);

}  // namespace scoopwell::noise
