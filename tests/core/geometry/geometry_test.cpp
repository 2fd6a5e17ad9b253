/*
 * Checks the geometry helpers against sizes worked out by hand. Triangulated outlines must cover
 * their area with triangles that face the viewer, cutter paths must have the right number of
 * points, area and middle, and smoothed lines must pass through the points given. The extrusion
 * test builds on the smoothing, as it uses a smoothed square as its outline.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/geometry/cutters.h"
#include "core/geometry/extrusion.h"
#include "core/geometry/smoothing.h"
#include "core/geometry/triangulator.h"

namespace scoopwell {
namespace {

using Points = std::vector<Vec2>;

// Runs counter-clockwise and encloses an area of 100.
const Points kSquare{{5, 5}, {-5, 5}, {-5, -5}, {5, -5}};

// The area that the viewer sees; a triangle that faces away fails the test.
float FrontArea(const Points& points) {
  const std::vector<int> indices = Triangulator(points).Triangulate();
  float sum = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Points triangle{points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]};
    // A triangle that faces the viewer has a negative Area here, hence the sign.
    const float area = -Triangulator(triangle).Area();
    EXPECT_GT(area, 0);
    sum += area;
  }
  return sum;
}

TEST(Triangulator, CoversAnOutlineExactlyWhicheverWayItRuns) {
  struct Case {
    const char* name;
    Points points;
    float area;
  };
  // The U is a square of 9 less a notch of 2. The slit takes 2 by 0.001 from a square of 9, which
  // is 20 times the tolerance, so leaving it out would show.
  const Case cases[] = {
      {"line", {{0, 0}, {1, 0}}, 0},
      {"triangle", {{0, 0}, {2, 0}, {0, 2}}, 2},
      {"points along the edges", SmoothenPath2(kSquare, 0, 2), 100},
      {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7},
      {"slit",
       {{30, 60}, {33, 60}, {33, 63}, {30, 63}, {30, 61.001f}, {32, 61.001f}, {32, 61}, {30, 61}},
       8.998f}};
  // Taken by value, because the points are reversed below for the second pass.
  for (auto [name, points, area] : cases) {
    EXPECT_NEAR(FrontArea(points), area, 1e-4) << name;
    std::ranges::reverse(points);
    EXPECT_NEAR(FrontArea(points), area, 1e-4) << name << ", clockwise";
  }
}

TEST(Triangulator, WhatItFindsOfATangledOutlineStillFacesTheViewer) {
  // The outline crosses itself and so has no single right area; only the facing and a positive sum
  // are checked.
  EXPECT_GT(FrontArea({{0, 0}, {6, 0}, {6, 4}, {2, 4}, {4, 6}, {4, 3}, {0, 4}, {3, -1}}), 0);
}

TEST(Cutters, HaveTheirPointsSizeAndPlace) {
  struct Case {
    const char* name;
    Path path;
    size_t points;
    float area;
    Vec2 center;
  };
  // Round cutters are polygons and fall a little short of the circle: a tap of radius 2.6 has
  // 21.0, not 21.24. The outline is doubled, which makes its area of 1 into 4, then turned by 90
  // degrees and moved.
  const Case cases[] = {
      {"tap", GetCutterTouchPath({3, 4}, {3, 4}, 2.6f), 25, 21.0f, {3, 4}},
      {"small tap", GetCutterTouchPath({}, {}, 1.5f), 17, 6.89f, {}},
      {"stroke", GetCutterTouchPath({10, 0}, {0, 0}, 3.4f), 33, 103.75f, {5, 0}},
      {"slice", GetCutterArcPath({}, kPi / 2, kPi / 2, 4), 21, 12.55f, {-2, 2}},
      {"slice of more than a turn", GetCutterArcPath({}, 0, 8, 4), 75, 50.2f, {}},
      {"turned box", GetCutterBoxPath({1, 2}, {6, 2}, 30), 4, 12, {1, 2}},
      {"outline", GetPathForCollider({1, 1}, Points{{0, 0}, {2, 0}, {0, 1}}, 2, 90), 3, 4, {0, 3}},
      {"star", GetCutterExplosionPath({}, 4, 2), 20, 24.72f, {}}};
  for (const auto& [name, path, points, area, center] : cases) {
    EXPECT_EQ(path.size(), points) << name;
    EXPECT_NEAR(SignedArea(path), area, 0.1) << name;
    EXPECT_LT(glm::distance(BoundsOf(path).center(), center), 0.01) << name;
  }
}

TEST(Cutters, ASlitStaysOpenAtEveryHeight) {
  // Tries 960 heights in steps of a sixteenth, since rounding could bring the two long edges
  // together at some of them.
  for (float y = 0; y < 60; y += 0.0625f) {
    ASSERT_GT(SignedArea(GetCutterBoxPath({20, y}, {4.1f, 0.001f}, 0)), 0) << y;
  }
}

TEST(Smoothing, AnOutlinePassesThroughItsPointsAndBulgesWithItsRoundness) {
  // With no roundness each edge gives its middle and its end, so the list starts halfway along the
  // first edge and the first corner comes last.
  const Points straight = SmoothenPath2(kSquare, 0, 2);
  EXPECT_EQ(straight,
            (Points{{0, 5}, {-5, 5}, {-5, 0}, {-5, -5}, {0, -5}, {5, -5}, {5, 0}, {5, 5}}));

  const Points round = SmoothenPath2(kSquare, 1, 16);
  ASSERT_EQ(round.size(), 64);
  // With 16 points to an edge, index 15 is the second corner and index 7 the middle of the edge,
  // which bulges from 5 to about 6.06.
  EXPECT_EQ(round[15], kSquare[1]);
  EXPECT_NEAR(round[7].y, 5 + 0.75 * 2 / std::sqrt(2), 1e-4);
}

TEST(Smoothing, ALineIsResampledThroughItsPoints) {
  const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 2.5f, 0}};
  const std::vector<Vec3> line = SmoothLine(points, 1);
  // The stretch of 4 gets four steps and the one of 2.5 gets two, which with the start makes 7
  // points. The given ones are therefore at 0, 4 and 6.
  ASSERT_EQ(line.size(), 7);
  EXPECT_EQ((std::vector{line[0], line[4], line[6]}), points);
  EXPECT_LT(line[3].y, 0) << "it swings out before the bend";
}

TEST(Extrusion, TheFaceIsSetInAllRoundAndTheSidesFaceOutwards) {
  const Mesh slab = ExtrudeOutline(SmoothenPath2(kSquare, 0, 2), 2, 0.5f);
  ASSERT_EQ(slab.positions.size(), 14 * 8);
  // A face of 8 points takes 6 triangles, and the sides take another 6 for each point.
  EXPECT_EQ(slab.indices.size(), 18 * 8 + 3 * 6);
  for (const int i : slab.indices) {
    const Vec3 position = slab.positions[i];
    // The slab surrounds the origin, so a normal that points outwards agrees with its position.
    EXPECT_GT(glm::dot(slab.normals[i], position), 0);
    const float reach = std::max(std::abs(position.x), std::abs(position.y));
    // Points set in from the edge must lie on a flat face, and those further out must not.
    EXPECT_EQ(reach < 4.7f, std::abs(position.z) == 2);
  }
}

}  // namespace
}  // namespace scoopwell
