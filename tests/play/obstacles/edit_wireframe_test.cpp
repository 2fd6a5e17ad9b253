/*
 * Checks the box drawn around an obstacle while it is edited: that it appears only when the editor
 * draws no handles, that it goes when editing ends, and how large it is. The first test drives
 * real obstacles through EditModeBegan and EditModeEnded, the second asks WireframeFor directly.
 */
#include "play/obstacles/edit_wireframe.h"

#include "core/game_globals.h"
#include "loose_things_fixture.h"

namespace scoopwell {
namespace {

using enum ObstacleType;
using EditWireframeTest = LooseThingsFixture;

TEST_F(EditWireframeTest, WhereTheEditorDrawsNoHandlesEachObstacleIsBoxedWhileEdited) {
  PlayWith({{.type = Trapdoor, .pos = {14, 30}, .length = 8},
            {.type = Coin, .pos = {26, 30}},
            {.type = Bumper, .pos = {20, 12}}});
  for (const bool handles : {true, false}) {
    GameGlobals::editorHandles = handles;
    for (int i = 0; i < 3; ++i) {
      thing(i).EditModeBegan();
      // Beginning twice must still leave a single box.
      thing(i).EditModeBegan();
      const auto boxes = std::ranges::count_if(thing(i).node().children(), [](const Node* child) {
        return child->name() == "wireframe";
      });
      EXPECT_EQ(boxes, handles ? 0 : 1) << i << (handles ? " with" : " without") << " handles";
    }
    if (!handles) {
      const Node* door = thing(0).node().Find("wireframe");
      const Node* bumper = thing(2).node().Find("wireframe");
      ASSERT_TRUE(door && bumper);
      // The door is 8 long, so its box is half a unit longer, and its centre sits half the length,
      // 4, from the hinge.
      EXPECT_EQ(door->scale(), Vec3(8.5f, 1.6f, 10));
      EXPECT_EQ(door->localPosition(), Vec3(-4, 0, 0)) << "over the door, which hangs from its end";
      EXPECT_EQ(bumper->localPosition(), Vec3(0, 1, 0));
    }
    for (int i = 0; i < 3; ++i) {
      thing(i).EditModeEnded();
      EXPECT_EQ(thing(i).node().Find("wireframe"), nullptr);
    }
  }
  // The flag is global and the loop ends with it off, so it is put back for the tests that follow.
  GameGlobals::editorHandles = true;
}

TEST(EditWireframe, AHolesCubeShrinksByItsLargestSizeOverFive) {
  struct Case {
    float length, height, radius, side;
  };
  // The side is 5 divided by the largest of the three sizes, but at most 1: 4 would give 1.25 and
  // is held at 1, 10 gives 0.5, 20 gives 0.25, and a radius of 8 gives 0.625.
  for (const auto& [length, height, radius, side] :
       {Case{4, 4, 3, 1}, Case{10, 4, 3, 0.5f}, Case{6, 20, 3, 0.25f}, Case{0, 0, 8, 0.625f}}) {
    Obstacle hole{.type = ObstacleType::CutHole, .length = length, .radius = radius};
    hole.SetHeight(height);
    EXPECT_FLOAT_EQ(WireframeFor(hole).scale.x, side) << length << " " << height << " " << radius;
  }
}

}  // namespace
}  // namespace scoopwell
