// How the skins differ. Every ball is built the same way, from one of these, and none of it touches
// the physics. Meshes are made for a ball one unit across.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "rewards/skins/skin.h"

namespace scoopwell {

struct BallLook {
  // Multiplies the ball's colour, which has to stay plain to see: it says which cup is the ball's.
  TexturePtr pattern;
  // The name of a picture laid on the ball's front, clear wherever the ball's colour shows.
  std::string markings;
  // The markings float upright over the ball and drift, as the film of a soap bubble does.
  bool markingsDrift = false;
  float gloss = 0.85f;
  bool hasFace = true;
  // Without a face: eyes cut into it that blink now and then.
  bool hasCarvedEyes = false;
  bool hasShine = true;
  // Ears, tips and the like, which take the ball's colour.
  MeshPtr bulges;
  // Leaves, hats and the like, which keep their vertex colours.
  MeshPtr trimmings;
};

// Paints a pattern from the colour at each point of a sphere of radius 1 that faces -z.
TexturePtr BallPattern(Color (*colorAt)(Vec3 point));

BallLook LookOf(Skin skin);

}  // namespace scoopwell
