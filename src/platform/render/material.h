// How a surface looks. Plain data, shared through `MaterialPtr`; a change shows in the next frame.
//
//   MaterialPtr red = Share(Material{.color = Color::Hex(0xE8453C), .gloss = 0.8f});
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace scoopwell {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Blend { Opaque, Transparent, Additive };

struct Material {
  // Multiplies the texture and the vertex colours. Alpha counts unless the surface is opaque.
  Color color = kWhite;
  TexturePtr texture;
  // All maps are read at uv * tiling + offset.
  Vec2 tiling{1};
  Vec2 offset;
  TexturePtr normalMap;
  // Light of the surface's own. It fills what the lighting leaves dark, so a little of the
  // surface's colour lifts its shade without bleaching its lit side.
  Color emission = kBlack;
  TexturePtr emissionMap;
  // 0 is matte, and much cheaper to draw; 1 has a small, bright highlight.
  float gloss = 0;
  // How much a glossy surface mirrors the sky and the ground, from 0 to 1.
  float metal = 0;
  bool unlit = false;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  // Opaque surfaces come first, near to far, and then the rest, far to near. Within each group a
  // higher order is drawn later whatever its distance.
  int order = 0;
  // Shows through whatever is in front: markers and handles.
  bool ignoresDepth = false;
  // Shows only where something opaque is in front: a tint on what sticks out through it.
  bool onlyWhereHidden = false;

  // Replaces shaders/standard.frag, which shows how to write one, by shaders/<shader>.frag.
  std::string shader;
  // The values of that shader's own uniforms, each a vec4.
  std::map<std::string, Vec4> parameters;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Share(Material material) {
  return std::make_shared<Material>(std::move(material));
}

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace scoopwell
