/*
 * Measures meshes instead of comparing them with stored vertices. A solid is judged by the volume
 * its triangles enclose and by how they agree with its normals, and a bevelled slab by the area
 * left on its front face. Noise is sampled at places a whole number of tiles apart, which must
 * give the same value.
 */
#include "platform/render/shapes.h"

#include <gtest/gtest.h>

#include "platform/render/noise.h"

namespace scoopwell {
namespace {

// A gap in the surface or a triangle that faces inwards changes the volume.
TEST(ShapesTest, SolidsAreClosedAndFaceOutwards) {
  const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 0}};
  struct Case {
    const char* name;
    Mesh mesh;
    float volume;
  };
  // The volumes come from plain geometry. The L has an area of 16 - 4 = 12, so two deep it holds
  // 24. The tube's repeated point must add nothing: 9 * pi for its length and 4 * pi / 3 for its
  // round ends make 31 * pi / 3.
  const Case cases[] = {
      {"box", shapes::Box({1, 2, 3}), 6},
      {"mirrored box", shapes::Box({1, 2, 3}).Placed({.scale = {-2, 1, 1}}), 12},
      {"rounded box", shapes::RoundedBox({2, 4, 6}, 0.2f), 47.6f},
      {"sphere", shapes::Sphere(1), 4 * kPi / 3},
      {"cylinder", shapes::Cylinder(1, 2), 2 * kPi},
      {"capsule", shapes::Capsule(1, 4), 10 * kPi / 3},
      {"cone", shapes::Cone(1, 3), kPi},
      {"torus", shapes::Torus(3, 1, 64), 6 * kPi * kPi},
      {"concave slab", shapes::Extrude(clockwiseEll, 2), 24},
      {"bevelled slab", shapes::Extrude(clockwiseEll, 2, 0.2f), 23.7f},
      {"tube", shapes::Tube({{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 9}}, 1, 32), 31 * kPi / 3}};
  for (const auto& [name, mesh, expected] : cases) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      // A closed surface has the same volume from whatever origin it is measured, while the error
      // from a gap depends on the origin. The offset keeps that error from cancelling out on a
      // shape centred at zero.
      const auto corner = [&, &mesh = mesh](int n) {
        return mesh.positions[mesh.indices[i + n]] + Vec3(3, 5, 7);
      };
      const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      volume += glm::dot(corner(0), facing) / 6;
      ASSERT_GT(glm::dot(facing, mesh.normals[mesh.indices[i]]), -1e-5f) << name;
    }
    EXPECT_NEAR(volume, expected, expected * 0.035f) << name;
  }
}

TEST(ShapesTest, ASlabKeepsItsFacesWhenItsCornersAreTighterThanItsBevel) {
  const Mesh star =
      shapes::Extrude(shapes::RoundCorners(shapes::Star(5, 3.2f, 1.7f), 0.5f), 2, 0.4f);
  float frontArea = 0;
  for (std::size_t i = 0; i < star.indices.size(); i += 3) {
    const auto corner = [&](int n) { return star.positions[star.indices[i + n]]; };
    // The slab is 2 deep, so three corners on its front at z = -1 add up to -3. Bevel and side
    // triangles have a greater sum.
    if (corner(0).z + corner(1).z + corner(2).z > -2.999f) continue;
    frontArea -= glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
  }
  EXPECT_NEAR(frontArea, 9, 1);
}

TEST(NoiseTest, PatternsTile) {
  for (const Vec2& uv : {Vec2(0.01f, 0.99f), Vec2(0.97f, 0.03f)}) {
    const Vec2 next = uv + Vec2(1, -2);
    EXPECT_NEAR(noise::Fractal(uv, {3, 5}, 3), noise::Fractal(next, {3, 5}, 3), 1e-4);
    EXPECT_NEAR(noise::Scattered(uv, {3, 5}).second, noise::Scattered(next, {3, 5}).second, 1e-4);
  }
}

}  // namespace
}  // namespace scoopwell
