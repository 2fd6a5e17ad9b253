/*
 * Checks how balloons rise, tie themselves to loads, let go and pop. A balloon is tied exactly
 * when its node has a HingeJoint, and a tied ball also lists its balloons. Tests with an undo take
 * a Checkpoint first, change the scene and then call Undo, so the checkpoint must be made while
 * the wanted state still holds. The indexes follow the order of the obstacles given to PlayWith.
 */
#include "data/local_db.h"
#include "loose_things_fixture.h"
#include "platform/physics/joint.h"
#include "platform/services/haptics.h"
#include "platform/storage/database.h"
#include "play/obstacles/balloons/balloon2_script.h"
#include "play/obstacles/balloons/balloon_script.h"
#include "play/obstacles/bombs/bomb_script.h"

namespace scoopwell {
namespace {

using enum ObstacleType;

class BalloonTest : public LooseThingsFixture {
 protected:
  static constexpr Vec2 kBall{14, 12};
  // The anchor of a balloon here touches the ball.
  static constexpr Vec2 kOnBall{14, 16.5f};

  static Obstacle Plain(Vec2 pos) { return {.type = Balloon, .pos = pos, .version = 3}; }
  static Obstacle Sticky(Vec2 pos) {
    return {.type = Balloon, .pos = pos, .special = true, .version = 3};
  }
  static Balloon2Script& balloon(int index = 0) { return thing<Balloon2Script>(index); }
  static bool IsTied(int index = 0) { return thing(index).node().Get<HingeJoint>() != nullptr; }
  static float ballHeight() { return ball().rigidBody->position().y; }

  // A shaft over the ball, with a spike ball that hangs at its top.
  void PlayShaft(const Obstacle& first) {
    PlayWith({first, {.type = SpikeBall, .pos = {14, 38}}}, kBall);
    // Without gravity the spike ball stays at the top of the shaft until something pushes it.
    body(1).SetGravityScale(0);
    Clear(kBall + Vec2(0, 1), {14, 38}, 2.6f);
  }
};

TEST_F(BalloonTest, AStickyOneLiftsABallUntilSpikesPopItAndAnUndoTiesItOnAgain) {
  PlayShaft(Sticky(kOnBall));
  ASSERT_TRUE(Eventually(5, [] { return ballHeight() > 18; }));
  EXPECT_EQ(ball().balloons().size(), 1u);
  // Taken while the ball is tied and rising, so the undo has to bring back both the height and the
  // joint.
  Checkpoint();
  const float saved = ballHeight();

  game().PausePhysics(true);
  Drive("wait 1");
  EXPECT_EQ(ballHeight(), saved);
  game().ResumePhysics();

  // Nothing but the spike ball waits in the shaft, so the pop comes from touching it. The ball is
  // then high up and falls back once released.
  ASSERT_TRUE(Eventually(8, [] { return balloon().isPopped(); }));
  EXPECT_GT(ballHeight(), 26);
  EXPECT_TRUE(ball().balloons().empty());
  EXPECT_TRUE(Eventually(3, [] { return ballHeight() < 13; }));

  Undo();
  EXPECT_TRUE(thing().inPlay());
  EXPECT_EQ(ballHeight(), saved);
  EXPECT_TRUE(Eventually(5, [] { return ballHeight() > 25; }));
}

TEST_F(BalloonTest, APlainOneNeverSticksNotEvenAfterAnUndo) {
  PlayShaft(Plain(kOnBall));
  Checkpoint();
  Drive("wait 2");
  // At 5 units a second for 2 seconds it rises from 16.5 to about 26.5.
  EXPECT_NEAR(body().position().y, kOnBall.y + 2 * 5, 1.5f) << "it rises at its top speed";
  ASSERT_TRUE(Eventually(5, [] { return balloon().isPopped(); }));
  Undo();
  // The balloon is back where it touches the ball's first place, so the ball is put there again to
  // give it every chance to stick.
  ball().rigidBody->SetPosition(kBall);
  Drive("wait 1");
  EXPECT_FALSE(IsTied());
  EXPECT_LT(ballHeight(), 13);
}

TEST_F(BalloonTest, TheOldKindRisesAndSpikesDoNotPopIt) {
  PlayShaft({.type = Balloon, .pos = kOnBall, .colorIndex = -7, .special = true});
  EXPECT_TRUE(Eventually(8, [] { return body(1).speed() > 0.5f; })) << "it nudges the spikes";
  EXPECT_TRUE(thing().inPlay());
  EXPECT_LT(ballHeight(), 13);
  EXPECT_EQ(BalloonScript::list.size(), 1u);
  // The list is shared by all balloons of this kind and outlives a level, so an empty level must
  // leave it empty.
  PlayWith({});
  EXPECT_TRUE(BalloonScript::list.empty());
}

TEST_F(BalloonTest, ItSticksToWhatComesLaterAndAgainOnceThatAndAPopAreUndone) {
  PlayWith({Sticky({14, 30})});
  Clear({14, 28}, {14, 20});
  Drive("wait 1");
  Checkpoint();
  // The second round meets a balloon that has stuck, popped and been undone, and it must stick
  // just as it did the first time.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(IsTied()) << "sand does not hold it";
    // Placed under the balloon and thrown upwards, so that the two meet whichever way the balloon
    // drifts.
    ball().rigidBody->SetPosition(body().position() - Vec2(0, 5.5f));
    ball().rigidBody->SetVelocity({0, 10});
    EXPECT_TRUE(Eventually(1, [] { return !ball().balloons().empty(); })) << round;
    balloon().ExplodeNow();
    Undo();
    Drive("wait 0.5");
  }
}

TEST_F(BalloonTest, ItLetsGoOfALoadThatLeavesPlay) {
  struct Case {
    const char* what;
    Obstacle load;
    void (*lose)();
  };
  const Vec2 below{14, 12};
  for (const Case& c : {Case{"pink ball",
                             {.type = PinkBall, .pos = below},
                             [] {
                               // Index 2 is the spike ball, parked far off at first. Here it is
                               // put 3 units beside the pink ball to destroy it.
                               body(2).SetPosition({17, 11});
                             }},
                        Case{"balloon", Plain(below), [] { balloon(1).ExplodeNow(); }},
                        // Carried off first, or its own blast would pop the balloon.
                        Case{"bomb", {.type = Bomb, .pos = below, ._ballRadius = 2}, [] {
                               body(1).SetPosition({14, 45});
                               thing<BombScript>(1).ExplodeNow();
                             }}}) {
    PlayWith({Sticky(kOnBall), c.load, {.type = SpikeBall, .pos = {30, 25}}});
    Drive("wait 0.1");
    // Fatal, because letting go proves nothing if the balloon was never tied.
    ASSERT_TRUE(IsTied()) << c.what;
    c.lose();
    Drive("wait 0.1");
    EXPECT_FALSE(IsTied()) << c.what;
    EXPECT_FALSE(balloon().isPopped()) << c.what;
  }
}

TEST_F(BalloonTest, ItLetsGoOfABallThatIsKilledOrLost) {
  for (const bool killed : {true, false}) {
    PlayWith({Sticky(kOnBall), {.type = SpikeBall, .pos = {30, 25}}}, kBall);
    Drive("wait 0.1");
    ASSERT_TRUE(IsTied());
    if (killed) {
      body(1).SetPosition({17, 11});
    } else {
      ball().rigidBody->SetPosition({14, -101});
      ball().rigidBody->SetVelocity({0, -101});
    }
    Drive("wait 0.1");
    EXPECT_FALSE(ball().node().active());
    EXPECT_FALSE(IsTied()) << killed;
  }
}

TEST_F(BalloonTest, ABombThatHasJustHitItPopsItOnlyWhenTheServerSaysSo) {
  struct Case {
    int setting;
    float seconds;
    bool pops;
  };
  // With the setting at 0 a recent hit does not count. With 1 it does after 0.2 seconds, but after
  // 1.7 seconds the hit is too old.
  for (const auto& [setting, seconds, pops] :
       {Case{0, 0.2f, false}, Case{1, 0.2f, true}, Case{1, 1.7f, false}}) {
    LocalDB::instance->content().Execute(
        "INSERT OR REPLACE INTO app_config VALUES ('bomb_pop_balloon', ?)", setting);
    PlayWith({Plain({14, 24.4f}), {.type = Bomb, .pos = {14, 20}}});
    // Drives the balloon down onto the bomb 4.4 units below, which makes the hit that the
    // explosion later looks back on.
    body().SetVelocity({0, -15});
    driver().Wait(seconds);
    balloon().BombDidExplode(thing<BombScript>(1));
    EXPECT_EQ(balloon().isPopped(), pops) << setting << " after " << seconds;
  }
}

TEST_F(BalloonTest, AFixedThingPinsItButAnAcceleratorDoesNot) {
  for (const auto& [tag, pins] : {std::pair{"wall", true}, std::pair{"accelerator", false}}) {
    PlayWith({Sticky(kOnBall)});
    Clear(kOnBall, {14, 40});
    Node& post = game().gameLevel->AddChild("Post");
    post.SetLayer(LayerNumber::Wall);
    post.SetTag(tag);
    // Puts the post right at the balloon's tie point, so they touch from the first frame.
    post.SetPosition(thing().node().ToWorld({Balloon2Script::kTiePoint, 0}));
    post.Add<CircleCollider>();
    Drive("wait 2");
    // A free balloon would be near y = 26 after 2 seconds, so staying below 18 means that it is
    // held.
    EXPECT_EQ(body().position().y < 18, pins) << tag;
    post.Destroy();
  }
}

TEST_F(BalloonTest, ACraterPopsItOnceAndTheWaveBeyondOnlyPushesIt) {
  PlayWith({Plain({14, 26}), Plain({24, 20}), {.type = Bomb, .pos = {14, 20}}});
  Drive("wait 1");
  thing<BombScript>(2).ExplodeNow();
  EXPECT_TRUE(balloon(0).isPopped());
  // Counted after the first pop, so that a second ExplodeNow on the same balloon must add no
  // further impact.
  const int impacts = Haptics::Get().impacts();
  balloon(0).ExplodeNow();
  EXPECT_EQ(Haptics::Get().impacts(), impacts);
  // The second balloon is 10 units to the right of the bomb, so the wave drives it towards greater
  // x without popping it.
  EXPECT_TRUE(Eventually(0.4f, [] { return body(1).velocity().x > 5; }));
  EXPECT_FALSE(balloon(1).isPopped());
}

}  // namespace
}  // namespace scoopwell
