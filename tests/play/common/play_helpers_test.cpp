/*
 * Tests small helpers of play by themselves, without a level: the push of a blast, the speed a
 * body keeps on sand, the choice of a sound and the layers that collide. Most feed a table of
 * cases to one function and compare its result.
 */
#include <gtest/gtest.h>

#include "core/layer_number.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "play/common/blast.h"
#include "play/common/clip_choice.h"
#include "play/common/collision_layers.h"
#include "play/common/sand_damping.h"

namespace scoopwell {
namespace {

TEST(BlastTest, WeakensWithDistanceButIsCappedCloseBy) {
  struct Case {
    float distance, nearest, force, delay;
  };
  for (const auto& [distance, nearest, force, delay] :
       {Case{2, 4, 66, 0.08f}, {2, 5.4f, 57.6f, 0.108f}, {10, 4, 30, 0.2f}, {20, 4, 0, 0.3f}}) {
    // The push is (15 - distance) * 6, with the distance never taken as less than nearest: 2
    // counts as 4 and gives 66. The delay is 0.02 seconds a unit and stops growing at the reach of
    // 15, so 20 away gives 0.3 and no push.
    const Blast blast = Blast::At({1, 1 - distance}, {1, 1}, 1, 15, nearest);
    EXPECT_NEAR(blast.force.y, -force, 1e-3f) << distance;
    EXPECT_NEAR(blast.delay, delay, 1e-5f) << distance;
    EXPECT_EQ(blast.reaches(), force > 0);
  }
}

TEST(SandDampingTest, GivesSpeedBackOnlyToABodyThatKeptItsHeading) {
  struct Case {
    Vec2 after;
    float speed;
  };
  // The first two bodies both move at 5. The one closer to the old heading is brought up to 8.9,
  // the other drops to 4.9, and one that hardly moves is stopped.
  for (const auto& [after, speed] : {Case{{4, 3}, 8.9f}, {{3, 4}, 4.9f}, {{0, 0.05f}, 0}}) {
    RigidBody body;
    body.SetVelocity(after);
    EXPECT_NEAR(DampOnSand(body, {10, 0}, 10), speed, 1e-4f);
    EXPECT_NEAR(glm::distance(body.velocity(), Normalized(after) * speed), 0, 1e-4f);
  }
}

TEST(ClipChoiceTest, NeverRepeatsUnlessThereIsNoOtherClip) {
  AudioClip last = "A";
  for (int i = 0; i < 50; ++i) {
    const AudioClip next = ChooseAnotherClip({"A", "B", "C"}, last);
    // The exchange stores the new clip and hands back the one before it, so neighbours in the
    // sequence are compared.
    EXPECT_NE(std::exchange(last, next).name(), next.name());
  }
  EXPECT_EQ(ChooseAnotherClip({"A", "A"}, "A").name(), "A");
  EXPECT_FALSE(ChooseAnotherClip({}, "A"));
}

TEST(CollisionLayersTest, ABallMeetsItsCupButNothingHiddenAndNoDebris) {
  using namespace LayerNumber;
  Physics physics;
  SetupCollisionLayers(physics);
  for (const int layer : {Sand, Ball, BasketBall, StoneBall, Goal, Star, WaterParticle}) {
    EXPECT_TRUE(physics.LayersCollide(Ball, layer)) << layer;
  }
  for (const int layer : {Basket, Hidden, Drag, Splitter, Water, powerup}) {
    EXPECT_FALSE(physics.LayersCollide(Ball, layer)) << layer;
  }
}

}  // namespace
}  // namespace scoopwell
