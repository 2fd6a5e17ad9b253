/*
 * Checks which hooks hear of a contact, in what order, and what they may do to the scene
 * meanwhile. ContactNotes writes one letter for each begin or end, so a whole history is compared
 * as a string such as "BE". Many tests first run enough steps for a ball to settle, then change
 * something under it and run on.
 */
#include "physics_fixture.h"

namespace scoopwell {
namespace {

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, AnImpactIsToldOnceToColliderAndBodyWithTheSpeedFromBefore) {
  physics.SetGravity({});
  auto& ground = AddGround().node().Add<ContactNotes>();
  Node& crate = AddNode({3, 2});
  auto& body = crate.Add<RigidBody>();
  Node& part = AddNode({3, 2}, &crate);
  part.Add<BoxCollider>().SetEdgeRadius(0.5f);
  auto& onPart = part.Add<ContactNotes>();
  auto& onBody = crate.Add<ContactNotes>();
  onBody.onBegin = [&](const Contact& contact) {
    // This is the other side's velocity less the crate's own, 0 - (-20) = 20. Read after the
    // impact was solved, most of it would be gone.
    EXPECT_TRUE(Near(contact.relativeVelocity, {0, 20}));
    EXPECT_TRUE(Near(contact.normal, {0, 1}));
    EXPECT_TRUE(Near(contact.point, {3, 0}, 0.6f));
  };
  ground.onBegin = [&](const Contact& contact) {
    EXPECT_TRUE(Near(contact.normal, {0, -1}));
    EXPECT_EQ(&contact.otherObject(), &crate);
  };
  body.SetVelocity({0, -20});
  RunSteps(3);
  EXPECT_EQ(ground.notes + onPart.notes + onBody.notes, "BBB");
}

TEST_F(ContactTest, ReplacingTheGroundUnderABallKeepsTheContact) {
  PolygonCollider& ground = AddGround();
  for (const float speed : {0.f, 8.f}) {
    RigidBody& ball = AddBall({0, 1.01f});
    auto& heard = ball.node().Add<ContactNotes>();
    RunSteps(60);
    ball.SetVelocity({speed, 0});
    heard.stays = 0;
    for (int i = 0; i < 50; ++i) {
      // The surface stays the same and only an extra point slides along its top, so the outline is
      // new at each step while nothing changes for the ball.
      ground.SetPoints({{-50, -4}, {50, -4}, {50, 0}, {i * 0.1f, 0}, {-50, 0}});
      RunSteps(1);
    }
    EXPECT_EQ(heard.notes, "B") << speed;
    EXPECT_EQ(heard.stays, 50);
    EXPECT_NEAR(ball.position().y, 1, 0.03f);
    ball.node().Destroy();
  }
}

TEST_F(ContactTest, ASleepingBodyFallsHoweverItsGroundGoes) {
  // Makes the move to layer 17 below part the ground from the ball.
  physics.SetLayersCollide(0, 17, false);
  const std::function<void(PolygonCollider&)> removals[] = {
      [](auto& ground) { ground.node().Destroy(); },
      [](auto& ground) { ground.node().SetActive(false); },
      [](auto& ground) { ground.SetPoints(Slab(5, 9)); },
      [](auto& ground) {
        ground.node().SetPosition2D({0, -50});
      },
      [](auto& ground) { ground.node().SetLayer(17); },
      [](auto& ground) { ground.node().SetScale(0); },
      [&](auto&) { physics.SetLayersCollide(0, 0, false); }};
  for (const auto& remove : removals) {
    for (const bool groundHasBody : {false, true}) {
      SCOPED_TRACE(testing::Message() << &remove - removals << " " << groundHasBody);
      // The last removal switches this pair off, so it is switched on again before each run.
      physics.SetLayersCollide(0, 0, true);
      PolygonCollider& ground = AddGround();
      if (groundHasBody) ground.node().Add<RigidBody>(BodyType::Kinematic);
      RigidBody& ball = AddBall({0, 1.01f});
      auto& heard = ball.node().Add<ContactNotes>();
      RunSteps(60);
      // A ball that is still awake would fall anyway and prove nothing about being woken.
      ASSERT_FALSE(ball.awake());
      remove(ground);
      RunSteps(20);
      EXPECT_LT(ball.position().y, -1);
      EXPECT_EQ(heard.notes, "BE");
      scene.top().DestroyChildren();
    }
  }
}

TEST_F(ContactTest, AHookMayDestroyItsOwnObjectAndTheOtherSideHearsBeginThenEnd) {
  auto& ground = AddGround().node().Add<ContactNotes>();
  Ref<Node> ball = AddBall({0, 1.5f}).node();
  ball->Add<ContactNotes>().onBegin = [&](const Contact&) { ball->Destroy(); };
  RunSteps(20);
  EXPECT_FALSE(ball);
  EXPECT_EQ(ground.notes, "BE");
}

TEST_F(ContactTest, AHookMayClearAndReloadTheSceneWhileOtherContactsWait) {
  int hits = 0;
  scene.Register("Board", [&](Node&) {
    AddGround();
    for (const float x : {0.f, 5.f, 10.f}) {
      AddBall({x, 1.5f}).node().Add<ContactNotes>().onBegin = [&](const Contact&) {
        ++hits;
        // The reload has to wait, or the next line would clear the new board as well.
        scene.Reload();
        scene.top().DestroyChildren();
      };
    }
  });
  scene.Load(0);
  RunSteps(25);
  // A ball falls its 0.5 in about nine steps, so 25 steps see two boards hit and a third still
  // falling. One hit for each board means that the two contacts still waiting were dropped along
  // with their balls.
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(physics.OverlapBox({}, {100, 100}, 0).size(), 4u);
}

TEST_F(ContactTest, ATriggerIsSolidInsideAndKeepsABodyThatIsHeldStill) {
  PolygonCollider& area = AddGround(Slab(-20, 20));
  area.SetTrigger(true);
  auto& heard = area.node().Add<ContactNotes>();
  // With radius 1 at y = -2, the ball lies wholly within the slab from -4 to 0 and touches no
  // edge, so only a solid inside can report it.
  RigidBody& ball = AddBall({0, -2});
  RunSteps(1);
  ball.SetVelocity({});
  ball.SetType(BodyType::Kinematic);
  RunSteps(5);
  ball.SetType(BodyType::Dynamic);
  RunSteps(2);
  EXPECT_EQ(heard.notes, "b");
  RunSteps(50);
  EXPECT_EQ(heard.notes, "be");
}

}  // namespace
}  // namespace scoopwell
