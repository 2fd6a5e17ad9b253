/*
 * Covers the stone, pink and spike balls and the coins and stars: who blocks the cup, who kills or
 * bursts whom, and what may be collected. Levels are mostly sealed in sand, and a test starts the
 * action by clearing or digging a shaft so that things fall onto each other. Several tests then
 * undo, to separate what comes back from what is gone for good.
 */
#include "data/player_data.h"
#include "loose_things_fixture.h"
#include "platform/scene/scene.h"
#include "play/ball/ball_party_script.h"
#include "play/obstacles/pickups/coin_script.h"

namespace scoopwell {
namespace {

using enum ObstacleType;
using SpecialBallsTest = LooseThingsFixture;

TEST_F(SpecialBallsTest, AStoneOrSpikeBallBlocksTheCupThatItComesToRestIn) {
  for (const ObstacleType type : {StoneBall, SpikeBall}) {
    PlayWith({{.type = type, .pos = kCup + Vec2(-0.4f, 14)}});
    // Each pass loads a new level, so the cup's item has to be fetched again.
    const BallItem& item = *game().levelData->ballItems[0];
    Drive("wait 1");
    EXPECT_FALSE(item.isFull);
    Clear(kCup + Vec2(0, 14), kCup + Vec2(0, 3), 2.6f);
    EXPECT_TRUE(Eventually(5, [&] { return item.isFull; })) << NameOf(type);
  }
}

TEST_F(SpecialBallsTest, TheBallCannotGetIntoABlockedCup) {
  PlayWith({{.type = StoneBall, .pos = kCup + Vec2(0, 8)}}, kCup + Vec2(0, 16));
  Drive("dig 31,6 31,20\nwait 5");
  // Shows that the ball really came down the shaft; otherwise one ball left would also be true of
  // a ball that never moved.
  EXPECT_LT(ball().rigidBody->position().y, 10);
  EXPECT_EQ(game().ballsLeft, 1);
}

TEST_F(SpecialBallsTest, SpikeBallsOfAnySizeKillTheBall) {
  // The odd sizes, 4 and -1, must still give a ball that rests in its own hole and kills.
  for (const Obstacle& spikes :
       {Obstacle{.type = SpikeBall}, Obstacle{.type = SpikeBall2, ._ballRadius = 4},
        Obstacle{.type = SpikeBall2, ._ballRadius = -1}}) {
    PlayWith({spikes}, {20, 32});
    Drive("wait 1");
    EXPECT_LT(body().speed(), 0.1f) << "it fits its hole";
    ASSERT_TRUE(ball().node().active());
    Drive("dig 20,32 20,20\nuntil screen gameOverView 5");
    EXPECT_FALSE(ball().node().active());
  }
}

TEST_F(SpecialBallsTest, SpikesBurstAPinkBallForGoodAndPlayGoesOn) {
  PlayWith({{.type = PinkBall, .pos = {20, 30}}, {.type = SpikeBall}});
  // The pink ball is whole at this checkpoint, yet the undo must not bring it back.
  Checkpoint();
  Clear({20, 30}, {20, 20}, 2.6f);
  ASSERT_TRUE(Eventually(2, [] { return !thing().inPlay(); }));
  EXPECT_EQ(Scene::Get().top().GetAllInChildren<BallPartyScript>().size(), 1u);
  Undo();
  Drive("wait 3");
  EXPECT_FALSE(thing().inPlay());
  EXPECT_TRUE(game().isPlaying);
}

TEST_F(SpecialBallsTest, OnlyANewerPinkBallIsBrakedToRest) {
  for (const auto& [version, speed] : {std::pair{1, 1.5f}, std::pair{2, 1.f}}) {
    PlayWith({{.type = PinkBall, .version = version}});
    Clear({20, 20}, {24, 20}, 4);
    // With no gravity and open space around it, only braking can change the speed: version 1 keeps
    // its 1.5, version 2 is down to 1 after a second.
    body().SetGravityScale(0);
    body().SetVelocity({1.5f, 0});
    Drive("wait 1");
    EXPECT_NEAR(body().speed(), speed, 0.02f);
  }
}

TEST_F(SpecialBallsTest, APauseHoldsEachKindAndAnUndoPutsItBack) {
  for (const ObstacleType type : {StoneBall, PinkBall, SpikeBall, SpikeBall2}) {
    SCOPED_TRACE(NameOf(type));
    PlayWith({{.type = type, .pos = {20, 40}, .version = type == PinkBall ? 2 : 1}});
    Drive("wait 1");
    const Vec2 home = body().position();
    Checkpoint();
    Clear({20, 40}, {20, 15});
    Drive("wait 0.5");
    const Vec2 place = body().position(), velocity = body().velocity();
    // Makes sure it is falling fast, or holding it still would prove nothing.
    ASSERT_LT(velocity.y, -10);
    game().PausePhysics(true);
    Drive("wait 0.5");
    game().ResumePhysics();
    // Read before another frame runs, so place and speed must match exactly.
    EXPECT_EQ(body().position(), place);
    EXPECT_EQ(body().velocity(), velocity);
    Undo();
    Drive("wait 0.5");
    EXPECT_LT(glm::distance(body().position(), home), 0.05f);
  }
}

TEST_F(SpecialBallsTest, OnlyThePlayersBallCollectsCoinsAndStarsAndTheyStayTaken) {
  PlayWith({{.type = Coin, .pos = {12, 30}, .colorIndex = 1, .power = 1},
            {.type = Coin, .pos = {12, 25}, .power = 99},
            {.type = Star, .pos = {12, 19}},
            {.type = Coin, .pos = {24, 25}, .colorIndex = 2},
            {.type = StoneBall, .pos = {24, 36}}},
           {12, 36});
  EXPECT_TRUE(thing<CoinScript>(0).coinParts[1]->active());
  EXPECT_FALSE(thing<CoinScript>(0).coinParts[0]->active());
  Checkpoint();
  // The player's ball drops through the two coins and the star at x = 12, the stone ball through
  // the coin at x = 24.
  for (float x : {12.f, 24.f}) Clear({x, 36}, {x, 14});
  Drive("wait 2");
  // Only the two coins on the left pay, 35 in all. The power of 99 does not enter the sum, and
  // neither does the coin the stone ball passed.
  EXPECT_EQ(PlayerData::collectedValue, 25 + 10);
  Undo();
  for (int taken : {0, 1, 2}) EXPECT_FALSE(thing(taken).inPlay()) << taken;
  EXPECT_TRUE(thing(3).inPlay());
}

TEST_F(SpecialBallsTest, ACoinWithNoPartsShowsNothingAndPaysNothing) {
  PlayWith({});
  // Added by hand, so it has no coin parts to show; types in and out of range must both be
  // harmless.
  auto& coin = game().gameLevel->AddChild("Coin").Add<CoinScript>();
  for (const int type : {0, 2, -1}) {
    coin.SetupCoin(type);
    coin.Pickup();
  }
  EXPECT_EQ(PlayerData::collectedValue, 0);
}

}  // namespace
}  // namespace scoopwell
