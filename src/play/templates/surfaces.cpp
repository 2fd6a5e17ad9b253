/*
 * Paints the textures of wood, stone, ice and cracked material from noise, and wraps them in
 * materials. A plain function gives the colour or the height at each point of the unit square, and
 * Painted or Embossed turns it into a texture. Each texture is kept in a static, so it is set up
 * for the first caller and shared after that. The material is new at every call, so a caller can
 * alter it for one object alone.
 */
#include "play/templates/surfaces.h"

#include <cmath>

#include "platform/render/noise.h"
#include "platform/render/texture.h"

namespace scoopwell::surfaces {
namespace {

using glm::smoothstep;

constexpr int kPixels = 256;

// The textures are nearly white, so that a material's colour decides what kind of wood or stone.
TexturePtr Painted(Color (*colorAt)(Vec2)) {
  return Texture::Generated([colorAt] { return Bitmap::Paint(kPixels, kPixels, colorAt); });
}

TexturePtr Embossed(float depth, float (*heightAt)(Vec2)) {
  return Texture::Generated([=] { return noise::NormalMap(kPixels, depth, heightAt); });
}

Color WoodAt(Vec2 uv) {
  constexpr Color kLateWood = Color::Hex(0xC49A78);
  constexpr float kRings = 14;
  // The noise pushes the 14 rings to and fro, so that the lines waver as grain does.
  const float ring = glm::fract(uv.y * kRings + 3.2f * noise::Fractal(uv, {2, 5}, 2, 1));
  // A year's wood darkens slowly and then ends at once.
  const float late = smoothstep(0.35f, 0.88f, ring) * (1 - smoothstep(0.88f, 1.f, ring));
  const float strength = 0.35f + 0.65f * noise::Smooth(uv, {3, 12}, 2);
  // The cells are 22 times finer one way than the other, which draws the noise out into long
  // fibres along the grain.
  const float fibres = noise::Smooth(uv, {5, 110}, 3);
  return Mix(kWhite, kLateWood, late * strength + 0.22f * fibres);
}

// 1 inside the round spots that a `share` of the cells have.
float Speckle(Vec2 uv, int cells, float share, int seed) {
  const noise::Scatter spot = noise::Scattered(uv, {cells, cells}, seed);
  // Leaving here keeps id / share at 1 or less, so the radius stays at 0.32 or below: with a share
  // of 0.5, an id of 0.25 gives 0.14 + 0.09 = 0.23.
  if (spot.id > share) return 0;
  const float radius = 0.14f + 0.18f * spot.id / share;
  return 1 - smoothstep(radius - 0.06f, radius + 0.06f, spot.nearest);
}

Color StoneAt(Vec2 uv) {
  const Color ground = kWhite.Shaded(0.8f + 0.2f * noise::Fractal(uv, {5, 5}, 3, 4));
  return Mix(Mix(ground, Color::Hex(0x8E8C99), Speckle(uv, 22, 0.5f, 5)), kWhite,
             Speckle(uv, 27, 0.35f, 6));
}

float StoneHeightAt(Vec2 uv) { return noise::Fractal(uv, {7, 7}, 3, 7); }

// Shards with jagged borders.
noise::Scatter ShardAt(Vec2 uv, int cells) {
  const Vec2 jag(noise::Smooth(uv, {22, 22}, 8), noise::Smooth(uv, {22, 22}, 9));
  return noise::Scattered(uv + 0.022f * jag, {cells, cells}, 10);
}

// Colour and height must cut the same shards, or the grooves of the relief would not lie along the
// painted cracks.
constexpr int kClayShards = 5;

Color BreakableAt(Vec2 uv) {
  const noise::Scatter shard = ShardAt(uv, kClayShards);
  const float width = 0.02f + 0.06f * noise::Smooth(uv, {6, 6}, 11);
  // The two distances are equal on a border between shards, so their difference is 0 there and
  // grows inwards. With a width of 0.05, it is all crack below 0.03 and all shard above 0.07.
  const float solid = smoothstep(width - 0.02f, width + 0.02f, shard.second - shard.nearest);
  return Mix(Color::Hex(0x5E4C48), kWhite.Shaded(0.88f + 0.12f * shard.id), solid);
}

float BreakableHeightAt(Vec2 uv) {
  const noise::Scatter shard = ShardAt(uv, kClayShards);
  return smoothstep(0.f, 0.2f, shard.second - shard.nearest) + 0.3f * StoneHeightAt(uv);
}

// Clear, but for slanting gleams, fine white fractures and a few bubbles.
Color IceAt(Vec2 uv) {
  const noise::Scatter shard = ShardAt(uv, 3);
  // The second factor lets only some of the borders show, in patches.
  const float fracture = (1 - smoothstep(0.f, 0.03f, shard.second - shard.nearest)) *
                         smoothstep(0.35f, 0.7f, noise::Smooth(uv, {4, 4}, 12));
  // The difference uv.x - uv.y is the same all along a diagonal, which draws the noise out into
  // slanting bands.
  const float gleam = smoothstep(0.66f, 0.7f, noise::Smooth({uv.x - uv.y, 0}, {17, 1}, 13));
  // The greatest of the three, not their sum, so that whiteness does not pile up where they
  // overlap.
  const float frost = std::max({fracture, 0.5f * gleam, 0.7f * Speckle(uv, 14, 0.14f, 14)});
  return Mix(Color::Hex(0x62C4FF, 0.7f + 0.1f * shard.id), kWhite.WithAlpha(0.95f), frost);
}

}  // namespace

MaterialPtr Wood(Color color) {
  static const TexturePtr grain = Painted(WoodAt);
  return Share(Material{.color = color, .texture = grain});
}

MaterialPtr Stone(Color color) {
  static const TexturePtr speckles = Painted(StoneAt);
  static const TexturePtr relief = Embossed(0.035f, StoneHeightAt);
  return Share(Material{.color = color, .texture = speckles, .normalMap = relief});
}

MaterialPtr Metal(Color color) {
  return Share(Material{.color = color, .gloss = 0.8f, .metal = 0.85f});
}

MaterialPtr Ice() {
  static const TexturePtr frost = Painted(IceAt);
  // The transparent blend is what makes the alpha from IceAt count.
  return Share(Material{.texture = frost,
                        .emission = Color::Hex(0x305878),
                        .gloss = 0.95f,
                        .blend = Blend::Transparent});
}

MaterialPtr Breakable(Color color) {
  static const TexturePtr cracks = Painted(BreakableAt);
  static const TexturePtr relief = Embossed(0.012f, BreakableHeightAt);
  return Share(Material{.color = color, .texture = cracks, .normalMap = relief});
}

MaterialPtr Plastic(Color color) { return Share(Material{.color = color, .gloss = 0.85f}); }

MaterialPtr DangerBody() {
  return Share(Material{.color = kDangerDark, .gloss = 0.65f, .metal = 0.4f});
}

MaterialPtr DangerTip() {
  return Share(Material{.color = kDangerRed, .emission = kDangerRed.Shaded(0.5f), .gloss = 0.8f});
}

}  // namespace scoopwell::surfaces
