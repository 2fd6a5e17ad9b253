#include "core/sand/sand_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/base/chance.h"
#include "platform/render/noise.h"
#include "platform/render/texture.h"

namespace scoopwell {
namespace {

constexpr int kSize = 512;
// The height of a relief of 1, as a share of the texture's width: about a pixel.
constexpr float kReliefDepth = 1.f / kSize;

// Strengths are shares of full brightness; sizes are pixels.
struct Recipe {
  std::string_view path;
  float grain;
  int layers;
  float strata;
  float sway;  // How far the layers wander up and down.
  int pebbles;
  float pebbleSize;
  float pebbleRelief;  // Below zero they are hollows.
  int specks;
};

// clang-format off
constexpr Recipe kRecipes[] = {
  // path          grain   layers strata  sway pebbles size relief specks
  {"Sand/Orchard", 0.060f,  5,    0.090f, 26,  60,     7,    0.6f,  700},
  {"Sand/Sandpit", 0.050f,  5,    0.085f, 30,  34,     7,    0.6f,  600},
  {"Sand/Volcano", 0.085f,  4,    0.130f, 60,  90,     9,   -0.5f, 1100},
  {"Sand/Moon",    0.045f,  2,    0.060f, 70,  36,    20,   -0.3f,  400},
  {"Sand/Beach",   0.045f, 12,    0.055f, 34,  22,     6,    0.6f,  900},
  {"Sand/Meadow",  0.075f,  4,    0.110f, 22,  70,     9,    0.6f,  900},
  {"Sand/Canyon",  0.045f,  9,    0.170f, 18,  20,     8,    0.6f,  300},
  {"Sand/Snow",    0.022f,  4,    0.070f, 44,  14,     9,    0.3f,  200},
};
// clang-format on

// How bright the sand is and how far it stands out, pixel by pixel, from the lower left.
class Surface {
 public:
  struct Spot {
    float brightness;
    float relief;
  };

  explicit Surface(const Recipe& recipe)
      : recipe_(recipe), seed_(&recipe - kRecipes), random_(seed_), spots_(kSize * kSize) {
    LayStrata();
    for (int i = 0; i < recipe.specks; ++i) AddStone(random_.Range(0.9f, 1.8f), 0.5f, 0.2f);
    for (int i = 0; i < recipe.pebbles; ++i) {
      AddStone(recipe.pebbleSize * random_.Range(0.4f, 1.f), recipe.pebbleRelief, 0.13f);
    }
  }

  const Spot& at(Vec2 uv) const {
    return spots_[IndexOf(std::floor(uv.x * kSize), std::floor(uv.y * kSize))];
  }

 private:
  static int IndexOf(int x, int y) { return (y & (kSize - 1)) * kSize + (x & (kSize - 1)); }

  // The brightness of the layers from bottom to top. Each is darkest just under the next.
  std::array<float, kSize> StrataProfile() const {
    std::array<float, kSize> profile;
    for (int y = 0; y < kSize; ++y) {
      const float v = float(y) / kSize;
      const float layer = v * recipe_.layers + 0.8f * noise::Smooth({0, v}, {1, recipe_.layers});
      const float within = glm::fract(layer);
      const float sawtooth = within * (1 - glm::smoothstep(0.94f, 1.f, within));
      const float streaks = noise::Fractal({0, v}, {1, 3 * recipe_.layers}, 2, seed_);
      profile[y] = 1 - recipe_.strata * (sawtooth + 0.6f * streaks);
    }
    return profile;
  }

  // Noise is slow, so it is only asked along the sides: two waves, blended on the way up.
  void LayStrata() {
    const std::array<float, kSize> profile = StrataProfile();
    std::array<Vec2, kSize> waves;
    for (int x = 0; x < kSize; ++x) {
      const Vec2 uv(float(x) / kSize, 0);
      waves[x] = recipe_.sway * Vec2(noise::Fractal(uv, {3, 1}, 2, seed_ + 10),
                                     noise::Fractal(uv, {4, 1}, 2, seed_ + 20));
    }
    for (int y = 0; y < kSize; ++y) {
      const float blend = 0.5f + 0.5f * std::sin(4 * kPi * y / kSize);
      for (int x = 0; x < kSize; ++x) {
        const float row = y + 2 * glm::mix(waves[x].x, waves[x].y, blend);
        const int below = static_cast<int>(row);
        const float layer =
            glm::mix(profile[below % kSize], profile[(below + 1) % kSize], row - below);
        const float grain = random_.Value();
        spots_[IndexOf(x, y)] = {layer + recipe_.grain * (grain - 0.7f),
                                 10 * recipe_.grain * grain + 10 * layer};
      }
    }
  }

  // A flattened dome, up to `contrast` darker than the sand or somewhat lighter.
  void AddStone(float radius, float relief, float contrast) {
    const Vec2 center(random_.Range(0.f, float{kSize}), random_.Range(0.f, float{kSize}));
    const Vec2 along = Direction(random_.Range(-35.f, 35.f));
    const float stretch = relief < 0 ? 1.05f : random_.Range(1.1f, 1.6f);
    const float tone = contrast * (random_.Value() < 0.3f && relief > 0 ? 0.6f : -1);
    const int reach = static_cast<int>(radius) + 1;
    for (int y = center.y - reach; y <= center.y + reach; ++y) {
      for (int x = center.x - reach; x <= center.x + reach; ++x) {
        const Vec2 offset = Vec2(x, y) - center;
        const Vec2 own(glm::dot(offset, along),
                       stretch * (along.x * offset.y - along.y * offset.x));
        const float distance = glm::length(own);
        const float cover = Clamp01(radius - distance);
        Spot& spot = spots_[IndexOf(x, y)];
        spot.brightness += tone * cover;
        spot.relief += relief * std::sqrt(std::max(0.f, radius * radius - distance * distance));
      }
    }
  }

  const Recipe& recipe_;
  int seed_;
  RandomSequence random_;
  std::vector<Spot> spots_;
};

Bitmap PaintSand(const Recipe& recipe, bool cold) {
  // How much of the darkening each channel takes.
  const Color shade = cold ? Color{1.35f, 1.05f, 0.55f, 0} : Color{0.7f, 1.1f, 1.45f, 0};
  const Surface surface(recipe);
  return Bitmap::Paint(kSize, kSize,
                       [&](Vec2 uv) { return kWhite - shade * (1 - surface.at(uv).brightness); });
}

Bitmap PaintBump(const Recipe& recipe) {
  const Surface surface(recipe);
  return noise::NormalMap(kSize, kReliefDepth, [&](Vec2 uv) { return surface.at(uv).relief; });
}

enum Form { kWarm, kCold, kBump, kFormCount };

// A texture lasts while something is dressed in it, so only the places on show take up memory.
TexturePtr Find(std::string_view path, Form form) {
  static std::weak_ptr<Texture> made[std::size(kRecipes)][kFormCount];

  const Recipe* recipe = std::ranges::find(kRecipes, path, &Recipe::path);
  if (recipe == std::end(kRecipes)) return nullptr;
  std::weak_ptr<Texture>& slot = made[recipe - kRecipes][form];
  TexturePtr texture = slot.lock();
  if (!texture) {
    slot = texture = Texture::Generated(
        [=] { return form == kBump ? PaintBump(*recipe) : PaintSand(*recipe, form == kCold); });
  }
  return texture;
}

}  // namespace

TexturePtr FindSandTexture(std::string_view path, bool cold) {
  return Find(path, cold ? kCold : kWarm);
}

TexturePtr FindSandBump(std::string_view path) { return Find(path, kBump); }

}  // namespace scoopwell
