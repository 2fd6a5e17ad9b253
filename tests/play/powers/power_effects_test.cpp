/*
 * Plays short levels from a script to see what a power does to a ball and how that ends. Each test
 * lays its pickups with PlayWith and hands one over, either by digging to it or by calling
 * PowerUpNow, then lets time pass and compares the ball, the sand or the power with what it was
 * before. DigToPickup returns in the frame of the take, so the waits after it are measured from
 * the start of the power.
 */
#include <algorithm>

#include "core/sand/sand_terrain.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "play/common/tags.h"
#include "play/powers/power_fixture.h"
#include "play/powers/slime/slime_script.h"
#include "play/powers/slime/soft_outline.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

using enum PowerType;
using PowerEffectTest = PowerFixture;

TEST_F(PowerEffectTest, APowerBlinksEverFasterThroughItsLastHundredSteps) {
  PlayWith({Pickup(Helmet)});
  DigToPickup();
  std::vector<int> toggles;
  int lastStep = 0;
  // The lookup turns null when the power ends, which stops the loop. The limit of 400 stops it
  // should the power never end.
  for (bool shown = true; power(Helmet) && lastStep < 400; driver().RunFrames(1)) {
    lastStep = power(Helmet)->step();
    // Stored from step 200 on, so the first change, at step 215, is kept as 15. The gaps then
    // shrink from 13 steps to 4.
    if (shown != power(Helmet)->powerRenderer->active()) toggles.push_back(lastStep - 200);
    shown = power(Helmet)->powerRenderer->active();
  }
  EXPECT_THAT(toggles, testing::ElementsAre(15, 28, 40, 50, 59, 67, 74, 80, 85, 90, 94, 98));
  EXPECT_EQ(lastStep, 299);
}

TEST_F(PowerEffectTest, ABombBlowsACraterAfterItsFuseAndTheBallGetsItsColourBack) {
  SettingsView::instance->SetContrastOn(true);
  PlayWith({Pickup(Bomb)});
  const Color own = ball().renderer->material().color;
  DigToPickup();
  // Measured after the digging, so that only the blast can change it. The two waits put the blast
  // between 4.3 and 4.45 seconds.
  const float sand = game().sand().TotalArea();
  EXPECT_LT(ball().renderer->material().color.g, 0.2f);
  Drive("wait 4.3");
  EXPECT_EQ(game().sand().TotalArea(), sand);
  Drive("wait 0.15");
  EXPECT_LT(game().sand().TotalArea(), sand - 30);
  EXPECT_GT(ball().rigidBody->speed(), 5);
  Drive("wait 2.1");
  EXPECT_EQ(ball().renderer->material().color, own);
}

TEST_F(PowerEffectTest, ALargeBallSticksInAChannelUntilItShrinks) {
  PlayWith({Pickup(Large)});
  DigToPickup();
  Drive("dig 14,36 14,20\nwait 4.5");
  EXPECT_GT(Where().y, 33);
  Drive("wait 3");
  EXPECT_LT(Where().y, 20);
}

TEST_F(PowerEffectTest, ASmallBallFallsThroughACrackThatStopsAnOrdinaryOne) {
  PlayWith({Pickup(Small, {22, 40})});
  // Centred on y 35 and 20 tall, the crack runs from 45 down to 25. Above 43 the ball is stuck at
  // its mouth, below 27 it has come through.
  game().sand().CutBoxHoleAt({14, 35}, {2.2f, 20}, 0);
  Drive("wait 1");
  EXPECT_GT(Where().y, 43);
  pickup().PowerUpNow(ball());
  Drive("wait 2");
  EXPECT_LT(Where().y, 27);
}

TEST_F(PowerEffectTest, AReversedBallRisesHoldsStillInAPauseAndFallsAgain) {
  PlayWith({Pickup(Reverse)});
  Drive("dig 14,46 14,52");
  DigToPickup();
  Drive("wait 1.2");
  game().PausePhysics();
  const Vec2 held = Where();
  Drive("wait 0.5");
  EXPECT_EQ(Where(), held);
  game().ResumePhysics();
  Drive("wait 2.4");
  EXPECT_GT(Where().y, 51);
  Drive("wait 2.5");
  EXPECT_LT(Where().y, 37);
}

TEST_F(PowerEffectTest, ReversedGravityEndsAsTheBallHitsTheBottomOfItsCup) {
  PlayWith({Pickup(Reverse)});
  pickup().PowerUpNow(ball());
  Drive("wait 0.6");
  // Thrown down against the reversed pull. The test above still finds its ball held up after 3.6
  // seconds, so within this limit the power cannot simply have run out.
  Throw(ball(), kGreenCup + Vec2(0, 2.5f), {0, -15});
  Drive("until ballsLeft 1 1.5");
}

TEST_F(PowerEffectTest, AHelmetKeepsSpikesOffUntilItRunsOut) {
  PlayWith({Pickup(Helmet)});
  Node& spike = game().gameLevel->AddChild("Spike");
  spike.SetTag(std::string(tags::kSpike));
  spike.SetPosition({14, 33.5f, 0});
  DigToPickup();
  // The spike can be touched only from here on, when the helmet is already worn. Its last step is
  // 299, just under 6 seconds at 50 steps a second, so the next two waits end on either side of
  // it.
  spike.Add<BoxCollider>(Vec2(4, 1));
  Drive("wait 5.9");
  EXPECT_TRUE(ball().node().active());
  Drive("wait 0.2");
  EXPECT_FALSE(ball().node().active());
}

TEST_F(PowerEffectTest, ANewColourTurnsTheWrongCupIntoTheRightOne) {
  PlayWith({Pickup(ReColor, {22, 30}), Pickup(ReColor, {29, 16}, BallColor::Yellow),
            Pickup(Bomb, {29, 26})});
  // Blue first, so that the yellow cup is still the wrong one. The ball lies in it uncaught until
  // the yellow pickup above is dug free.
  pickup(0).PowerUpNow(ball());
  DropInto(kYellowCup);
  ASSERT_TRUE(ball().inBasket && !ball().isCaught());

  Drive("dig 29,9 29,15\nuntil ballsLeft 1 2");
  EXPECT_EQ(ball().goalBasket, &cup(1));
  EXPECT_FALSE(ball().powerContainer->HasPower());

  // A caught ball takes nothing more, and is not counted again.
  Drive("dig 29,15 29,25\nwait 7");
  // The bomb started at y 26, so this shows that it did come down to the ball and was not merely
  // out of reach.
  EXPECT_LT(pickup(2).rigidBody->position().y, 12);
  EXPECT_FALSE(pickup(2).taken());
  EXPECT_EQ(game().ballsLeft, 1);
}

TEST_F(PowerEffectTest, SlimeSpreadsOverTheGroundAndSetsAgain) {
  PlayWith({Pickup(Slime)});
  game().sand().CutBoxHoleAt({14, 36}, {12, 8}, 0);
  DigToPickup();
  Drive("wait 2.5");
  EXPECT_FALSE(ball().renderer->enabled());

  const SoftOutline& outline = *ball().node().GetInChildren<SlimeScript>()->spriteShape;
  // Starts as the single point where the ball is and grows to take in each point of the outline,
  // once ToWorld has moved it onto the board.
  Rect box{Where(), Where()};
  for (const Vec2& point : outline.Curve()) {
    const Vec2 onBoard = XY(outline.node().ToWorld({point, 0}));
    box = {glm::min(box.min, onBoard), glm::max(box.max, onBoard)};
  }
  // The cut is 8 tall around y 36, so its floor is at 32.
  EXPECT_NEAR(box.min.y, 32, 0.25f);
  EXPECT_GT(box.size().x, 1.15f * box.size().y);

  Drive("wait 2.2");
  EXPECT_EQ(ball().renderer->material().blend, Blend::Opaque);
  EXPECT_FALSE(ball().powerContainer->HasPower());
  EXPECT_EQ(ball().node().GetInChildren<SlimeScript>(), nullptr);
}

TEST_F(PowerEffectTest, AnExtraBallAppearsWhereThePickupWasAndCanFillTheCup) {
  PlayWith({Pickup(Multi)});
  DigToPickup();
  ASSERT_EQ(game().ballList.size(), 3);
  EXPECT_EQ(ball(2).index, 2);
  EXPECT_LT(glm::distance(ball(2).rigidBody->position(), kPickup), 1);
  Drive("dig 14,8 14,36\nuntil ballsLeft 1 8");
  EXPECT_TRUE(ball(2).isCaught());
}

}  // namespace
}  // namespace scoopwell
