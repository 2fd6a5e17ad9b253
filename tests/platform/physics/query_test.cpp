/*
 * Asks the physics what lies at a point, in an area or along a path, and compares the colliders
 * found with shapes whose edges are easy to work out. Several tests ask without running a step
 * after a change, since queries must not wait for one.
 */
#include "physics_fixture.h"

namespace scoopwell {
namespace {

using QueryTest = PhysicsFixture;
using Colliders = std::vector<Collider*>;

TEST_F(QueryTest, AConcaveOutlineIsSolidInsideAndEmptyInItsHollow) {
  PolygonCollider& bowl = AddGround(Bowl());
  for (const bool hasBody : {false, true}) {
    if (hasBody) bowl.node().Add<RigidBody>();
    for (const auto& [at, solid] : {std::pair{Vec2(3, 3), true}, {Vec2(0, 3), false}}) {
      SCOPED_TRACE(testing::Message() << hasBody << " " << at.x);
      EXPECT_EQ(physics.OverlapPoint(at) != nullptr, solid);
      // solid turns into 1 or 0 here, so a concave outline must also be reported just once,
      // however many pieces it is made of.
      EXPECT_EQ(physics.OverlapCircle(at, 0.5f).size(), solid);
      EXPECT_EQ(physics.OverlapBox(at, {1, 1}, 30).size(), solid);
      EXPECT_EQ(physics.CircleCast(at, 0.5f, {}, 0).size(), solid);
      EXPECT_EQ(physics.RayCast(at, {0, 1}, 1).has_value(), solid);
    }
    EXPECT_EQ(physics.OverlapBox({}, {50, 50}, 0), Colliders{&bowl});
    EXPECT_EQ(physics.OverlapBox({0, 3}, {50, 0.1f}, 0), Colliders{&bowl});
  }
}

TEST_F(QueryTest, CastsStopWhereTheyFirstTouchNearestFirst) {
  AddGround();
  Node& diamond = AddNode({0, 5});
  diamond.SetAngle(45);
  // A side of sqrt(2) gives half a diagonal of 1, so the turned box has its top corner at {0, 6}.
  diamond.Add<BoxCollider>(Vec2(std::sqrt(2.f)));
  diamond.Add<RigidBody>();

  const std::optional<CastHit> ray = physics.RayCast({0.5f, 10}, {0, -7}, 20);
  ASSERT_TRUE(ray);
  // At x = 0.5 the slope is at y = 5.5, which is 4.5 below the start, so the reach of 4.4 further
  // down falls short. Distances are in units, whatever the length of the direction.
  EXPECT_TRUE(Near(ray->point, {0.5f, 5.5f}));
  EXPECT_TRUE(Near(ray->normal, Direction(45)));
  EXPECT_FALSE(physics.RayCast({0.5f, 10}, {0, -7}, 4.4f));

  const std::vector<CastHit> hits = physics.CircleCast({0, 10}, 1, {0, -1}, 20);
  ASSERT_EQ(hits.size(), 2u);
  // The circle touches the corner at y = 6 with its centre at 7, after 3 units, and the ground
  // with its centre at 1, after 9.
  EXPECT_NEAR(hits[0].distance, 3, 0.01f);
  EXPECT_TRUE(Near(hits[0].point, {0, 6}));
  EXPECT_TRUE(Near(hits[0].normal, {0, 1}));
  EXPECT_NEAR(hits[1].distance, 9, 0.01f);
}

TEST_F(QueryTest, SeesEveryChangeAtOnceAndFiltersByLayerAndDepth) {
  RigidBody& ball = AddBall({30, 30});
  Collider* circle = ball.node().Get<Collider>();
  Collider* ground = &AddGround();
  const Vec2 at{0, -1};
  EXPECT_EQ(physics.OverlapCircle(at, 0.1f), Colliders{ground});

  ball.node().SetPosition({0, 1.5f, -2});
  ball.node().SetScale({1, 3, 1});
  ball.node().SetLayer(31);
  // No step has run since the move. The larger scale counts for a circle, so radius 3 around y =
  // 1.5 reaches down to -1.5 and covers the point.
  EXPECT_EQ(physics.OverlapCircle(at, 0.1f), (Colliders{circle, ground}));
  EXPECT_EQ(physics.OverlapCircle(at, 0.1f, MaskOf(31)), Colliders{circle});
  // With 0 as its second part the filter drops the circle, at depth -2, and keeps the ground, at
  // depth 0.
  EXPECT_EQ(physics.OverlapCircle(at, 0.1f, {kAllLayers, 0}), Colliders{ground});
  EXPECT_EQ(circle->bounds(), Rect::Around({0, 1.5f}, {6, 6}));

  ball.SetSimulated(false);
  ground->SetEnabled(false);
  EXPECT_FALSE(physics.OverlapPoint(at));
}

TEST_F(QueryTest, FindsABodyWhereverItGoesAndNowhereElse) {
  RigidBody& ball = AddBall({0, 40});
  Collider* circle = ball.node().Get<Collider>();
  RunSteps(50);
  const Vec2 fallen = XY(ball.node().position());
  ASSERT_LT(fallen.y, 30);
  EXPECT_EQ(physics.OverlapPoint(fallen + Vec2(0.9f, 0)), circle);
  EXPECT_FALSE(physics.OverlapPoint({0, 40}));

  ball.node().SetPosition2D({1000, -2000});
  EXPECT_FALSE(physics.OverlapPoint(fallen));
  EXPECT_EQ(physics.OverlapPoint({1000, -2000.9f}), circle);
  EXPECT_EQ(physics.OverlapCircle({1001, -2001}, 3), Colliders{circle});
  EXPECT_EQ(physics.OverlapBox({}, {5000, 5000}, 0), Colliders{circle});
  EXPECT_EQ(physics.CircleCast({0, 0}, 0.5f, {1000, -2000}, 1e6f).size(), 1u);
}

}  // namespace
}  // namespace scoopwell
