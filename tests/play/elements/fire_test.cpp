/*
 * Plays small levels and checks how fire catches, spreads, goes out and destroys things. A thing
 * is lit by a direct call to FireOn, or by a fire ball or lava touching it; frames then run
 * through Wait, Drive or StepsUntil, and fireState is read. A fire moves from flamable through
 * burning and dissolving to dissolved, while FireOff sends it back through healing. Several burn
 * times are measured in time steps from the moment StepsUntil is called, so that call has to
 * follow directly on the event being timed.
 */
#include "core/sand/sand_digger.h"
#include "core/solution/solution_control.h"
#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/scene.h"
#include "play/cups/basket_script.h"
#include "play/elements/fire/fire_party.h"
#include "play/elements/fire/flamable_script.h"
#include "play/machines/machine_fixture.h"

namespace scoopwell {
namespace {

using enum FireState;

class FireTest : public MachineFixture {
 protected:
  static FlamableScript& fire(int index = 0) { return *obstacle(index).flamableScript; }

  // On one row of sand.
  void StartWithBoard() { Start({{.type = Board, .pos = {20, 7}, .length = 12}}, {}, 1); }

  // Air above a pool that reaches from y = 9 to about 19.
  void StartOverPool(WaterType liquid, std::vector<Obstacle> things,
                     const std::vector<Vec2>& balls = {}) {
    // Pool and hole go in after the caller's things, so obstacle(0) and the indexes after it still
    // mean what the test passed in.
    things.push_back(
        {.type = WaterBox, .pos = {9, 10}, .length = 21, ._height = 9, .waterType = liquid});
    things.push_back({.type = CutHole, .pos = {19, 25}, .length = 20, .radius = 1, ._height = 12});
    Start(things, balls, 10);
  }

  // Of the first obstacle.
  float StepsUntil(FireState state) {
    const float start = Time::Get().now();
    // A miss records a failure but does not end the test; the number returned is then just the
    // time spent waiting.
    EXPECT_TRUE(driver().Until([&] { return fire().fireState == state; }, 10));
    return (Time::Get().now() - start) / Time::Get().step();
  }

  // Null when no node of that name is in the scene, which the tests read as proof that no flames
  // are left.
  static FireParty* party() {
    const Node* node = Scene::Get().Find("FireParty");
    return node ? node->Get<FireParty>() : nullptr;
  }
  // Follows party() unchecked, so call it only while a fire has its party in the scene.
  static bool flaming() { return party()->node().GetInChildren<ParticleEmitter>()->emitting(); }
};

TEST_F(FireTest, AFireBallBurnsThroughEveryWoodenKind) {
  const Obstacle kWooden[] = {
      {.type = Board, .pos = {20, 7}, .length = 12},
      {.type = Box, .pos = {20, 9}, .length = 6, ._height = 6},
      {.type = Trapdoor, .pos = {20, 7}, .length = 12},
      {.type = SeeSaw, .pos = {20, 12}, .length = 8, .offset = 0.5f},
      {.type = Cross, .pos = {20, 8}, .length = 10, .rotation = 45},
  };
  for (const Obstacle& wooden : kWooden) {
    SCOPED_TRACE(NameOf(wooden.type));
    Start({wooden, {.type = FireBall, .pos = {20, 16}}}, {}, 1);
    StepsUntil(dissolved);
    // With the wood gone, the fire ball must drop from y = 16 to below 9 and still be alight:
    // burning something down does not use it up.
    Drive("expect obstacles/0/active = false\nexpect obstacles/1/y < 9 2");
    EXPECT_TRUE(fire(1).isBurning());
  }
}

TEST_F(FireTest, WoodLightsAfterFiftyStepsOfContactAndPassesTheFireOn) {
  Start({{.type = Box, .pos = {20, 10}, .length = 4, ._height = 4},
         {.type = Board, .pos = {20, 7}, .length = 12}},
        {}, 1);
  // Lets the box settle on the board first, so that contact already exists when the board is lit
  // and the count of 50 starts with the fire.
  Wait(1);
  fire(1).FireOn();
  // Each call starts where the one before ended, so the box takes about 50 + 180 + 30 = 260 steps
  // from the lighting of the board until it is gone.
  EXPECT_NEAR(StepsUntil(burning), 50, 1);
  EXPECT_NEAR(StepsUntil(dissolving), 180, 1);
  EXPECT_NEAR(StepsUntil(dissolved), 30, 1);
  // Dissolved is final: lighting the thing again must change nothing.
  fire().FireOn();
  EXPECT_EQ(fire().fireState, dissolved);
  Wait(2);
  EXPECT_FALSE(party());
  EXPECT_FALSE(Audio::Get().IsPlaying("Fire"));
}

TEST_F(FireTest, WhatIsPutOutHealsAndRelitBurnsOnFromThere) {
  StartWithBoard();
  // Half of the 180 steps that wood burns before it starts to dissolve.
  const float halfBurnt = 90 * Time::Get().step();
  fire().FireOn();
  Wait(halfBurnt);
  fire().FireOff();
  EXPECT_FALSE(flaming());
  // Healing is slower than burning: 90 steps of damage take about 150 steps to undo.
  EXPECT_NEAR(StepsUntil(flamable), 150, 3);

  fire().FireOn();
  Wait(halfBurnt);
  fire().FireOff();
  // Relit before any frame has passed, so no healing takes place and the damage stands: 180 - 90
  // leaves about 90 steps until dissolving.
  fire().FireOn();
  EXPECT_TRUE(flaming());
  EXPECT_NEAR(StepsUntil(dissolving), 90, 3);
}

TEST_F(FireTest, OnlyAStrongBlastBlowsFireOut) {
  Start({{.type = FireBall, .pos = {20, 9}}}, {{30, 9}}, 1);
  ball().flamableScript->FireOn();
  // The far blast must come first, because the fire has to survive it for the near one to have
  // something to blow out. Each blast is straight above its target, 19 and then 3 units away.
  for (const auto& [distance, state] : {std::pair{19.f, burning}, {3.f, healing}}) {
    obstacle().BombDetonated({20, 9 + distance}, 1, 20);
    ball().BombDetonated({30, 9 + distance}, 1, 20);
    EXPECT_EQ(fire().fireState, state);
    EXPECT_EQ(ball().flamableScript->fireState, state);
  }
}

TEST_F(FireTest, ABallBurnsAwayUnlessItWearsAHelmet) {
  for (bool helmet : {true, false}) {
    Play(LevelWith({{.startPos = {20, 30}, .basketPos = {8, 8}}},
                   {{.type = FireBall, .pos = {20, 26}}}));
    // Set after Play in each round, since Play starts a new level with a new ball.
    ball().helmetOn = helmet;
    Wait(6);
    EXPECT_EQ(ball().flamableScript->fireState, helmet ? flamable : dissolved);
  }
}

TEST_F(FireTest, ABurningBallIsSavedByItsCup) {
  // The second ball is there so that ballsLeft goes from 2 to 1 when the first is caught, which
  // the wait below looks for, instead of ending at 0.
  Play(LevelWith({{.startPos = {20, 20}, .basketPos = {20, 10}},
                  {.ballColor = BallColor::Blue, .startPos = {8, 30}, .basketPos = {8, 10}}}));
  Drive("dig 20,20 20,11");
  ball().flamableScript->FireOn();
  cup().flamableScript->FireOn();
  Drive("until ballsLeft 1 3\nwait 4");
  EXPECT_TRUE(ball().flamableScript->canCatchFire());
  EXPECT_TRUE(cup().flamableScript->canCatchFire());
}

TEST_F(FireTest, AFireBallBlocksACupWithoutBurningItDown) {
  Play(LevelWith({{.startPos = {8, 30}, .basketPos = {20, 10}}},
                 {{.type = FireBall, .pos = {20, 20}}}));
  Drive("dig 20,20 20,11\nwait 8");
  // The cup counts as full although its own ball was never dug free; the fire ball took the place,
  // and after 8 seconds the cup is still only burning.
  EXPECT_TRUE(cup().ballItem->isFull);
  EXPECT_TRUE(cup().flamableScript->isBurning());
}

TEST_F(FireTest, IceMeltsUnderAFireBallOnlyWhileItBurns) {
  for (bool lit : {false, true}) {
    Start({{.type = IceBox, .pos = {20, 9}, .length = 6, ._height = 6},
           {.type = FireBall, .pos = {20, 14.3f}}},
          {}, 1);
    Wait(0.05f);
    // A fire ball is alight from the start, so the unlit case has to put it out once the level is
    // running.
    if (!lit) fire(1).FireOff();
    Wait(5);
    EXPECT_EQ(obstacle().inPlay(), !lit);
  }
}

TEST_F(FireTest, LavaBurnsWoodAndBallsAndMeltsIce) {
  StartOverPool(WaterType::Lava,
                {{.type = Box, .pos = {12, 24}, .length = 4, ._height = 4},
                 {.type = IceBox, .pos = {19, 24}, .length = 4, ._height = 4}},
                {{26, 24}});
  // Lava brings no flames of its own; a party appears only once something has caught fire.
  EXPECT_FALSE(party());
  Wait(8);
  EXPECT_EQ(fire().fireState, dissolved);
  EXPECT_FALSE(obstacle(1).inPlay());
  EXPECT_EQ(ball().flamableScript->fireState, dissolved);
}

TEST_F(FireTest, WaterPutsOutWoodDoorsAndAFireBall) {
  StartOverPool(WaterType::WaterDrop, {{.type = Box, .pos = {11, 24}, .length = 4, ._height = 4},
                                       {.type = Trapdoor, .pos = {19, 22}, .length = 8},
                                       {.type = FireBall, .pos = {27, 26}}});
  // Only the box and the door need lighting, as the fire ball at index 2 already burns.
  fire(0).FireOn();
  fire(1).FireOn();
  Wait(6);
  for (int i : {0, 1, 2}) EXPECT_TRUE(fire(i).canCatchFire()) << i;
  EXPECT_FALSE(Audio::Get().IsPlaying("Fire"));
}

TEST_F(FireTest, FireWaitsForASolutionButNotForAPause) {
  StartWithBoard();
  fire().FireOn();
  game().solutions().ShowSolution(true);
  Wait(5);
  EXPECT_TRUE(fire().isBurning());
  game().solutions().ShowSolution(false);
  game().PausePhysics();
  // The full 180 steps are still to come, so the 5 seconds of the shown solution used up none of
  // them, and they run although physics is paused.
  EXPECT_NEAR(StepsUntil(dissolving), 180, 3);
}

TEST_F(FireTest, AnUndoBringsNothingBackButARestartDoes) {
  Start({{.type = Board, .pos = {20, 7}, .length = 12}}, {{5, 9}}, 1);
  // Two strokes give the undo below something to take back.
  Drive("dig 32,4 34,4\ndig 34,2 36,2");
  fire().FireOn();
  StepsUntil(dissolved);
  game().digger().RestoreStateForUndo();
  Wait(0.1f);
  // Both must be false: the board is out of play, and its body does not come back as an invisible
  // obstacle.
  EXPECT_FALSE(obstacle().inPlay() || body().simulated());

  game().RestartLevel();
  Wait(0.1f);
  EXPECT_EQ(fire().fireState, flamable);
  EXPECT_FALSE(party());
}

}  // namespace
}  // namespace scoopwell
