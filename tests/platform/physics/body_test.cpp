/*
 * Checks how bodies fall, answer pushes, carry each other, hang on joints and are shown between
 * steps. The tests build nodes through the fixture, run whole steps of 0.02 seconds and compare
 * the outcome with values worked out by hand. Positions given to the fixture are in world space,
 * even under a parent.
 */
#include "physics_fixture.h"

namespace scoopwell {
namespace {

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, FallsInBoardUnitsFastEnoughToBeLostAndKeepsItsDepth) {
  RigidBody* body = nullptr;
  scene.top().AddChild("Ball", [&](Node& node) {
    node.SetPosition({0, 0, 2.6f});
    body = &node.Add<RigidBody>();
    body->SetVelocity({3, 0});
    body->SetGravityScale(2);
  });
  RunSteps(100);
  // 100 steps of 0.02 s at 2 * 30 give a speed of 120. Each step changes the speed before the
  // position, so the fall is 60 * 0.0004 * (1 + ... + 100) = 121.2, not the 120 of an exact
  // parabola.
  EXPECT_TRUE(Near(body->velocity(), {3, -120}));
  EXPECT_TRUE(Near(body->position(), {6, -121.2f}));
  EXPECT_FLOAT_EQ(body->node().position().z, 2.6f);
}

TEST_F(BodyTest, PushesActOnTheSetMassWhateverTheCollidersSize) {
  physics.SetGravity({});
  RigidBody& disc = AddBall({});
  disc.SetMass(4);
  disc.SetAngularDrag(0);
  RunSteps(1);
  disc.node().Get<CircleCollider>()->SetRadius(2);  // Its inertia is now 8.

  // Applied 2 off centre, the impulse of 8 gives a spin of 2 * 8 / 8 = 2, and the torque adds 8 /
  // 8 = 1, together 3 radians a second. With mass 4 the velocity becomes {4 / 4, 8 / 4} = {1, 2}.
  disc.AddImpulseAt({0, 8}, {2, 0});
  disc.AddTorqueImpulse(8);
  disc.AddImpulse({4, 0});
  EXPECT_TRUE(Near(disc.velocity(), {1, 2}));
  EXPECT_NEAR(ToRadians(disc.angularVelocity()), 3, 0.01f);

  disc.AddForce({200, 0});
  // The force acts for one step and adds 200 * 0.02 / 4 = 1. The second step shows that it does
  // not last.
  RunSteps(2);
  EXPECT_TRUE(Near(disc.velocity(), {2, 2}));
  EXPECT_NEAR(ToRadians(disc.angularVelocity()), 3, 0.01f);
}

TEST_F(BodyTest, AMovingConcaveBodyHoldsABallInItsHollow) {
  AddGround();
  Node& bowl = AddNode({0, 3});
  bowl.Add<PolygonCollider>(Bowl());
  bowl.Add<RigidBody>();
  RigidBody& ball = AddBall({0, 12});
  RunSteps(150);
  // The bowl's underside is 2 below its node, so on the ground its floor is at y = 2 and the
  // ball's centre 1 above that. With the hollow filled in, the ball would lie on the rim, near y =
  // 8.
  EXPECT_TRUE(Near(ball.position(), {0, 3}, 0.15f));
}

TEST_F(BodyTest, UnderAMovingBodyADynamicOneStaysAndAKinematicOneRides) {
  AddGround();
  auto& carrier = AddNode({0, 20}).Add<RigidBody>(BodyType::Kinematic);
  RigidBody& resting = AddBall({0, 1}, &carrier.node());
  RigidBody& rider = AddBall({0, 10}, &carrier.node());
  rider.SetType(BodyType::Kinematic);
  carrier.SetVelocity({5, 0});
  RunSteps(100);
  EXPECT_TRUE(Near(resting.position(), {0, 1}));
  EXPECT_EQ(physics.OverlapPoint({10, 10}), rider.node().Get<Collider>());
}

TEST_F(BodyTest, AWheelThatIsTurnedEachStepCarriesWhatLiesOnIt) {
  RigidBody& wheel = AddBall({0, -50});
  wheel.SetType(BodyType::Kinematic);
  wheel.node().SetScale(50);
  Node& crate = AddNode({0, 0.5f});
  crate.Add<BoxCollider>(Vec2(3, 1));
  crate.Add<RigidBody>();
  for (int step = 1; step <= 50; ++step) {
    // 50 turns of 0.05 degrees at radius 50 move the rim by about 2.2 units, and friction has to
    // take the crate along.
    wheel.MoveRotation(-0.05f * step);
    RunSteps(1);
  }
  RunSteps(5);
  EXPECT_NEAR(wheel.rotation(), 357.5f, 0.01f);
  EXPECT_GT(crate.position().x, 1.5f);
}

TEST_F(BodyTest, AHingeHoldsItsScaledAnchorUntilTheOtherBodyIsGone) {
  for (const bool toWorld : {true, false}) {
    auto& post = AddNode({9, 9}).Add<RigidBody>(BodyType::Static);
    Node& door = AddNode({0, 0});
    door.Add<BoxCollider>();
    door.Add<RigidBody>();
    auto& hinge = door.Add<HingeJoint>();
    hinge.SetAnchor({0.5f, 0});
    if (!toWorld) hinge.SetConnectedBody(&post);
    door.SetScale({8, 1, 1});
    RunSteps(30);
    EXPECT_TRUE(Near(XY(door.ToWorld({0.5f, 0, 0})), {4, 0}));
    EXPECT_LT(door.position().y, -2);
    post.node().Destroy();
    RunSteps(50);
    // A hinge without a connected body hangs on the world, so only the other one lets go when the
    // post is destroyed.
    EXPECT_EQ(door.position().y < -10, !toWorld);
    door.Destroy();
  }
}

TEST_F(BodyTest, AFixedJointKeepsItsHoldThroughATeleportOfHalfATurn) {
  physics.SetGravity({});
  RigidBody& first = AddBall({0, 0});
  RigidBody& second = AddBall({3, 0});
  first.node().Add<FixedJoint>().SetConnectedBody(&second);
  RunSteps(1);
  first.SetRotation(179.9f);
  // The two angles are 0.2 degrees apart across the half turn. Taken as nearly a full turn, the
  // difference would make the joint wrench both bodies.
  second.SetRotation(180.1f);
  second.SetPosition({-3, 0});
  RunSteps(10);
  EXPECT_TRUE(Near(second.position(), {-3, 0}));
  first.AddImpulse({2, 0});
  RunSteps(1);
  EXPECT_TRUE(Near(second.velocity(), {1, 0}));
}

TEST_F(BodyTest, InterpolationShowsEvenMotionAndLeavesNoTrace) {
  physics.SetGravity({});
  RigidBody& ball = AddBall({0, 0});
  ball.SetVelocity({60, 0});
  ball.SetAngularVelocity(77);
  RunSteps(1);
  for (int frame = 1; frame <= 30; ++frame) {
    RunFrame(1.0 / 60);
    const Mat4 before = ball.node().worldMatrix();
    {
      Physics::Interpolated drawing;
      // At 60 units a second a frame covers one unit. What is shown runs one step behind, which
      // cancels the step taken before the loop.
      EXPECT_NEAR(ball.position().x, frame, 0.01f);
    }
    ASSERT_EQ(ball.node().worldMatrix(), before);
  }
}

}  // namespace
}  // namespace scoopwell
