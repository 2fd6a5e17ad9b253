/*
 * Drives the digger with touches and scripted strokes, then reads the sand's area, single points
 * of it, the crumbs and the saved snapshots. A snapshot belongs to a whole stroke, which lasts
 * until the last finger lifts, and undo goes back through them. The later tests cover the play
 * time that strokes add, the edge of the screen, and the recording and replay of solutions.
 */
#include "core/sand/sand_digger.h"

#include "core/camera/camera_script.h"
#include "core/camera/optimize_fps.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/sand/sand_terrain.h"
#include "core/solution/solution_control.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/audio/audio_source.h"
#include "platform/base/device.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "play/debris/splitter_part.h"
#include "screens/layouts/widgets.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

using enum TouchPhase;

class SandDiggerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    Play(LevelData());
  }

  static float area() { return game().sand().TotalArea(); }
  static size_t snapshots() { return game().digger().savedSand.size(); }
  static size_t crumbs() { return game().soilParent->GetAllInChildren<SplitterPart>().size(); }
  static bool IsSand(Vec2 point) {
    return Physics::Get().OverlapPoint(point, MaskOf(LayerNumber::Sand)) != nullptr;
  }
  // Tests speak in board units, but touches enter in screen positions, so the camera's real
  // mapping is part of each test.
  static Vec2 OnScreen(Vec2 board) { return XY(Camera::main()->WorldToScreen({board, 0})); }

  void Finger(TouchPhase phase, Vec2 board, int finger = 0) {
    driver().Touch(phase, OnScreen(board), finger);
  }
  void Tap(Vec2 board) {
    Finger(Began, board);
    Finger(Ended, board);
  }
};

TEST_F(SandDiggerTest, AFlickDigsItsWholeWayInThatFrameWithCrumbsAndSoundThatPass) {
  Finger(Began, {10, 40});
  Finger(Moved, {30, 20});
  // The line runs through (20, 30). The first point lies about 1.1 from it and the second about
  // 3.2, so the two bracket the width of the stroke. With a single move between them, the whole
  // way must be filled in at once.
  EXPECT_FALSE(IsSand({20.5f, 31}));
  EXPECT_TRUE(IsSand({22.5f, 32}));
  EXPECT_GT(crumbs(), 10);
  const AudioSource& rustle = *game().soilParent->GetInChildren<AudioSource>();
  EXPECT_GT(rustle.volume(), 0.8f);

  Finger(Ended, {30, 20});
  driver().Wait(2.6f);
  EXPECT_EQ(crumbs(), 0);
  EXPECT_EQ(rustle.volume(), 0);
  EXPECT_EQ(snapshots(), 1);
}

TEST_F(SandDiggerTest, WithoutCrumbsAStrokeStillDigsAndCanBeUndone) {
  OptimizeFPS::instance->UpdateForQuality(Quality::Low);
  Tap({12, 40});
  // Quality goes back up so that, for the second tap, the gravel setting alone holds the crumbs
  // back.
  OptimizeFPS::instance->UpdateForQuality(Quality::High);
  AdminSettingsView::instance->gravelButton->SetChanged(true);
  AdminSettingsView::instance->gravelButton->SetIndex(static_cast<int>(GravelType::Off));
  Tap({28, 40});
  EXPECT_EQ(crumbs(), 0);
  EXPECT_EQ(snapshots(), 2);
}

TEST_F(SandDiggerTest, ATouchThatBeginsOnAControlNeverDigsAndTheNextOneDoes) {
  const float full = area();
  Scene::Get().top().AddChild("Canvas", [](Node& canvas) {
    canvas.Add<Canvas>();
    AddButton(canvas, "cover", at::Center({60, 60}), {kPrimary, "", "Play"});
  });
  // The touch starts on the button at the middle of the screen and then slides onto open sand,
  // where it must still not dig.
  driver().Touch(Began, options.size / 2.f);
  Finger(Moved, {20, 12});
  EXPECT_EQ(area(), full);

  // Even when the release goes unseen.
  game().PausePhysics();
  Finger(Ended, {20, 12});
  Tap({20, 12});
  EXPECT_EQ(area(), full);
  game().ResumePhysics();
  Tap({20, 12});
  // An area of 21 is a disc with a radius of just under 2.6.
  EXPECT_NEAR(full - area(), 21, 0.1f);
}

TEST_F(SandDiggerTest, UndoTakesBackOneStrokeForOneUndoAndTheFirstForNothing) {
  const float full = area();
  PlayerData::SetUndos(5);
  Drive("dig 10,40 30,40");
  const float afterFirst = area();
  Drive("dig 20,50 20,10");
  Tap({0, 30});
  EXPECT_EQ(snapshots(), 2) << "the tap missed the sand";

  // The newest stroke goes first and costs one undo, 5 to 4. The next call takes back the first
  // stroke of the level, which is free, so the count stays at 4.
  game().digger().RestoreStateForUndo();
  EXPECT_EQ(area(), afterFirst);
  EXPECT_TRUE(IsSand({20.5f, 20}));
  EXPECT_EQ(PlayerData::undos(), 4);

  game().digger().RestoreStateForUndo();
  EXPECT_EQ(area(), full);
  EXPECT_EQ(PlayerData::undos(), 4);

  // With this setting off no snapshot is taken at all.
  Drive("set undoRV false");
  Tap({20, 30});
  EXPECT_EQ(snapshots(), 0);
}

TEST_F(SandDiggerTest, TwoFingersMakeOneStrokeWhetherTheyLiftApartOrTogether) {
  Finger(Began, {10, 40}, 0);
  Finger(Began, {30, 40}, 1);
  Finger(Ended, {10, 40}, 0);
  EXPECT_EQ(snapshots(), 0);
  Finger(Ended, {30, 40}, 1);
  EXPECT_EQ(snapshots(), 1);

  Finger(Began, {10, 20}, 0);
  Finger(Began, {30, 20}, 1);
  // Reports the release without going through the driver, so that both fingers lift together in
  // the frame that follows. It must still save one snapshot, not two or none.
  Input::Get().ReportTouch(0, Ended, OnScreen({10, 20}));
  Finger(Ended, {30, 20}, 1);
  EXPECT_EQ(snapshots(), 2);
}

TEST_F(SandDiggerTest, ALongPauseCountsAsFiveSecondsOfPlay) {
  const auto spent = [] {
    return LocalDB::instance->GetLevelStats(PlayerData::level_id())->time_spent;
  };
  Tap({10, 40});
  const int before = spent();
  driver().Wait(10);
  Tap({20, 40});
  driver().Wait(16);
  Tap({30, 40});
  // The pause of 10 seconds counts in full and the one of 16 counts as 5, so 15 is added and not
  // 26.
  EXPECT_EQ(spent() - before, 10 + 5);
}

// The sand of a full top row goes on above the screen, where no finger reaches.
TEST_F(SandDiggerTest, AScriptedStrokeLedPastTheTopOfTheScreenDigsAlongItsEdgeAndNoFurther) {
  const float top = CameraScript::instance->ScreenToBoard({0, Device::Get().screenSize.y}).y;
  ASSERT_TRUE(IsSand({20, top + 6}));
  // The stroke aims 5 above the edge. If it really went there, its radius of about 2.6 would also
  // clear the sand at top + 6.
  Drive("dig 20,30 20," + std::to_string(top + 5));
  EXPECT_FALSE(IsSand({20, top - 1}));
  EXPECT_TRUE(IsSand({20, top + 6}));
}

TEST_F(SandDiggerTest, ARecordingKeepsTheFingerOnTheBoardAndAHintDigsOnlyItsOwnStroke) {
  SolutionControl& solutions = game().solutions();
  solutions.BeginRecordSolution();
  Finger(Began, {1, 30});
  // Digging goes on here although physics is paused, unlike in ordinary play.
  EXPECT_TRUE(game().physicsPaused);
  for (float x = 6; x <= 20; ++x) Finger(Moved, {x, 30});
  Finger(Ended, {20, 30});
  const Solution recorded = *solutions.solution;
  // The finger went down at x = 1, but the recording holds it at 5.
  EXPECT_NEAR(recorded.sectionList[0].dragList[0].ToVector2().x, 5, 0.02f);

  solutions.EndRecordSolution(false);
  // The copy made before recording ended is put back, with both indices at the start, so the
  // replay waits for the first stroke.
  solutions.solution = recorded;
  solutions.solutionSectionIndex = solutions.solutionDragIndex = 0;
  solutions.isPlayingSolution = true;
  const float full = area();
  Tap({10, 40});
  EXPECT_EQ(area(), full);
  // The finger runs at y = 32, two above the recorded line, and stops at x = 12. The sand at (10,
  // 28) goes because digging follows the line at y = 30, (10, 33.5) stays although it is nearer
  // the finger, and (19, 30.5) stays because the finger never got that far.
  Drive("dig 5,32 12,32");
  EXPECT_FALSE(IsSand({10, 28}));
  EXPECT_TRUE(IsSand({10, 33.5f}));
  EXPECT_TRUE(IsSand({19, 30.5f}));
}

}  // namespace
}  // namespace scoopwell
