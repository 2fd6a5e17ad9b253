/*
 * Fills caves in the sand with water and checks how its drops flow, lift things, merge and stop.
 * Most tests describe the board with Water and Cave, start it, wait, and then read the drops
 * through the box that made them. StartInPool puts a thing above a ready pool. Holes that pour,
 * and the surface that is drawn over the drops, are tested at the end.
 */
#include "core/layer_number.h"
#include "core/solution/solution_control.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "play/elements/water/liquid_field.h"
#include "play/elements/water/water_box_script.h"
#include "play/elements/water/water_drop_script.h"
#include "play/elements/water/water_hole_script.h"
#include "play/machines/machine_fixture.h"

namespace scoopwell {
namespace {

class WaterTest : public MachineFixture {
 protected:
  static constexpr int kAllSand = 10;

  // Measured from the lower left corner, while Cave goes by its centre.
  static Obstacle Water(Vec2 corner, Vec2 size, WaterType type = WaterType::WaterDrop) {
    return {
        .type = WaterBox, .pos = corner, .length = size.x, ._height = size.y, .waterType = type};
  }
  // The radius adds 1 on every side, so that much is taken off the lengths first. A cave of 22 by
  // 14 is a core of 20 by 12 with a rim of 1.
  static Obstacle Cave(Vec2 center, Vec2 size) {
    return {
        .type = CutHole, .pos = center, .length = size.x - 2, .radius = 1, ._height = size.y - 2};
  }
  // Water from y = 9 to about 19, with air above it up to 32. It is obstacle 0.
  void StartInPool(std::vector<Obstacle> things, const std::vector<Vec2>& balls = {}) {
    // Put in front of the things, so the water is obstacle 0, the cave 1 and the first thing 2.
    // That is why the tests below ask for body(2).
    things.insert(things.begin(), {Water({9, 10}, {21, 9}), Cave({19, 25}, {22, 14})});
    Start(things, balls, kAllSand);
  }

  static WaterBoxScript& box(int index = 0) {
    return *obstacle(index).node().Get<WaterBoxScript>();
  }
  static std::vector<WaterDropScript*> drops(int index = 0) {
    return obstacle(index).node().GetAllInChildren<WaterDropScript>();
  }
  // Takes plain pointers as well as the handles that a water hole keeps. Each drop is followed, so
  // all of them must still be alive.
  template <typename Drops>
  static std::vector<Vec2> PlacesOf(const Drops& drops) {
    std::vector<Vec2> places;
    for (const WaterDropScript* drop : drops) places.push_back(drop->rbody->position());
    return places;
  }
};

TEST_F(WaterTest, ABoxIsFilledInRowsOfItsLiquid) {
  Start({Water({8, 10}, {6, 3}), Water({8, 20}, {6, 2.25f}, WaterType::Lava),
         Water({8, 30}, {0.5f, 3}), Water({8, 40}, {3, 1}, WaterType(7))},
        {}, kAllSand);
  ASSERT_EQ(drops(0).size(), 12u);
  ASSERT_EQ(drops(1).size(), 12u);
  // The names count from 0, so the last of twelve is number 11.
  EXPECT_EQ(drops(0).back()->node().name(), "WaterDrop11");
  EXPECT_EQ(drops(1).back()->node().name(), "Lava11");
  EXPECT_EQ(drops(3).size(), 4u);

  // Too narrow for a drop, so none ever reports a surface.
  Wait(0.1f);
  EXPECT_TRUE(drops(2).empty());
  // A mean over no drops would be zero divided by zero, so the box has to keep finite centres
  // without one.
  EXPECT_TRUE(IsFinite(box(2).surfaceCenter) && IsFinite(box(2).massCenter));

  box().CleanUp();
  EXPECT_TRUE(drops().empty());
}

TEST_F(WaterTest, ItRunsDownADugChannelAndPoolsWithoutLeaking) {
  Start({Water({8, 38}, {15, 12}), Cave({20, 11}, {26, 14})}, {}, kAllSand);
  Wait(2);
  // The box reaches from y 38 to 50, so a centre above 40 shows that the water has stayed put
  // before the channel is dug.
  EXPECT_GT(box().massCenter.y, 40);

  Drive("dig 12,18 26,26 12,33 15,37");
  // Counts drops that overlap sand or have fallen below y 3, under the cave's floor at 4. A peak
  // of 0 allows not even one.
  const float buried = Peak(14, []() -> float {
    return std::ranges::count_if(PlacesOf(drops()), [](Vec2 at) {
      return at.y < 3 || Physics::Get().OverlapPoint(at, MaskOf(LayerNumber::Sand));
    });
  });
  EXPECT_EQ(buried, 0);

  std::vector<Vec2> pool = PlacesOf(drops());
  // The cave's roof is at y 18, so drops above it are still in the channel and are left out.
  std::erase_if(pool, [](Vec2 at) { return at.y > 18; });
  EXPECT_GT(pool.size(), 0.85f * drops().size());
  // It came in on the left, and both halves of the cave hold about as much.
  const float onTheLeft = std::ranges::count_if(pool, [](Vec2 at) { return at.x < 20; });
  EXPECT_NEAR(onTheLeft / pool.size(), 0.5f, 0.1f);
}

TEST_F(WaterTest, WoodAndBallsFloatAndStoneSinks) {
  const Obstacle things[] = {{.type = Box, .length = 4},
                             {.type = Board, .length = 7},
                             {.type = StoneBox, .length = 4},
                             {.type = SpikeBall}};
  for (Obstacle thing : things) {
    SCOPED_TRACE(NameOf(thing.type));
    thing.pos = {15, 24};
    StartInPool({thing}, {{26, 24}});
    Wait(6);
    const bool wooden = thing.type == Box || thing.type == Board;
    // With a margin of 2.5, floating means 15.5 to 20.5 and sinking 8.5 to 13.5, so the two cannot
    // be confused.
    EXPECT_NEAR(body(2).position().y, wooden ? 18 : 11, 2.5f);
    EXPECT_NEAR(ballPos().y, 19, 2.5f);
  }
}

TEST_F(WaterTest, AFloatingThingIsSlowedOnlyWhileItIsWet) {
  StartInPool({{.type = Box, .pos = {15, 26}, .length = 4}});
  // Read before the box has fallen into the water, which sets the drag to 2.
  const float dryDrag = body(2).drag(), dryAngularDrag = body(2).angularDrag();
  Wait(2);
  EXPECT_EQ(body(2).drag(), 2);

  // Takes the drops away while the box still touches them, and its own drag has to come back all
  // the same.
  box().CleanUp();
  EXPECT_EQ(body(2).drag(), dryDrag);
  EXPECT_EQ(body(2).angularDrag(), dryAngularDrag);
}

TEST_F(WaterTest, AStoneAddsADropForEachItTouches) {
  StartInPool({{.type = StoneBall, .pos = {19, 26}}});
  Wait(3);
  const int touching = obstacle(2).water.waterDropsInContact.count();
  EXPECT_GT(touching, 5);
  EXPECT_EQ(std::ssize(drops()), box().numberOfWaterDrops + touching);

  // Lifted clear of the water, which must take the added drops away again.
  body(2).SetPosition({19, 29});
  Wait(0.1f);
  EXPECT_EQ(std::ssize(drops()), box().numberOfWaterDrops);
}

TEST_F(WaterTest, WatersThatMeetDrainIntoTheLaterBox) {
  Start({Water({10, 13}, {6, 1.5f}), Water({10, 10}, {6, 1.5f})}, {}, kAllSand);
  Wait(3);
  for (int index : {0, 1}) {
    // Whichever box a drop is found under, it has to belong to the later one.
    for (const WaterDropScript* drop : drops(index)) EXPECT_EQ(drop->waterBox, &box(1));
  }
}

TEST_F(WaterTest, PauseHoldsItInMidFallAndResumeLetsItGoOn) {
  Start({Water({10, 40}, {6, 3})});
  Wait(0.5f);
  // Read before the pause, to show that resuming gives back exactly the speed that was held.
  const Vec2 velocity = drops()[0]->rbody->velocity();
  game().PausePhysics(false);
  const std::vector<Vec2> held = PlacesOf(drops());
  Wait(1);
  EXPECT_EQ(PlacesOf(drops()), held);

  game().ResumePhysics();
  EXPECT_EQ(drops()[0]->rbody->velocity(), velocity);
  Wait(0.2f);
  EXPECT_LT(PlacesOf(drops())[0].y, held[0].y - 2);
}

TEST_F(WaterTest, AHolePoursItsAreaHoldsItForAHintAndTakesItAway) {
  Start({{.type = WaterHole, .pos = {20, 40}, .length = 2, .radius = 1}});
  Wait(0.1f);
  // A copy, so that it outlasts the script when the level restarts. Its handles must then read as
  // empty.
  const auto poured = obstacle().node().Get<WaterHoleScript>()->drops;
  ASSERT_EQ(poured.size(), 3u);

  game().solutions().ShowSolution(true);
  // Lets the hold take effect before the places are noted.
  Wait(0.1f);
  const std::vector<Vec2> held = PlacesOf(poured);
  Wait(0.5f);
  EXPECT_EQ(PlacesOf(poured), held);
  game().solutions().ShowSolution(false);
  Wait(0.5f);
  EXPECT_LT(PlacesOf(poured)[0].y, held[0].y - 2);

  game().RestartLevelNow();
  for (const auto& drop : poured) EXPECT_FALSE(drop);
}

TEST(LiquidFieldTest, NeighboursMeltTogetherAndNothingIsDrawnBetweenFarDrops) {
  // Two mounds that overlap around x 0, and one alone at 20.
  const LiquidField::Mound mounds[] = {{{-1, 0}, 2}, {{1, 0}, 2}, {{20, 0}, 2}};
  Mesh sheet;
  LiquidField().Cover(mounds, sheet);
  const auto heightAt = [&](float x) {
    // Finds a corner of the mesh at exactly this point, so x has to lie on its grid. With none
    // there the height is -1.
    const auto found = std::ranges::find(sheet.positions, Vec3(x, 0, 0));
    return found == sheet.positions.end() ? -1 : sheet.uvs[found - sheet.positions.begin()].x;
  };
  // At 0 both neighbours add to the height, while a lone mound is 1 high at its centre.
  EXPECT_GT(heightAt(0), heightAt(20));
  EXPECT_FLOAT_EQ(heightAt(20), 1);
  EXPECT_EQ(heightAt(10), -1);
}

}  // namespace
}  // namespace scoopwell
