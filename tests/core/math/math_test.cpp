/*
 * Pins the numeric helpers to known results: the random sequence, angles and plane geometry,
 * easing curves, number texts and the picking of points on a mesh. The random tests set the seed
 * before they draw, since the generator's state is shared and carries on from one draw to the
 * next.
 */
#include <gtest/gtest.h>

#include "core/math/collision_math.h"
#include "core/math/number_formats.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_math.h"
#include "core/math/qb_random.h"
#include "core/math/random_point_on_mesh.h"
#include "platform/base/chance.h"
#include "platform/base/date_time.h"
#include "platform/render/mesh.h"

namespace scoopwell {
namespace {

// Seeds 0 and 1 must give the same sequence. GetSeed returns the state after the last draw, and
// 947787490 / 2^31 is about 0.441348, the third value. Any change to the steps of the generator
// would alter levels that depend on it.
TEST(QBRandomTest, GivesTheSequenceThatStoredLevelsRelyOn) {
  for (int seed : {0, 1}) {
    QBRandom::SetSeed(seed);
    for (float expected : {0.13153780f, 0.75560427f, 0.44134796f}) {
      EXPECT_FLOAT_EQ(QBRandom::value(), expected);
    }
    EXPECT_EQ(QBRandom::GetSeed(), 947787490u);
  }
  for (bool include : {false, true}) {
    QBRandom::SetSeed(1177);
    // The same draw gives 8 of ten values and 9 of eleven, as a draw between 9/11 and 0.9 does
    // when it is scaled and rounded down.
    EXPECT_EQ(QBRandom::Range(0, 10, include), include ? 9 : 8);
  }
}

TEST(QBRandomTest, ADrawThatRoundsToOneStaysInsideItsRange) {
  // Seeds again before every draw, so that each function under test meets the same topmost value.
  const auto topDraw = [](auto draw) {
    QBRandom::SetSeed(3307052493u);
    return draw();
  };
  EXPECT_EQ(topDraw([] { return QBRandom::Range(0, 3); }), 2);
  // Floats just below 2^31 lie 128 apart, so a state within 64 of it rounds up to 2^31 and the
  // draw becomes exactly 1. The assertion stops the test if the seed no longer leads there, since
  // the checks would then prove nothing.
  ASSERT_EQ(static_cast<float>(QBRandom::GetSeed()), 0x1p31f);
  EXPECT_EQ(topDraw([] { return QBRandom::Random(3); }), 3);
  EXPECT_EQ(topDraw([] { return QBRandom::WeightedRandom(100, 102, 0.5f); }), 102);
}

TEST(QBMathTest, AnglesLandInTheirRanges) {
  // The range is above -180 and up to 180, so -180 becomes 180 and -190 + 360 gives 170.
  for (auto [angle, folded] : {std::pair{180, 180}, {-180, 180}, {540, 180}, {-190, 170}}) {
    EXPECT_EQ(QBMath::FixAngle(angle), folded) << angle;
  }
  EXPECT_FLOAT_EQ(QBMath::GetAngle(0, 0), 270);
  EXPECT_FLOAT_EQ(QBMath::GetAngle(0, 5), 90);
  EXPECT_FLOAT_EQ(QBMath::GetAngle(1, -1), 315);
  EXPECT_FLOAT_EQ(QBMath::GetAngle(1, 0, true), 90);
  // A tiny negative angle plus 360 rounds to 360 in a float, which would fall outside the range.
  EXPECT_LT(QBMath::GetAngle(1, -1e-9f), 360);
}

TEST(QBMathTest, MeasuresPlaneFigures) {
  EXPECT_LT(glm::distance(QBMath::RotateVector(Vec2(2, 1), 90), Vec2(-1, 2)), 1e-5f);
  // A right triangle with legs of 3 and 4. Its corners run clockwise and the area still comes out
  // positive.
  EXPECT_EQ(QBMath::PolygonArea(std::vector<Vec2>{{1, 1}, {1, 4}, {5, 1}}), 6);

  // The lines meet at (2, 1), a quarter of the way along either of them.
  const auto hit = QBMath::FindIntersection({0, 1}, {8, 1}, {2, 0}, {2, 4});
  EXPECT_TRUE(hit.inside);
  EXPECT_EQ(hit.time, 0.25f);
  EXPECT_EQ(hit.position, Vec2(2, 1));

  // The ball starts inside the pole and is moved back against its direction until it just touches:
  // at x = -4 and z = 3 the distance from the axis is 5, which is 2 + 3. Its height of 7 plays no
  // part.
  const PosDir ball = QBMath::BallCollidePole({{-1, 7, 3}, {2, 0, 0}}, 2, {.radius = 3});
  EXPECT_TRUE(ball.didCollide);
  EXPECT_EQ(ball.pos, Vec3(-4, 7, 3));
}

// From 10 to 20 over 2 seconds, a quarter and three quarters of the way.
TEST(QBLerpTest, EachFamilyEasesInOutAndBoth) {
  using namespace QBLerp;
  using Ease = std::function<float(float, float, float, float)>;
  // The back and elastic curves take extra shape arguments before the duration. These wrappers
  // bind them so that every curve fits the Ease signature.
  const auto back = [](auto ease) {
    return [ease](float a, float b, float t, float d) { return ease(a, b, t, 2, d); };
  };
  const auto elastic = [](auto ease) {
    return [ease](float a, float b, float t, float d) { return ease(a, b, t, 0, -1, d); };
  };
  // EaseOutQuad at a quarter of the way is 1 - 0.75 * 0.75 = 0.4375, hence 14.375. Curves that
  // ease both ways are symmetric, so their two values add up to 30, and the back curves may pass
  // 20.
  const std::tuple<Ease, float, float> cases[] = {
      {EaseOutQuad, 14.375f, 19.375f},
      {EaseInOutCubic, 10.625f, 19.375f},
      {EaseInQuart, 10.0391f, 13.1641f},
      {EaseOutQuint, 17.627f, 19.9902f},
      {EaseInOutSine, 11.4645f, 18.5355f},
      {EaseOutExpo, 18.2322f, 19.9448f},
      {EaseInCirc, 10.3175f, 13.3856f},
      {EaseOutBounce, 14.7266f, 19.7266f},
      {EaseInOutBounce, 11.1719f, 18.8281f},
      {back(EaseOutBack), 18.5938f, 20.7813f},
      {back(EaseInOutBack), 8.7188f, 21.2813f},
      {elastic(EaseInElastic), 9.9448f, 10.8839f},
      {elastic(EaseOutElastic), 19.1161f, 20.0552f},
      {elastic(EaseInOutElastic), 10.1197f, 19.8803f},
  };
  for (const auto& [ease, early, late] : cases) {
    EXPECT_NEAR(ease(10, 20, 0.5f, 2), early, 1e-3f);
    EXPECT_NEAR(ease(10, 20, 1.5f, 2), late, 1e-3f);
  }
}

TEST(QBLerpTest, OnlyTwoStopAtTheEnd) {
  EXPECT_EQ(QBLerp::LinearTween(0, 10, -1, 2), 0);
  EXPECT_EQ(QBLerp::LinearTween(kBlack, kWhite, 3, 2), kWhite);
  EXPECT_EQ(QBLerp::EaseInOut(0, 10, 3, 2), 10);
  // The float overload holds at 10, but the vector one follows its parabola past the end and is
  // back at 5 when t is 1.5 times the duration.
  EXPECT_EQ(QBLerp::EaseInOut(Vec3(0), Vec3(10), 3, 2), Vec3(5));
  EXPECT_EQ(QBLerp::EaseOutCubic(0, 10, 3, 2), 11.25f);
}

TEST(NumberFormatsTest, ScoresAreGroupedAndLongWaitsBecomeDates) {
  WallClock clock;
  // The clock has to be set before the table, because the texts are made as the table is filled.
  clock.Set(DateTime(2030, 1, 1));
  const std::pair<std::string, const char*> cases[] = {
      {ToScore(0), "0"},
      {ToScore(1234567), "1,234,567"},
      {ToScore(-123), "-123"},
      {ToScore(-1234), "-1,234"},
      {ToRank(0), " "},
      {ToRank(1200), "1,200 "},
      {ToTimeLeft(3725), "01:02:05"},
      {ToTimeLeft(266399), "73:59:59"},
      {ToTimeLeft(266400), "2030-01-04"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// The triangles share an edge at x = 0 and reach 3 to the right and 1 to the left, so the right
// one must get three quarters of the draws. The fixed seed makes the count repeatable, and 50 is
// more than three standard deviations of about 14.
TEST(RandomPointOnMeshTest, FallsOnTrianglesByTheirArea) {
  Chance chance;
  chance.Seed(1);
  Mesh mesh;
  mesh.positions = {{0, 0, 0}, {0, 1, 0}, {3, 0, 0}, {-1, 0, 0}};
  mesh.indices = {0, 1, 2, 0, 3, 1};
  RandomPointOnMesh picker;
  picker.CalcAreas(mesh, {1, 2, 1});
  EXPECT_EQ(picker.totalArea(), 2);

  int onTheLarger = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    const Vec3 point = picker.GetRandomPointOnMesh(mesh);
    ASSERT_LE(std::max(point.x / 3, -point.x) + point.y / 2, 1.0001f);
    onTheLarger += point.x > 0;
  }
  EXPECT_NEAR(onTheLarger, 750, 50);
}

}  // namespace
}  // namespace scoopwell
