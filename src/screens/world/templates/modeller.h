// Puts chunky, vertex-coloured models together from simple solids, and works out the shadows that
// they cast on the ground.
//
// A model is described as it stands before the viewer: x to the right, y up from the ground and z
// away. It comes out standing on the stage world's ground, where up is -z.
#pragma once

#include <vector>

#include "platform/base/chance.h"
#include "platform/render/mesh.h"

namespace scoopwell {

// The Euler angles of the stage world's sun, which the shadows are made for.
inline const Vec3 kWorldSun{-20, 30, 0};

class Modeller {
 public:
  explicit Modeller(int seed = 1) : random_(seed) {}

  // What follows stands at that spot of the ground, turned about its upright and scaled.
  void MoveTo(Vec2 spot, float degrees = 0, float size = 1);

  // Each piece casts the shadow of its convex hull.
  void Add(const Mesh& piece, const MeshPlacement& placement);
  void Ball(Vec3 center, Vec3 radii, Color color);
  void Ball(Vec3 center, float radius, Color color) { Ball(center, Vec3(radius), color); }
  // A ball with a few flat faces, a different one each time.
  void Rock(Vec3 center, Vec3 radii, Color color);
  // `base` is the middle of the underside, about which `euler` turns the piece.
  void Box(Vec3 base, Vec3 size, Color color, Vec3 euler = {});
  // A cylinder, a cone or something between: `radii` are the lower and the upper one. With fewer
  // than eight sides it shows its faces.
  void Taper(Vec3 base, Vec2 radii, float height, Color color, int sides = 10, Vec3 euler = {});
  void Stick(Vec3 from, Vec3 to, float radius, Color color);
  // A pair of eyes that look at the viewer.
  void Eyes(Vec3 middle, float apart, float radius);
  // An uneven patch on the ground. A higher layer covers a lower one.
  void Puddle(Vec2 center, Vec2 radii, Color color, int layer = 0);

  float Random(float min, float max) { return random_.Range(min, max); }
  Color OneOf(const std::vector<Color>& colors);

  Mesh solids;
  // Flat, with the ground's x and y as texture coordinates.
  Mesh shadows;

 private:
  Mesh Stood(const Mesh& piece, const MeshPlacement& placement) const;

  RandomSequence random_;
  Vec2 spot_;
  float degrees_ = 0;
  float size_ = 1;
};

}  // namespace scoopwell
