/*
 * Checks how the play camera fits and scrolls a level, and how the measured frame rate changes the
 * render quality. The camera tests compare widths and heights in board units after resizes and
 * refits. The frame rate tests feed the engine frames of a chosen length, so the speed of the
 * machine that runs them does not matter.
 */
#include "core/camera/camera_script.h"
#include "core/camera/optimize_fps.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/level_editor.h"
#include "platform/base/device.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "play/ball/ball_script.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

class PlayCameraTest : public LevelFixture {
 protected:
  static CameraScript& camera() { return *CameraScript::instance; }
  static float WidthShown() {
    // A difference of two corners, so it does not depend on where the camera has scrolled to.
    return camera().ScreenToBoard(Device::Get().screenSize).x - camera().ScreenToBoard({}).x;
  }
};

TEST_F(PlayCameraTest, FitsFiveCellsAndFollowsTheScreensShape) {
  Play(LevelWith({}));
  EXPECT_NEAR(WidthShown(), 30, 0.01f);
  camera().UpdateCameraAspect(0);
  EXPECT_NEAR(WidthShown(), 40, 0.01f);

  LevelEditor::instance->editorMode = EditorMode::Edit;
  // In edit mode the width stays at 40 for this argument too. The new screen shape is then picked
  // up within 0.1 seconds without a call.
  camera().UpdateCameraAspect(6);
  EXPECT_NEAR(WidthShown(), 40, 0.01f);
  Device::Get().screenSize = {900, 1600};
  Drive("wait 0.1");
  EXPECT_NEAR(WidthShown(), 46.25f, 0.01f);
}

TEST_F(PlayCameraTest, ATallLevelScrollsAfterTheLowestBallButNeverBelowItsFit) {
  LevelData tall = LevelWith({{.startPos = {20, 80}, .basketPos = {10, 10}}});
  tall.extraRows = 5;
  Play(tall);
  const auto followsTheBall = [&](const char* after) {
    EXPECT_TRUE(camera().scrollOn) << after;
    // The camera settles 16 below the ball; half a unit is allowed for movement still going on.
    EXPECT_NEAR(camera().node().position().y, ball().node().position().y - 16, 0.5f) << after;
  };
  followsTheBall("the build");
  const float fitted = camera().startPos.y;
  // Makes sure the camera really is high up, since at the bottom the test would prove little about
  // scrolling.
  EXPECT_GT(camera().node().position().y, fitted + 30);

  Device::Get().screenSize = {600, 1400};
  Drive("wait 0.5");
  followsTheBall("a resize");
  camera().UpdateCameraAspect(CameraScript::kKeepZoom);
  followsTheBall("a refit");

  // The jump takes effect at once, while the way back up to the ball needs time.
  camera().SetupScroll(true, 0);
  EXPECT_EQ(camera().node().position().y, camera().startPos.y);
  Drive("wait 4");
  followsTheBall("a jump to the bottom");

  Play(LevelWith({{.startPos = {20, 40}, .basketPos = {10, 10}}}));
  EXPECT_FALSE(camera().scrollOn);
  EXPECT_EQ(camera().node().position().y, camera().startPos.y);
}

class FrameRateTest : public LevelFixture {
 protected:
  // Time is counted in frames: 400 at 50 per second make 8 seconds of play.
  void RunAt(float framesPerSecond, int frames) {
    while (frames-- > 0) driver().engine().RunFrame(1 / framesPerSecond);
  }
  static Quality quality() { return Renderer::Get().quality; }
};

TEST_F(FrameRateTest, QualityMovesOneStepWhenFirstMeasuredAndThenPerLevel) {
  // Five seconds at 50 are not enough to change anything. After 400 more frames the quality drops
  // without a restart.
  RunAt(50, 250);
  Drive("level 1001");
  EXPECT_EQ(quality(), Quality::High);
  RunAt(50, 400);
  EXPECT_EQ(quality(), Quality::Medium);
  // From here on each restart moves it by one step at most: 57 holds Medium, 50 lowers it to Low,
  // where it stays, and 62 raises it again.
  for (auto [fps, expected] : {std::pair{57, Quality::Medium},
                               {50, Quality::Low},
                               {50, Quality::Low},
                               {62, Quality::Medium}}) {
    RunAt(fps, 400);
    game().RestartLevel();
    EXPECT_EQ(quality(), expected) << fps;
  }
  // The quality reached outlasts a relaunch.
  Drive("relaunch");
  EXPECT_EQ(quality(), Quality::Medium);
}

TEST_F(FrameRateTest, AWeakInterfaceOrAnAdministratorHoldsTheQuality) {
  Renderer::Get().capableInterface = false;
  game().ReloadScene();
  RunAt(60, 310);
  EXPECT_EQ(quality(), Quality::Low);

  Renderer::Get().capableInterface = true;
  // With the interface capable again, the button's changed state is what keeps the quality at Low.
  AdminSettingsView::instance->qualityButton->SetChanged(true);
  Drive("level 1001");
  EXPECT_EQ(quality(), Quality::Low);
}

}  // namespace
}  // namespace scoopwell
