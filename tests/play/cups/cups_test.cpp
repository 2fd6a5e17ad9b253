/*
 * Checks the cups and what belongs to them: colours, the flash for a ball, the net, the hoop and
 * the balls of all skins. The tests build a level with Play, then read materials, cloth and ball
 * state straight from its objects. Settings and level data that shape a level are changed before
 * Play, while the hoop is added to a level that already runs.
 */
#include "core/sand/sand_terrain.h"
#include "platform/base/package.h"
#include "platform/physics/cloth.h"
#include "platform/render/mesh_renderer.h"
#include "play/ball/ball_fixture.h"
#include "play/cups/hoop_script.h"
#include "rewards/skins/skin.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

using CupsTest = BallFixture;

std::vector<Color> ColorsOf(const MeshRenderer& renderer) {
  std::vector<Color> colors;
  for (const MaterialPtr& material : renderer.sharedMaterials()) colors.push_back(material->color);
  return colors;
}

TEST_F(CupsTest, ACupHasItsBallsColoursUnlessItIsSpecial) {
  LevelData level = TwoBalls();
  level.ballItems[0]->ballColor = BallColor::Blue;
  level.ballItems[1]->special = true;
  const BallPalette palette;

  Play(level);
  EXPECT_EQ(ColorsOf(*cup().renderer), std::vector{Color::Hex(0x3F9BFF)});
  EXPECT_EQ(ColorsOf(*ball().renderer), ColorsOf(*cup().renderer));
  // The second cup is special and shows a colour of its own instead of that of its yellow ball.
  EXPECT_EQ(ColorsOf(*cup(1).renderer), std::vector{Color::Hex(0x4CC94F)});

  SettingsView::instance->SetContrastOn(true);
  Play(level);
  // With contrast on, the blue ball and its cup wear all the contrast colours, one to a material
  // and in this order, while the yellow ball has just the second. Pink keeps its plain colour even
  // then.
  EXPECT_THAT(ColorsOf(*cup().renderer), testing::ElementsAreArray(palette.contrastColors));
  EXPECT_EQ(ColorsOf(*ball().renderer), ColorsOf(*cup().renderer));
  EXPECT_EQ(ColorsOf(*ball(1).renderer), std::vector{palette.contrastColors[1]});
  ball().SetupColor(static_cast<int>(BallColor::Pink));
  EXPECT_EQ(ColorsOf(*ball().renderer), std::vector{Color::Hex(0xFF7EB6)});
}

TEST_F(CupsTest, ACupFlashesForItsOwnBallAtMostTwiceASecondAndNotWhenFull) {
  Play(TwoBalls());
  Drive("wait 1");
  const Color resting = cup().renderer->material().emission;
  const auto flashesAfter = [&](const std::string& seconds) {
    Drive("wait " + seconds);
    // A flash is a rise in the green of the emission over its resting value; the margin keeps
    // rounding from counting as one.
    return cup().renderer->material().emission.g > resting.g + 0.01f;
  };
  Throw(ball(1), kGreenCup + Vec2(0, 1), {0, -10});
  EXPECT_FALSE(flashesAfter("0.1"));
  // Moved away so that the wrong ball is not in the cup when the right one arrives.
  Throw(ball(1), {29, 45});

  Throw(ball(), kGreenCup + Vec2(0, 1), {0, -10});
  EXPECT_TRUE(flashesAfter("0.1"));
  Drive("wait 0.3");
  // This comes about 0.4 seconds after the throw, too soon for another flash. The first has faded
  // by the check, so any glow would be a second one.
  cup().HiliteBasket();
  EXPECT_FALSE(flashesAfter("0.1"));

  Drive("wait 1");
  ASSERT_TRUE(ball().isCaught());
  // More than a second has passed since the flash, so only the full cup can hold this one back.
  cup().HiliteBasket();
  EXPECT_FALSE(flashesAfter("0.1"));
}

TEST_F(CupsTest, ANetBulgesRoundItsBallAndThenSleeps) {
  Play(TwoBalls(BasketType::BasketCup));
  DropInto(kGreenCup);
  Drive("wait 3");
  const Cloth& net = *cup().cloth;
  for (const Cloth::Knot& knot : net.knots()) {
    // Every knot must be more than 2 from the centre of the ball, so the net lies round it and not
    // through it.
    EXPECT_GT(glm::distance(net.node().ToWorld(knot.position), ball().node().position()), 2);
  }
  const int revision = net.revision();
  Drive("wait 0.5");
  // The revision would change if the cloth were still moving, so an equal number half a second
  // later shows it asleep.
  EXPECT_EQ(net.revision(), revision);
}

TEST_F(CupsTest, ABallThroughTheHoopScoresOnlyOutsideNormalLevels) {
  for (LevelType type : {LevelType::normal, LevelType::basketball}) {
    Play(TwoBalls());
    // Changed on the running level, before the hoop is made and set up.
    game().levelData->levelType = type;
    game().sand().CutRoundHoleAt({20, 25}, 12);
    HoopScript& hoop = *game().AddLevelObject("Obstacles/Hoop", {20, 25, 2.6f})->Get<HoopScript>();
    hoop.Setup();
    hoop.UpdateClothWithCurrentBallList();
    hoop.UpdateClothWithBall(ball());
    // Passing a ball that is already in the list must not add it twice: there are still two
    // colliders, with the other ball's first.
    ASSERT_EQ(hoop.cloth->colliders.size(), 2);
    EXPECT_EQ(&hoop.cloth->colliders[0]->node(), ball(1).model);

    Throw(ball(), {21, 31});
    Drive("wait 2.5");
    EXPECT_EQ(ball().inBasket, type == LevelType::basketball);
    // The ball falls through the hoop in both kinds of level; only the score differs.
    EXPECT_LT(ball().node().position().y, 20);
  }
}

TEST_F(CupsTest, EverySkinHasABallWithNothingMissing) {
  // The level starts before the list is emptied, so anything it lacks itself is not blamed on a
  // skin.
  Play(TwoBalls());
  package::ForgetMissing();
  for (int skin = 0; skin < kSkinCount; ++skin) {
    const Node* made = game().AddLevelObject(fmt::format("Balls/{}", SkinName(Skin{skin})), {});
    EXPECT_TRUE(made && made->Get<BallScript>()) << skin;
  }
  EXPECT_THAT(package::Missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace scoopwell
