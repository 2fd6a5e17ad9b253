// How well the cups catch, with the real physics and the real sand.
#include "core/sand/sand_terrain.h"
#include "play/ball/ball_fixture.h"

namespace scoopwell {
namespace {

// The parameter is the type of the green cup, so both tests below run for each type listed at the
// end.
class CatchingTest : public BallFixture, public testing::WithParamInterface<BasketType> {
 protected:
  // Also takes the ball out again for the next throw.
  bool IsCaughtWithin(float seconds) {
    const bool caught = driver().Until([] { return ball().isCaught(); }, seconds);
    // One level serves many throws, so the catch has to be undone. After a miss nothing is needed,
    // since Throw sets place, speed and spin anew.
    if (caught) ball().UndoBallInBasket(true);
    return caught;
  }
};

TEST_P(CatchingTest, ABallDroppedOverTheOpeningIsSoonCaught) {
  Play(TwoBalls(GetParam()));
  game().sand().CutRoundHoleAt(kGreenCup + Vec2(0, 7), 6);
  // The shaft is centred 21 above the cup and 28 high, so it spans 7 to 35 and leaves the highest
  // drop, from 30, free of sand.
  game().sand().CutBoxHoleAt(kGreenCup + Vec2(0, 21), {12, 28}, 0);
  for (float height : {5, 12, 30}) {
    for (float offset : {-2.4f, -1.6f, -0.8f, 0.f, 0.3f, 1.2f, 2.f}) {
      Throw(ball(), kGreenCup + Vec2(offset, height));
      EXPECT_TRUE(IsCaughtWithin(3)) << "from " << offset << ", " << height;
    }
  }
}

TEST_P(CatchingTest, ABallThatRollsDownAChannelToTheCupIsSoonCaught) {
  for (float slope : {20, 30, 45, 60, 80}) {
    // Started afresh for each slope, or the channels dug before would still be open.
    Play(TwoBalls(GetParam()));
    const Vec2 mouth = kGreenCup + Vec2(0, 3.5f);
    // The top lies 18 from the mouth along the slope, so a throw against that direction runs down
    // the channel towards the cup.
    const Vec2 top = mouth + Direction(slope) * 18.f;
    Drive(fmt::format("dig {},{} {},{}", top.x, top.y, mouth.x, mouth.y));
    for (float speed : {0, 8, 20, 35}) {
      Throw(ball(), top, -Direction(slope) * speed);
      EXPECT_TRUE(IsCaughtWithin(4)) << "down " << slope << " degrees at " << speed;
    }
  }
}

// Cases are named after their cup. GoogleTest needs these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryCup, CatchingTest,
                         testing::Values(BasketType::Basket, BasketType::PongCup,
                                         BasketType::SlimeCup, BasketType::BasketCup,
                                         BasketType::BasketCup2),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

}  // namespace
}  // namespace scoopwell
