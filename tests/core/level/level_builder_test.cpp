/*
 * Plays small levels through the fixture's game and reads back what the builder left behind: sand
 * area, obstacle order, ball counts, time step, theme colours and the tutorial hand. SandLeftBy
 * gives one number per level, so the size of a hole comes from the difference of two levels.
 * Because the same game is played again and again, the tests also catch state that carries over
 * from one level to the next.
 */
#include "core/level/level_builder.h"

#include "core/level/onboarding_tutorial.h"
#include "core/model/theme.h"
#include "core/sand/sand_terrain.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/base/time.h"
#include "platform/physics/physics.h"
#include "play/ball/ball_script.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

using testing::ElementsAre;

const BallItem kBall{.startPos = {20, 40}, .basketPos = {20, 10}};

class LevelBuilderTest : public LevelFixture {
 protected:
  // Replaces the level in play, so whatever a test reads from game() afterwards belongs to the
  // balls passed here.
  float SandLeftBy(const std::vector<BallItem>& balls) {
    Play(LevelWith(balls));
    return game().sand().TotalArea();
  }
};

TEST_F(LevelBuilderTest, BallsAndCupsGetTheHolesTheirRecordsAskFor) {
  struct Case {
    BallItem item;
    float ballHole, cupHole;
  };
  // The area with no balls is the baseline that each case is subtracted from.
  const float full = SandLeftBy({});
  for (auto [item, ballHole, cupHole] : {
           Case{{.radius = 5}, 2.6f, 3.4f},
           Case{{.noHole = true}, 2.02f, 3.4f},
           Case{{.noBasketHole = true}, 2.6f, 0},
           Case{{.ballColor = BallColor::Pink, .radius = 3}, 3.6f, 0},
       }) {
    item.startPos = kBall.startPos;
    item.basketPos = kBall.basketPos;
    // The first case must lose pi * (2.6 * 2.6 + 3.4 * 3.4), about 57.6. Its radius of 5 leaves
    // the hole at 2.6, while the pink ball's radius of 3 gives 3.6.
    EXPECT_NEAR(full - SandLeftBy({item}), kPi * (ballHole * ballHole + cupHole * cupHole), 1);
    EXPECT_EQ(game().ballsLeft, item.hasCup() ? 1 : 0);
  }
}

TEST_F(LevelBuilderTest, PegsGoLastAndPinkObstaclesCanBecomeBalls) {
  Drive("set oldPinkBall false");
  using enum ObstacleType;
  Play(LevelWith({kBall}, {{.type = Peg},
                           {.type = PinkBall, .pos = {10, 30}},
                           {.type = Wall},
                           {.type = PinkBall, .pos = {30, 30}},
                           {.type = Box}}));

  // Both pink balls leave the list, the peg moves behind the rest, and Wall and Box keep their
  // order.
  std::vector<ObstacleType> order;
  for (const auto& obstacle : game().levelData->obstacles) order.push_back(obstacle->type);
  EXPECT_THAT(order, ElementsAre(Wall, Box, Peg));
  // The obstacles are turned into balls from the end of the list, so the later record, at x = 30,
  // becomes ball 1. Neither adds to totalBalls.
  EXPECT_EQ(ball(1).ballItem->startPos.x, 30);
  EXPECT_EQ(ball(2).ballItem->startPos.x, 10);
  EXPECT_EQ(game().totalBalls, 1);
}

TEST_F(LevelBuilderTest, NothingOfALevelIsLeftInTheNext) {
  const float plainSand = SandLeftBy({kBall});
  LevelData odd = LevelWith({kBall, {.startPos = {10, 40}, .basketType = BasketType{9}}});
  odd.halfTimeStep = true;
  odd.extraRows = 2;  // Too many for its sand cells, so it is played full of sand.
  // Cells that are all false would leave no sand if they were used, so an area above plainSand
  // proves the fallback.
  odd.soilItems.assign(50, false);
  Play(odd);
  EXPECT_EQ(Time::Get().step(), 0.01f);
  EXPECT_GT(game().sand().TotalArea(), plainSand);
  EXPECT_EQ(game().ballsLeft, 2);

  // Exact equality is meant: the same level must give the same sand whatever was played before it.
  EXPECT_EQ(SandLeftBy({kBall}), plainSand);
  EXPECT_EQ(Time::Get().step(), 0.02f);
  EXPECT_EQ(Physics::Get().velocityIterations(), 2);
  EXPECT_EQ(game().ballsParent->childCount(), 1);
  EXPECT_EQ(game().basketsParent->childCount(), 1);
}

TEST_F(LevelBuilderTest, TheThemeIsTheStagesUnlessOverriddenOrMissing) {
  const std::vector<Theme> themes = game().themePack->themeList;
  Play(LevelWith({kBall}));
  EXPECT_EQ(game().backgroundColor1, themes[1].backgroundColor1);
  // This index is one past the last theme, and theme 0 takes its place.
  game().RestartLevelWithTheme(static_cast<int>(themes.size()));
  EXPECT_EQ(game().backgroundColor1, themes[0].backgroundColor1);

  AdminSettingsView::instance->themeButton->SetChanged(true);
  AdminSettingsView::instance->themeButton->SetIndex(3);
  AdminSettingsView::instance->frameColorButton->SetChanged(true);
  AdminSettingsView::instance->frameColorButton->SetColor(kBlack);
  Drive("relaunch\nlevel 1000");
  EXPECT_EQ(game().backgroundColor1, themes[3].backgroundColor1);
  EXPECT_EQ(game().frameColor, kBlack);

  Drive("relaunch");
  // The pack goes after the relaunch and before the level starts, so the level is built with no
  // pack and takes the colours of a default Theme.
  game().themePack.reset();
  Drive("level 1000");
  EXPECT_EQ(game().backgroundColor1, Theme().backgroundColor1);
}

TEST_F(LevelBuilderTest, TheHandShowsOnTheFirstLevelUntilThePlayerDigs) {
  Drive("level 1001");
  EXPECT_FALSE(game().onboarding().isShowing());
  Drive("level 1000\nwait 6");
  EXPECT_TRUE(game().onboarding().isShowing());
  Drive("dig 8,30");
  EXPECT_FALSE(game().onboarding().isShowing());
}

}  // namespace
}  // namespace scoopwell
