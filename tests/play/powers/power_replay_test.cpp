/*
 * Records a solution to a level with one pickup, then plays it back and expects the same outcome.
 * Each level is first won by hand while recording, then restarted and traced as a hint, and in
 * ExpectReplaysToWin also left to autoplay. The sand left at the end tells whether the replay went
 * the same way.
 */
#include "core/sand/sand_terrain.h"
#include "play/powers/power_fixture.h"

namespace scoopwell {
namespace {

using enum PowerType;

// Levels in which the pickup decides what is caught.
class PowerReplayTest : public PowerFixture {
 protected:
  // Records the strokes; the solution must then win when traced as a hint, and under autoplay.
  void ExpectReplaysToWin(const std::string& strokes) {
    Drive("record\nwait 1\n" + strokes + "\nuntil ballsLeft 0 15");
    // Read before the restart, which puts the sand back.
    const float sandLeft = game().sand().TotalArea();
    game().RestartLevel();
    Drive("tap solution\ntrace\nuntil screen levelCompletedView 15");
    EXPECT_TRUE(pickup().taken());
    EXPECT_NEAR(game().sand().TotalArea(), sandLeft, 3);
    Drive("autoplay\nuntil ballsLeft 0 60");
  }
};

TEST_F(PowerReplayTest, ABombOpensTheWayToTheCup) {
  Play(LevelWith({{.startPos = {20, 24}, .basketPos = {20, 6}}}, {Pickup(Bomb, {20, 14})}));
  ExpectReplaysToWin("dig 20,15 20,23");
}

TEST_F(PowerReplayTest, AFuseWaitsWhileAStrokeIsOnShowAndKeepsTimeWithItsRecording) {
  Play(LevelWith({{.startPos = {20, 24}, .basketPos = {20, 6}}}, {Pickup(Bomb, {20, 14})}));
  Drive("record\nwait 1\ndig 20,15 20,23\nwait 2");
  const int stepAtStroke = power(Bomb)->step();
  Drive("dig 8,40 8,10");
  // The long stroke takes time to draw, yet the fuse may move on by 2 steps at most.
  EXPECT_NEAR(power(Bomb)->step(), stepAtStroke, 2);
  Drive("until ballsLeft 0 15");

  game().RestartLevel();
  Drive("tap solution\ntrace 1\nwait 8");
  ASSERT_TRUE(power(Bomb));
  // A fuse burns for less than 4.5 seconds, so after a wait of 8 the bomb is there only because it
  // stands still until the second stroke, at the step where that was recorded.
  EXPECT_NEAR(power(Bomb)->step(), stepAtStroke, 3);
}

TEST_F(PowerReplayTest, ANewColourFitsTheCup) {
  Play(LevelWith({{.basketColor = BallColor::Blue,
                   .startPos = {20, 40},
                   .basketPos = {20, 6},
                   .special = true}},
                 {Pickup(ReColor, {20, 30})}));
  ExpectReplaysToWin("dig 20,31 20,39\nwait 1\ndig 20,8 20,30");
}

TEST_F(PowerReplayTest, AnExtraBallGetsToTheCupFirst) {
  Play(LevelWith({{.startPos = {20, 40}, .basketPos = {20, 6}}}, {Pickup(Multi, {20, 30})}));
  ExpectReplaysToWin("dig 20,31 20,39\nwait 1\ndig 20,8 20,30");
}

}  // namespace
}  // namespace scoopwell
