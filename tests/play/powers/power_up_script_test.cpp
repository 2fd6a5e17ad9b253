/*
 * Checks that a power can be taken back, runs out and leaves the ball as it was. Traits writes
 * down the ball's state as one line of text, which the tests compare before a pickup and after an
 * undo or the power's end. DigElsewhere gives the undo a stroke to return to, so it has to come
 * before the state is noted and the pickup taken.
 */
#include "core/sand/sand_digger.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "play/ball/face_script.h"
#include "play/powers/power_fixture.h"

namespace scoopwell {
namespace {

using enum PowerType;

class PowerUpTest : public PowerFixture {
 protected:
  // All that any power changes.
  static std::string Traits() {
    // A trait that is missing here goes unnoticed by the comparisons, so a power that changes
    // something new needs it added. Three decimals hide tiny differences in the floats. The number
    // of balls has to stay last, since one test cuts it off.
    const BallScript& b = ball();
    const Material& paint = *b.renderer->sharedMaterial();
    return fmt::format(
        "mass {:.3f} gravity {} radius {:.3f} size {:.3f} helmet {} colour {} {} alpha {} face {} "
        "shine {} power {} balls {}",
        b.rigidBody->mass(), b.rigidBody->gravityScale(), b.collider->radius(),
        b.model->scale().x * b.innerRotateObject->scale().x, b.helmetOn, b.ballColor,
        paint.color.ToHex(), b.renderer->enabled() ? paint.color.a : 0, b.face->node().scale().z,
        b.shineObject->active(), b.powerContainer->HasPower(), game().ballList.size());
  }

  // Far from everything. Undo returns to the state after it.
  void DigElsewhere() { Drive("dig 28,22 28,23"); }
  static void Undo() { game().digger().RestoreStateForUndo(); }
};

class EveryPowerTest : public PowerUpTest, public testing::WithParamInterface<PowerType> {};

TEST_P(EveryPowerTest, UndoTakesItBackWhileItRunsBlinksAndAfterItsEnd) {
  PlayWith({Pickup(GetParam())});
  DigElsewhere();
  const std::string before = Traits();
  // At 50 steps a second these are about steps 35, 217 and 350. For a power that blinks from step
  // 200 and ends after 299, that is while it runs, while it blinks and after its end.
  for (const char* wait : {"wait 0.7", "wait 4.35", "wait 7"}) {
    SCOPED_TRACE(wait);
    DigToPickup();
    EXPECT_TRUE(Audio::Get().IsPlaying(AudioClip("Power" + NameOf(GetParam()))));
    EXPECT_FALSE(pickup().obstacleScript->inPlay());
    EXPECT_NE(Traits(), before);
    Drive(wait);

    // Each round ends in the state it began with, so the next one can dig to the same pickup
    // again.
    Undo();
    Drive("wait 1");
    EXPECT_EQ(Traits(), before);
    EXPECT_TRUE(pickup().obstacleScript->inPlay());
    EXPECT_TRUE(pickup().container->activeInScene());
    EXPECT_LT(glm::distance(pickup().rigidBody->position(), kPickup), 1);
    EXPECT_THAT(ball().node().GetAllInChildren<PowerScript>(), testing::IsEmpty());
  }
}

TEST_P(EveryPowerTest, TheBallStillSettlesInItsCupAndIsItselfAgain) {
  // The extra ball appears where its pickup was, so this one lies away from the channel at x 14.
  if (GetParam() == Multi) PlayWith({Pickup(Multi, {22, 30})});
  // Green, so that ReColor leaves the ball fit for its green cup.
  if (GetParam() != Multi) PlayWith({Pickup(GetParam(), kPickup, BallColor::Green)});
  const std::string before = Traits();
  pickup().PowerUpNow(ball());
  Drive("dig 14,8 14,43\nuntil ballsLeft 1 15\nwait 2.5");
  EXPECT_LT(glm::distance(Where(), kGreenCup + kInside), 0.01f);
  // But for the number of balls, which comes last.
  EXPECT_THAT(Traits(), testing::StartsWith(before.substr(0, before.size() - 1)));
}

INSTANTIATE_TEST_SUITE_P(, EveryPowerTest,
                         testing::Values(Bomb, Large, Small, Reverse, Helmet, ReColor, Slime,
                                         Multi),
                         [](const auto& test) { return NameOf(test.param); });

TEST_F(PowerUpTest, UndoLeavesAPowerThatWasTakenBeforeTheStroke) {
  PlayWith({Pickup(Small, {22, 40}), Pickup(Large, {22, 30})});
  pickup(0).PowerUpNow(ball());
  Drive("wait 1");
  DigElsewhere();
  const float smallMass = ball().rigidBody->mass();
  pickup(1).PowerUpNow(ball());
  // The second pickup was taken between the two strokes, and one undo has to take back both it and
  // this stroke.
  Drive("dig 28,30 28,31\nwait 1");
  // Both powers act at once: the small one alone gives 0.5, and the large one brings that up to
  // 0.75.
  EXPECT_NEAR(ball().innerRotateObject->scale().x, 0.75f, 0.02f);

  Undo();
  EXPECT_TRUE(pickup(0).taken() && power(Small));
  EXPECT_FALSE(pickup(1).taken() || power(Large));
  EXPECT_NEAR(ball().innerRotateObject->scale().x, 0.5f, 0.02f);
  EXPECT_EQ(ball().rigidBody->mass(), smallMass);
}

TEST_F(PowerUpTest, OneUndoTakesBackAChainOfPickups) {
  PlayWith({Pickup(Small, {22, 46}), Pickup(Large, {22, 40}), Pickup(Multi, {22, 34}),
            Pickup(Helmet, {22, 28})});
  DigElsewhere();
  const std::string before = Traits();
  for (int index : {0, 1, 2}) {
    pickup(index).PowerUpNow(ball());
    Drive("wait 0.6");
  }
  // Ball 2 exists only through the Multi pickup. It takes a power of its own and fills the cup, so
  // the undo has to remove a ball that has already been counted and empty the cup again.
  pickup(3).PowerUpNow(ball(2));
  Throw(ball(2), kGreenCup + Vec2(0, 2));
  Drive("dig 28,30 28,31\nuntil ballsLeft 1 3");

  Undo();
  Drive("wait 0.5");
  EXPECT_EQ(Traits(), before);
  EXPECT_EQ(game().ballsLeft, 2);
  EXPECT_FALSE(cup().ballItem->isFull);
  for (int index : {0, 1, 2, 3}) EXPECT_FALSE(pickup(index).taken()) << index;
}

TEST_F(PowerUpTest, ASecondPickupOfAKindStartsTheCountAgain) {
  PlayWith({Pickup(Large, {22, 40}), Pickup(Large, {22, 30})});
  pickup(0).PowerUpNow(ball());
  // About step 250, among the last hundred.
  Drive("wait 5");
  ASSERT_EQ(power(Large)->state(), PowerScript::PowerUpState::Blinking);
  pickup(1).PowerUpNow(ball());
  // About step 195 of the new count, just short of the blinking. Without a fresh start the power
  // would have ended long before. The last wait brings it to 6.1 seconds, past the end.
  Drive("wait 3.9");
  EXPECT_EQ(power(Large)->state(), PowerScript::PowerUpState::Active);
  EXPECT_NEAR(ball().rigidBody->mass(), 2.756f, 0.001f);
  Drive("wait 2.2");
  EXPECT_FALSE(ball().powerContainer->HasPower());
}

TEST_F(PowerUpTest, APickupFallsRollsUprightAndWaitsOutAPause) {
  PlayWith({Pickup(Helmet, {22, 40})});
  Drive("dig 22,18 22,38\nwait 0.3");
  game().PausePhysics();
  const Vec2 held = pickup().rigidBody->position();
  Drive("wait 1");
  EXPECT_EQ(pickup().rigidBody->position(), held);

  game().ResumePhysics();
  // Tipped well over, to show that it rights itself. An upward part above 0.99 is within about 8
  // degrees of upright.
  pickup().rigidBody->SetRotation(120);
  Drive("wait 6");
  EXPECT_NEAR(pickup().rigidBody->position().y, 17.4f, 0.3f);
  EXPECT_GT(pickup().rotateObject->up().y, 0.99f);
}

TEST_F(PowerUpTest, TheLevelPlaysOnWithoutAPickupOfAnUnknownPowerOrColour) {
  // Numbers just past either end of the powers and of the colours. Such a pickup must give
  // nothing, and the ball must still reach its cup.
  for (const Obstacle& record :
       {Pickup(static_cast<PowerType>(8)), Pickup(static_cast<PowerType>(-1)),
        Pickup(ReColor, kPickup, static_cast<BallColor>(4)),
        Pickup(ReColor, kPickup, static_cast<BallColor>(-1))}) {
    PlayWith({record});
    pickup().PowerUpNow(ball());
    EXPECT_FALSE(ball().powerContainer->HasPower());
    Drive("dig 14,8 14,43\nuntil ballsLeft 1 6");
  }
}

}  // namespace
}  // namespace scoopwell
