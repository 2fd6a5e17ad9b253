// How the skins differ. Every ball is built the same way, from one of these.
#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/render/material.h"
#include "rewards/skins/skin.h"

namespace scoopwell {

class Node;

struct BallLook {
  // Multiplies the ball's colour, which has to stay plain to see: it says which cup is the ball's.
  TexturePtr pattern;
  float gloss = 0.85f;
  bool hasFace = true;
  bool hasShine = true;
  // Adds ears, leaves and the like to the model, which is one unit across.
  std::function<void(Node& model)> decorate;
};

// Paints a pattern from the colour at each point of a sphere of radius 1 that faces -z.
TexturePtr BallPattern(Color (*colorAt)(Vec3 point));

// A skin without a look of its own has the plain ball's.
BallLook LookOf(Skin skin);

}  // namespace scoopwell
