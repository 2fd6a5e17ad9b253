/*
 * Checks the board in two ways: by asking the physics where the frame is solid, and by capturing a
 * drawn screen and reading its colours. Both work in board coordinates, which the second test
 * turns into pixels through the main camera.
 */
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/sand/sand_terrain.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

using BoardLookTest = LevelFixture;

bool IsFrame(Vec2 point) { return Physics::Get().OverlapPoint(point, MaskOf(LayerNumber::Wall)); }

TEST_F(BoardLookTest, TheFrameHugsTheSandAtEveryZoomUnlessTheLevelHidesIt) {
  LevelData level;
  for (const float zoom : {8.f, 6.f}) {
    level.zoomToFit = zoom;
    Play(level);
    for (const float side : {-1.f, 1.f}) {
      const auto at = [&](float inset, float y) {
        // The board is centred on 20 and reaches 2.5 * zoom to each side, from 0 to 40 at a zoom
        // of 8 and from 5 to 35 at 6. The inset counts inwards, so -0.1 is just outside the sand.
        return Vec2(20 + side * (2.5f * zoom - inset), y);
      };
      EXPECT_TRUE(IsFrame(at(-0.1f, 70)) && IsFrame(at(0.4f, 0.4f)) && IsFrame(at(9, -0.1f)));
      EXPECT_FALSE(IsFrame(at(0.1f, 70)) || IsFrame(at(0.7f, 0.7f)) || IsFrame(at(9, 0.1f)));
    }
  }
  level.hideFrame = true;
  Play(level);
  // The zoom is still 6 here, so with a frame these points would lie under the board, to its left
  // and in its right corner.
  EXPECT_FALSE(IsFrame({20, -1}) || IsFrame({4, 30}) || IsFrame({34.6f, 0.4f}));
}

TEST_F(BoardLookTest, TheSkyShowsThroughAHoleAndNowhereBetweenTheCells) {
  Play(LevelData());
  game().sand().CutRoundHoleAt({21, 44}, 4);
  // Without its grain the sand is smooth, and any seam stands out.
  Material& face = *game().sand().look.face();
  face.texture = face.normalMap = nullptr;
  ASSERT_TRUE(driver().Draw());
  const Bitmap screen = Renderer::Get().Capture();
  const auto pixelOf = [&](Vec2 board) {
    const Vec3 point = Camera::main()->WorldToScreen({board, 0});
    // Screen points count upwards and bitmap rows downwards, hence the flip.
    return glm::ivec2(point.x, screen.height() - point.y);
  };
  // The first theme has golden sand under a blue sky.
  const glm::ivec2 hole = pixelOf({21, 44});
  EXPECT_GT(screen.at(hole.x, hole.y).b, screen.at(hole.x, hole.y).r);
  const glm::ivec2 first = pixelOf({7, 39}), last = pixelOf({33, 10});
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x; x < last.x; ++x) {
      // Compared with the pixel up and to the left, so that one check finds a seam running either
      // across or down.
      const Pixel here = screen.at(x, y), before = screen.at(x - 1, y - 1);
      ASSERT_TRUE(here.r > here.b && std::abs(here.b - before.b) <= 2) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace scoopwell
