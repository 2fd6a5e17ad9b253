/*
 * Hangs a chain of four threads from a fixed knot and follows it while a sphere pushes in, stays
 * and is taken away. A revision that stands still over five frames counts as sleep.
 */
#include "platform/physics/cloth.h"

#include "platform/scene/scene_fixture.h"

namespace scoopwell {
namespace {

using ClothTest = SceneFixture;

TEST_F(ClothTest, ItGivesWayToASphereSwingsBackAndSleepsWheneverItIsStill) {
  Node& net = scene.top().AddChild("Net");
  net.SetPosition({10, 10, 0});
  Cloth& cloth = net.Add<Cloth>();
  cloth.AddKnot({0, 0, 0}, true);
  for (int i = 1; i <= 4; ++i) cloth.AddThread(i - 1, cloth.AddKnot({0, -i, 0}));
  const auto isAsleep = [&] {
    const int revision = cloth.revision();
    RunFrames(5);
    return cloth.revision() == revision;
  };

  Node& ball = scene.top().AddChild("Ball");
  ball.SetScale(2);
  cloth.colliders = {ball.Add<ClothCollider>(0.5f)};
  EXPECT_TRUE(isAsleep());

  ball.SetPosition({9.7f, 7, 0});
  RunFrames(120);
  // Knots are in the net's space and the ball is in the world's. Knot 3 hangs at {10, 7}, only 0.3
  // from the centre of a sphere of radius 0.5 * 2 = 1, so it has to be pushed out.
  EXPECT_GE(glm::distance(net.ToWorld(cloth.knots()[3].position), ball.position()), 0.999f);
  EXPECT_GT(cloth.knots()[4].position.x, 0.02f) << "its thread takes the next knot along";
  EXPECT_EQ(cloth.knots()[0].position, Vec3());
  EXPECT_TRUE(isAsleep());

  ball.Destroy();
  // cloth.colliders is not edited, so the loss of the collider alone has to wake the cloth.
  EXPECT_FALSE(isAsleep());
  RunFrames(120);
  EXPECT_LT(glm::distance(cloth.knots()[3].position, Vec3(0, -3, 0)), 0.03f);
  EXPECT_TRUE(isAsleep());
}

}  // namespace
}  // namespace scoopwell
