/*
 * Runs the app with its editor and works it by scripted taps, raw touches and direct calls. The
 * checks compare the live level in memory, the level text in the local database and what the
 * screen shows. Tests that need a certain obstacle put a record into the live level, call
 * UpdateScene to build it, and let some frames pass before they look for its controls. Waits
 * between input and check matter throughout, since the app acts on input only while frames run.
 */
#include "editor/level_editor.h"

#include <optional>

#include "core/camera/camera_script.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/level_text.h"
#include "data/account/account.h"
#include "data/local_db.h"
#include "editor/menu/level_editor_menu.h"
#include "editor/view/editor_view_script.h"
#include "platform/base/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "play/ball/ball_script.h"
#include "screens/game/game_view.h"
#include "screens/game/level_plate_script.h"
#include "screens/game/undo_button_script.h"
#include "screens/popups/popup_view.h"
#include "screens/ui_manager.h"
#include "support/editor_levels.h"
#include "support/server_fixture.h"

namespace scoopwell {
namespace {

using LevelState = LocalDB::LevelState;
using testing::Contains;
using testing::Not;

constexpr int kLevelID = 4000;

class LevelEditorTest : public ServerFixture {
 protected:
  // The accessors look the instance up on each call, so a test that quits and launches again gets
  // the objects of the new run and not those of the old one.
  static LocalDB& db() { return *LocalDB::instance; }
  static GameManager& game() { return *GameManager::instance; }
  static LevelEditor& editor() { return *LevelEditor::instance; }

  // The designer is entered on the server before the launch, but the local database is marked only
  // afterwards, once it has settled. AddServerUser returns the id as text, which is why the tests
  // turn it into a number where they need one.
  void SetUp() override {
    designer_ = AddServerUser(kDesignerRights);
    Launch();
    Settle();
    db().user_id = designer_;
    db().isWizard = true;
  }

  // A level of this designer's with one ball, opened as the designer menu opens it.
  void OpenLevel(LevelState state = LevelState::New, int creator = 0) {
    // A creator of 0 stands for the fixture's own designer; another id makes the level somebody
    // else's. A failed ASSERT leaves only this function, and the test body runs on.
    ASSERT_TRUE(
        OpenOneBallLevelInEditor(kLevelID, creator ? creator : std::stoi(designer_), state));
    Drive("wait 0.5");
  }

  // Reads the database and parses the text anew on each call, so it shows what was really written
  // and not the live level. The level must already be stored, as neither result is checked before
  // it is dereferenced.
  LevelData StoredLevel() { return *ReadLevelText(db().GetLevelForID(kLevelID)->leveldata); }

  static std::vector<std::string> Texts() { return Ui::Get().VisibleTexts(); }

  static constexpr int kDesignerRights = 4;
  std::string designer_;
};

TEST_F(LevelEditorTest, AChangeThatWaitsForTheNextWriteIsStoredWhenTheDesignerLeaves) {
  // Two ways of leaving: the app goes to the background and returns, or the designer taps back.
  // Each pass opens the level anew, so the ball starts at 45 again.
  for (const char* leave : {"background\nforeground", "tap back\nwait 1"}) {
    OpenLevel();
    ASSERT_EQ(editor().editorMode, EditorMode::Edit);
    // Moving the level up is written only with the next write.
    Drive("tap Misc\nawait \"Move Up\" 2\ntap \"Move Up\"\nwait 0.2");
    // One step up is six units, 45 + 6 = 51. The stored level must still say 45 here, or the check
    // after leaving would prove nothing about the write that leaving causes.
    ASSERT_FLOAT_EQ(game().levelData->ballItems[0]->startPos.y, 51) << leave;
    ASSERT_FLOAT_EQ(StoredLevel().ballItems[0]->startPos.y, 45) << leave;
    Drive(leave);
    EXPECT_FLOAT_EQ(StoredLevel().ballItems[0]->startPos.y, 51) << leave;
    // Closes the Misc page, so that the tap on Misc in the second pass opens it again.
    editor().miscMode = false;
  }
}

TEST_F(LevelEditorTest, TheWindowLeavesTheUndoButtonAndTheBannerBandInSight) {
  OpenLevel();
  ASSERT_TRUE(UndoButtonScript::instance);
  // The live level and the view are both told about the band, and the undo button must stay free
  // in either layout.
  for (const bool band : {false, true}) {
    game().levelData->bannerAd = band;
    EditorViewScript::instance->UpdateGUI(band);
    Drive("wait 0.2");
    const Rect undo = RectTransform::Of(UndoButtonScript::instance->node()).ScreenBounds();
    EXPECT_FALSE(editor().Covers(undo.center())) << "band " << band;
    // Just inside the upper right corner. With y counted from the bottom, the window above would
    // reach the button's top edge first, which the centre alone would not show.
    EXPECT_FALSE(editor().Covers({undo.max.x, undo.max.y - 1})) << "band " << band;
    if (!band) continue;
    const Rect banner = RectTransform::Of(*EditorViewScript::instance->bannerAd).ScreenBounds();
    for (const float x : {0.1f, 0.5f, 0.9f}) {
      // Three points along the band, two pixels below its top edge, so a window that hangs over
      // only one side or only slightly is noticed too.
      const Vec2 inside{banner.min.x + x * banner.size().x, banner.max.y - 2};
      EXPECT_FALSE(editor().Covers(inside)) << "across the band at " << x;
    }
  }
  // The window still shows, just above them.
  EXPECT_TRUE(editor().Covers({30, EditorViewScript::KeepClearBelow() + 40}));
}

TEST_F(LevelEditorTest, TheMenuStandsOnASkyThatReachesTheScreensEdges) {
  UIManager::StateDidChange(GameState::levelEditorMenuView);
  Drive("await \"New Level\" 2");
  // The frame has to be drawn before Capture can read its pixels.
  ASSERT_TRUE(driver().Draw());
  const Bitmap shot = Renderer::Get().Capture();
  for (const int y : {shot.height() / 10, shot.height() / 2, shot.height() * 9 / 10}) {
    for (const int x : {0, 2, shot.width() - 1}) {
      const Pixel sky = shot.at(x, y);
      // White has all three channels high, so the lowest one decides: a blue of 90, 160, 240
      // passes with 90, while 255, 255, 255 fails against 0xE0, which is 224.
      EXPECT_LT(int{std::min({sky.r, sky.g, sky.b})}, 0xE0) << "white at " << x << ", " << y;
    }
  }
}

TEST_F(LevelEditorTest, TheMenusCanvasFormStandsOnTheDaysSky) {
  // Set before the state changes, as the menu is shown on that change.
  GameGlobals::levelEditorUI = true;
  UIManager::StateDidChange(GameState::levelEditorMenuView);
  Drive("await new-level 2\nwait 1");
  // Reset before the first ASSERT, so that a failure below cannot leave the global switch on for
  // later tests.
  GameGlobals::levelEditorUI = false;
  ASSERT_TRUE(driver().Draw());
  const Bitmap shot = Renderer::Get().Capture();
  for (const int x : {2, shot.width() - 3}) {
    const Pixel sky = shot.at(x, shot.height() / 10);
    // Blue must lead red by more than 40. Grey or white has equal channels and fails at any
    // brightness.
    EXPECT_GT(int{sky.b}, sky.r + 40) << "no sky at " << x;
  }
}

TEST_F(LevelEditorTest, TheLevelsStateAndTheDesignersRightsChooseTheMode) {
  // The fallback is the first argument of PrepareForEditModeAndCheckRestrictions. It matters for a
  // designer's own level: InReview gives the InReview mode without it and Play with it, and Live
  // gives NotAllowed without it and Play with it.
  struct Case {
    LevelState state;
    bool own;
    bool admin;
    bool fallback;
    EditorMode mode;
  };
  for (auto [state, own, admin, fallback, mode] : {
           Case{LevelState::New, true, false, true, EditorMode::Edit},
           Case{LevelState::InReview, true, false, false, EditorMode::InReview},
           Case{LevelState::InReview, false, true, false, EditorMode::InReview},
           Case{LevelState::InReview, true, false, true, EditorMode::Play},
           Case{LevelState::Removed, true, false, true, EditorMode::Deleted},
           Case{LevelState::Ready, true, false, false, EditorMode::Ready},
           Case{LevelState::New, false, false, false, EditorMode::NotAllowed},
           Case{LevelState::Live, true, false, false, EditorMode::NotAllowed},
           Case{LevelState::Live, true, false, true, EditorMode::Play},
       }) {
    // One more than the designer's id makes the level a stranger's. Such a level in review opens
    // for an admin, while a new one is refused to a designer without admin rights.
    OpenLevel(state, own ? 0 : std::stoi(designer_) + 1);
    db().isAdmin = admin;
    // Opening the level has already chosen a mode; this call chooses again, now with the case's
    // admin flag and fallback.
    editor().PrepareForEditModeAndCheckRestrictions(fallback, false);
    EXPECT_EQ(editor().editorMode, mode) << static_cast<int>(state) << own << admin << fallback;
    db().isAdmin = false;
  }
}

TEST_F(LevelEditorTest, ClearingLeavesAnEmptyLevelWithTheSameIdAndZoom) {
  // Two roads to the same clearing: the button on the Misc page, confirmed with Yes, and
  // ClearPopup called directly, confirmed with ok.
  struct Road {
    bool throughPopup;
    const char* script;
  };
  for (auto [throughPopup, script] :
       {Road{false, "tap Misc\nawait Clear 2\ntap Clear\nawait Yes 2\ntap Yes\nwait 0.2"},
        Road{true, "wait 1.5\ntap ok\nwait 0.2"}}) {
    OpenLevel();
    db().account().username = "sandy";
    // Marks the level in two ways before clearing: the zoom has to survive, while the soil cell
    // switched off has to come back on.
    game().levelData->zoomToFit = 6;
    game().levelData->soilItems[3] = false;
    if (throughPopup) editor().ClearPopup();
    Drive(script);
    const LevelData stored = StoredLevel();
    EXPECT_TRUE(stored.ballItems.empty()) << throughPopup;
    EXPECT_EQ(stored.level_id, kLevelID) << throughPopup;
    EXPECT_EQ(stored.zoomToFit, 6) << throughPopup;
    // The cleared level carries the account's username as its creator, which is why the name is
    // set above.
    EXPECT_EQ(stored.creator, "sandy") << throughPopup;
    EXPECT_TRUE(std::ranges::all_of(stored.soilItems, [](bool on) { return on; })) << throughPopup;
    // The window goes straight on to the Edit page.
    EXPECT_THAT(Texts(), Contains("Edit Sand")) << throughPopup;
  }
}

TEST_F(LevelEditorTest, TheWheelZoomsInAndOutAndTwoFingersPan) {
  OpenLevel();
  Node& camera = CameraScript::instance->node();
  const Vec3 start = camera.position();
  // The zoom is measured from srcCamPos, so the later checks for a full return compare against the
  // same point.
  ASSERT_EQ(editor().srcCamPos, start);
  Input::Get().ReportWheel(1);
  Drive("wait 0.05");
  EXPECT_GT(camera.position().z, start.z);
  EXPECT_GT(editor().camZoom, 0);
  // Far more than the one notch zoomed in, so this shows that zooming out stops at 0 and puts the
  // camera exactly at its start.
  Input::Get().ReportWheel(-100);
  Drive("wait 0.05");
  EXPECT_EQ(camera.position(), start);
  EXPECT_EQ(editor().camZoom, 0);

  // Both fingers 50 pixels to the right, their distance kept.
  Input& input = Input::Get();
  input.ReportTouch(0, TouchPhase::Began, {100, 300});
  input.ReportTouch(1, TouchPhase::Began, {300, 300});
  Drive("wait 0.05");
  input.ReportTouch(0, TouchPhase::Moved, {150, 300});
  input.ReportTouch(1, TouchPhase::Moved, {350, 300});
  Drive("wait 0.02");
  // The picture follows the fingers, so the camera goes the other way: 50 pixels to the right move
  // it one unit to the left. The fingers stay 200 pixels apart, so the depth may not change.
  EXPECT_NEAR(camera.position().x, start.x - 1, 1e-4);
  EXPECT_EQ(camera.position().z, start.z);
  input.ReportTouch(0, TouchPhase::Ended, {150, 300});
  input.ReportTouch(1, TouchPhase::Ended, {350, 300});
}

TEST_F(LevelEditorTest, KnobsTurnResizeAndReshapeTheSelectedObstacle) {
  OpenLevel();
  // The returned record is the very one the level and the selection hold, so whatever a knob
  // changes can be read from it directly.
  const auto select = [&](ObstacleType type) {
    auto record = std::make_shared<Obstacle>();
    record->type = type;
    record->length = 8;
    // Clear of the window, which keeps to the lower part of the board.
    record->pos = {20, 40};
    game().levelData->obstacles = {record};
    editor().selectedObstacle = record;
    editor().UpdateScene(true, false);
    Drive("wait 0.2");
    return record;
  };
  // In pixels from the lower left, as the input counts them.
  const auto drag = [&](const std::string& knob, Vec2 by) {
    // Kept in a local because the iterator points into it and is still used after further frames
    // have run.
    const auto controls = Ui::Get().Controls();
    const auto found = std::ranges::find(controls, knob, &ControlInfo::name);
    ASSERT_NE(found, controls.end()) << knob;
    Input& input = Input::Get();
    input.ReportTouch(0, TouchPhase::Began, found->position);
    Drive("wait 0.05");
    // Moves in quarters with frames between them, as a finger would: 60 pixels become 15, 30, 45
    // and 60.
    for (int step = 1; step <= 4; ++step) {
      input.ReportTouch(0, TouchPhase::Moved, found->position + by * (step / 4.f));
      Drive("wait 0.02");
    }
    input.ReportTouch(0, TouchPhase::Ended, found->position + by);
    Drive("wait 0.1");
  };

  auto wall = select(ObstacleType::Wall);
  drag("handle width", {60, 0});
  // The length began at 8, so the drag must have lengthened the wall by more than two units.
  EXPECT_GT(wall->length, 10);
  EXPECT_EQ(wall->length, std::round(wall->length)) << "the grid gives whole units";
  drag("handle rotate", {-200, -150});
  EXPECT_GT(wall->rotation, 30);
  // Turning goes in steps of five degrees, so nothing may remain after dividing by 5.
  EXPECT_EQ(std::fmod(wall->rotation, 5.f), 0);

  auto ground = select(ObstacleType::Ground);
  Drive("await \"point 1\" 2");
  // A copy, since the drag changes the record's own path.
  const std::vector<Vec2> outline = ground->path;
  drag("point 1", {-40, 40});
  EXPECT_NE(ground->path[0], outline[0]);
  // Only the dragged point may move; its neighbour stays.
  EXPECT_EQ(ground->path[1], outline[1]);
  Drive("tap +\nwait 0.2");
  EXPECT_EQ(ground->path.size(), outline.size() + 1);
  Drive("tap x2\nwait 0.2");
  // The + button adds one point and x2 doubles the count, so an outline of 4 points grows to 5 and
  // then to 10.
  EXPECT_EQ(ground->path.size(), 2 * (outline.size() + 1));
  // The level text holds the new outline.
  EXPECT_EQ(StoredLevel().obstacles.at(0)->path.size(), ground->path.size());
}

TEST_F(LevelEditorTest, AKnobTappedWithoutMovingLeavesTheLevelAsStored) {
  OpenLevel();
  struct Case {
    ObstacleType type;
    std::string_view knob;
  };
  for (auto [type, knob] :
       {Case{ObstacleType::Wall, "handle width"}, Case{ObstacleType::Wall, "handle rotate"},
        Case{ObstacleType::Box, "handle height"},
        // Its size of 2.1 is off the grid's half units.
        Case{ObstacleType::StoneBall, "handle scale"}, Case{ObstacleType::Rock, "point 1"}}) {
    auto record = std::make_shared<Obstacle>();
    record->type = type;
    // Lies off the grid on purpose. A knob that snapped on a mere press would turn 7.3 into a
    // whole number, and the comparison below would notice.
    record->length = 7.3f;
    record->SetHeight(type == ObstacleType::Box ? 3.3f : 0);
    record->pos = {20, 40};
    // Asked for after the type is set, since the default outline belongs to the kind of obstacle.
    record->path = record->GetDefaultPath();
    game().levelData->obstacles = {record};
    editor().selectedObstacle = record;
    editor().UpdateScene(false, false);
    Drive("wait 0.1");
    // Writes first, so that no earlier change is left waiting. The level is then marked as
    // uploaded, and a tap that counted as a change would set the mark back to 0.
    editor().WriteLevel();
    game().level->uploaded = 1;
    // Copies the record by value, as a second pointer would see the same changes and always
    // compare equal.
    const Obstacle before = *record;
    Drive(fmt::format("await \"{0}\" 2\ntap \"{0}\"\nwait 0.2", knob));
    EXPECT_EQ(*record, before) << knob << " of a " << NameOf(type);
    EXPECT_EQ(game().level->uploaded, 1) << knob << " of a " << NameOf(type);
  }
  // The same knob dragged away is a change.
  const auto controls = Ui::Get().Controls();
  // The rock from the last case is still selected and still marked as uploaded, so its first point
  // can serve for the opposite check.
  const auto point = std::ranges::find(controls, "point 1", &ControlInfo::name);
  ASSERT_NE(point, controls.end());
  Input& input = Input::Get();
  input.ReportTouch(0, TouchPhase::Began, point->position);
  Drive("wait 0.05");
  input.ReportTouch(0, TouchPhase::Moved, point->position + Vec2(40, 0));
  Drive("wait 0.05");
  input.ReportTouch(0, TouchPhase::Ended, point->position + Vec2(40, 0));
  Drive("wait 0.2");
  EXPECT_EQ(game().level->uploaded, 0);
}

TEST_F(LevelEditorTest, ABallBeingDraggedShowsInFrontOfTheSandUnderTheFinger) {
  OpenLevel();
  const auto pixels = [](Vec3 world) { return XY(Camera::main()->WorldToScreen(world)); };
  BallScript* script = game().ballsParent->GetInChildren<BallScript>();
  ASSERT_NE(script, nullptr);
  const Vec3 resting = script->node().position();
  Input& input = Input::Get();
  input.ReportTouch(0, TouchPhase::Began, pixels({20, 45, 0}));
  Drive("wait 0.05");
  input.ReportTouch(0, TouchPhase::Moved, pixels({26, 40, 0}));
  Drive("wait 0.05");
  const Vec3 lifted = script->node().position();
  // The sand's face is at z 0 and the camera looks from the negative side, so a negative z is
  // nearer to the viewer.
  EXPECT_LT(lifted.z, 0) << "in front of the sand's face";
  // The ball comes forward along the line of sight. It must therefore cover the same spot, within
  // one pixel, as it would at its resting depth.
  EXPECT_NEAR(glm::distance(pixels(lifted), pixels({26, 40, resting.z})), 0, 1)
      << "where it would be seen at its own depth";

  // Goes back to where the drag began, so the drop must give the stored start and the resting
  // position again.
  input.ReportTouch(0, TouchPhase::Moved, pixels({20, 45, 0}));
  Drive("wait 0.05");
  input.ReportTouch(0, TouchPhase::Ended, pixels({20, 45, 0}));
  Drive("wait 0.2");
  EXPECT_EQ(game().levelData->ballItems.at(0)->startPos, Vec2(20, 45));
  // The drop builds the level again, with a ball of its own.
  script = game().ballsParent->GetInChildren<BallScript>();
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->node().position(), resting) << "put back, it lies in the sand again";
}

TEST_F(LevelEditorTest, AltDragsAwayACopyAndControlMovesOnlyAPolygonsOrigin) {
  OpenLevel();
  auto wall = std::make_shared<Obstacle>();
  // Clear of the window, which keeps to the lower part of the board.
  wall->pos = {12, 40};
  wall->length = 5;
  wall->rotation = 30;
  auto rock = std::make_shared<Obstacle>();
  rock->type = ObstacleType::Rock;
  rock->pos = {28, 40};
  // A square of four units around the origin; the points are relative to pos.
  rock->path = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
  game().levelData->obstacles = {wall, rock};
  editor().UpdateScene(true, false);
  Drive("wait 0.2");
  const auto pixels = [](Vec2 board) { return XY(Camera::main()->WorldToScreen({board, 0})); };
  // Presses on the board with a key held and drags by that many board units.
  const auto drag = [&](Vec2 from, Vec2 by, Key key) {
    Input& input = Input::Get();
    // The key goes down before the press and up after the release, so it is held for the whole
    // drag.
    input.ReportKey(key, true);
    input.ReportTouch(0, TouchPhase::Began, pixels(from));
    Drive("wait 0.05");
    for (int step = 1; step <= 4; ++step) {
      input.ReportTouch(0, TouchPhase::Moved, pixels(from + by * (step / 4.f)));
      Drive("wait 0.02");
    }
    input.ReportTouch(0, TouchPhase::Ended, pixels(from + by));
    input.ReportKey(key, false);
    Drive("wait 0.2");
  };

  drag(wall->pos, {6.2f, 9.9f}, Key::LeftAlt);
  auto& obstacles = game().levelData->obstacles;
  ASSERT_EQ(obstacles.size(), 3u);
  const std::shared_ptr<Obstacle> copy = obstacles.back();
  EXPECT_EQ(wall->pos, Vec2(12, 40)) << "the copied wall stays";
  // The drag ends at 12 + 6.2 = 18.2 and 40 + 9.9 = 49.9, which the grid rounds to 18 and 50.
  EXPECT_EQ(copy->pos, Vec2(18, 50)) << "the copy lands on the grid where it was dropped";
  EXPECT_EQ(copy->length, 5);
  EXPECT_EQ(copy->rotation, 30);
  EXPECT_EQ(editor().selectedObstacle, copy);
  // Changes the copy after the drop to show that the two list entries do not share one record.
  copy->length = 9;
  EXPECT_EQ(wall->length, 5) << "the copy is a record of its own";
  EXPECT_EQ(StoredLevel().obstacles.size(), 3u);

  // Adds pos to each point, which gives the corners as they lie on the board, whatever the origin
  // is.
  const auto corners = [](const Obstacle& o) {
    std::vector<Vec2> points;
    for (const Vec2& p : o.path) points.push_back(o.pos + p);
    return points;
  };
  const std::vector<Vec2> outline = corners(*rock);
  // Pressed one unit beside the origin, yet the origin moves by the drag and does not jump to the
  // finger: 28 + 2 = 30 and 40 + 3 = 43. The points take the opposite step, so the corner at (26,
  // 38) changes from (-2, -2) to (-4, -5) and stays in place.
  drag(rock->pos + Vec2(1, 0), {2, 3}, Key::LeftControl);
  EXPECT_EQ(rock->pos, Vec2(30, 43));
  EXPECT_EQ(corners(*rock), outline) << "the rock stays where it was";
  EXPECT_EQ(StoredLevel().obstacles.at(1)->pos, Vec2(30, 43));
}

TEST_F(LevelEditorTest, EveryObjectCarriesAHandleThatPicksItAndDragsIt) {
  OpenLevel();
  // Returns a copy of the position, or nothing when no control has that name, so callers can also
  // ask whether a handle exists.
  const auto at = [](std::string_view name) -> std::optional<Vec2> {
    const auto controls = Ui::Get().Controls();
    const auto found = std::ranges::find(controls, name, &ControlInfo::name);
    if (found == controls.end()) return std::nullopt;
    return found->position;
  };
  // Presses the handle and drags it that many pixels to the right.
  const auto drag = [&](Vec2 from, float by) {
    Input& input = Input::Get();
    input.ReportTouch(0, TouchPhase::Began, from);
    Drive("wait 0.05");
    for (int step = 1; step <= 4; ++step) {
      input.ReportTouch(0, TouchPhase::Moved, from + Vec2(by * step / 4.f, 0));
      Drive("wait 0.02");
    }
    input.ReportTouch(0, TouchPhase::Ended, from + Vec2(by, 0));
    Drive("wait 0.2");
  };
  // The kinds that once had none, and kinds whose handles differ in type and size.
  for (ObstacleType type :
       {ObstacleType::HeavyButton, ObstacleType::Logo_scoop, ObstacleType::Logo_well,
        ObstacleType::Peg, ObstacleType::Box, ObstacleType::Cross}) {
    auto record = std::make_shared<Obstacle>();
    record->type = type;
    // Between the ball and its cup, clear of the window below.
    record->pos = {20, 38};
    game().levelData->obstacles = {record};
    // Drops the selection of the previous pass, so that the later check on selectedObstacle can
    // only be met by this drag.
    editor().ClearSelection();
    editor().UpdateScene(false, false);
    Drive("wait 0.3");
    const std::string name = "Handle " + NameOf(type);
    for (std::string_view other : {"Handle Ball", "Handle Cup"}) {
      EXPECT_TRUE(at(other)) << other << " beside a " << NameOf(type);
    }
    const std::optional<Vec2> handle = at(name);
    ASSERT_TRUE(handle) << name;
    drag(*handle, 80);
    EXPECT_EQ(editor().selectedObstacle, record) << name;
    EXPECT_GT(record->pos.x, 21) << name;
  }
  // A knob picks its own object even where it lies on another.
  auto wall = std::make_shared<Obstacle>();
  wall->pos = {20, 38};
  wall->length = 10;
  auto peg = std::make_shared<Obstacle>();
  peg->type = ObstacleType::Peg;
  peg->pos = {22, 38};
  game().levelData->obstacles = {wall, peg};
  editor().UpdateScene(false, false);
  Drive("wait 0.3");
  ASSERT_TRUE(at("Handle Peg"));
  drag(*at("Handle Peg"), 40);
  EXPECT_EQ(editor().selectedObstacle, peg);
  // The wall has not moved, so the press reached the peg's handle alone.
  EXPECT_EQ(wall->pos, Vec2(20, 38));
  // A ball and a cup are picked by theirs as well.
  ASSERT_TRUE(at("Handle Cup"));
  drag(*at("Handle Cup"), 60);
  ASSERT_NE(editor().selectedBasket, nullptr);
  EXPECT_GT(editor().selectedBasket->basketPos.x, 21);
  ASSERT_TRUE(at("Handle Ball"));
  drag(*at("Handle Ball"), -60);
  ASSERT_NE(editor().selectedBall, nullptr);
  EXPECT_LT(editor().selectedBall->startPos.x, 19);
}

TEST_F(LevelEditorTest, EveryKindOpensItsInspectorAndItsKnobs) {
  OpenLevel();
  // Compares upper and lower case, so "handle " finds the sizing knobs but not the "Handle Wall"
  // kind that picks an object.
  const auto hasControl = [](std::string_view prefix) {
    return std::ranges::any_of(Ui::Get().Controls(), [&](const ControlInfo& control) {
      return control.name.starts_with(prefix);
    });
  };
  // Runs over the whole enumeration, so a kind added later is tested too. Each kind must show its
  // label; knobs are asked only of the kinds listed below.
  for (int kind = 0; kind < CountOf<ObstacleType>(); ++kind) {
    const auto type = static_cast<ObstacleType>(kind);
    auto record = std::make_shared<Obstacle>();
    record->type = type;
    game().levelData->obstacles = {record};
    editor().selectedObstacle = record;
    editor().UpdateScene(true, false);
    Drive("wait 0.1");
    const std::string label = fmt::format("1. {}", NameOf(type));
    EXPECT_THAT(Texts(), Contains(label)) << label;
    for (ObstacleType sized :
         {ObstacleType::Wall, ObstacleType::Box, ObstacleType::ArcWall, ObstacleType::Bomb}) {
      if (type == sized) {
        EXPECT_TRUE(hasControl("handle ")) << label;
      }
    }
    for (ObstacleType outlined : {ObstacleType::Ground, ObstacleType::SplineWall}) {
      if (type == outlined) {
        EXPECT_TRUE(hasControl("point ")) << label;
      }
    }
  }
}

TEST_F(LevelEditorTest, TheLevelPlateStaysAwayWhileTheEditorIsOn) {
  const CanvasGroup& plate = *GameView::instance->levelPlate->canvasGroup;
  float brightest = 0;
  // Watches 150 frames of 16 ms, about 2.4 seconds, after each step and keeps the highest alpha,
  // so even a short flash of the plate is caught.
  const auto watch = [&](const std::string& step) {
    Drive(step);
    for (int frame = 0; frame < 150; ++frame) {
      Drive("wait 0.016");
      brightest = std::max(brightest, plate.alpha);
    }
  };
  OpenLevel();
  watch("wait 0");
  watch("await Play 2\ntap Play");
  watch("tap restart");
  EXPECT_EQ(brightest, 0);
  EXPECT_FALSE(GameView::instance->levelPlate->isShowing);
}

// On a tablet the editor's window once lay over the daily free solution's Thanks button, and the
// popup's dim over the corners: nothing led back.
TEST_F(LevelEditorTest, APopupThatWaitsForAnAnswerIsAboveTheWindowOnEveryScreen) {
  const auto names = [] {
    std::vector<std::string> names;
    for (const ControlInfo& control : Ui::Get().Controls()) names.push_back(control.name);
    return names;
  };
  for (const Vec2& size : {Vec2{540, 1170}, Vec2{768, 1024}}) {
    // Starts the app again because the size has to be set before the launch. The new run also
    // needs the designer's local marks again, which SetUp gave only to the first one.
    Quit();
    options.size = size;
    Launch();
    Settle();
    db().user_id = designer_;
    db().isWizard = true;
    OpenLevel();
    ASSERT_THAT(names(), Contains("Edit")) << size.x;
    PopupView::instance->Setup("Free Solution!", "Use it wisely!", "ok");
    Drive("wait 1");
    EXPECT_THAT(names(), Contains("ok")) << size.x;
    // The window's controls must be gone while the popup waits and come back once it is answered.
    EXPECT_THAT(names(), Not(Contains("Edit"))) << size.x;
    const Rect ok = RectTransform::Of(PopupView::instance->okButton->node()).ScreenBounds();
    EXPECT_FALSE(editor().Covers(ok.center())) << size.x;
    Drive("tap ok\nwait 0.5");
    EXPECT_THAT(names(), Contains("Edit")) << size.x;
    EXPECT_THAT(names(), Contains("back")) << size.x;
  }
}

// A published level that stands in no stage is dressed as the first stage, but was once also
// labelled as one of its levels.
TEST_F(LevelEditorTest, ALevelOutsideTheStagesKeepsItsStage) {
  OpenLevel(LevelState::Live);
  EXPECT_EQ(game().level->stage_id, 0);
  Drive("await Publish 2\ntap Publish\nwait 0.5");
  EXPECT_THAT(Texts(), Contains("This level is published."));
  EXPECT_THAT(Texts(), Not(Contains("Stage 1")));
}

TEST_F(LevelEditorTest, AnUploadThatFailsChangesNothingAndCanBeTriedAgain) {
  OpenLevel();
  // Takes the rights away on the server only. The local database still has the designer as a
  // wizard, so the editor tries the upload and the refusal comes from the server.
  server().Execute("UPDATE User SET admin_level = 0 WHERE id = ?", std::stoi(designer_));
  editor().SaveLevel();
  RunUntil([] { return !editor().isUploading; });
  EXPECT_FALSE(editor().uploadProblem.empty());
  EXPECT_EQ(db().GetLevelForID(kLevelID)->uploaded, 0);
  // Neither the uploaded mark nor the state may run ahead of the server's answer.
  EXPECT_EQ(game().level->state, LevelState::New);

  // The server refuses a level that it does not know, even to its designer.
  server().Execute("UPDATE User SET admin_level = ? WHERE id = ?", kDesignerRights,
                   std::stoi(designer_));
  editor().SaveLevel();
  RunUntil([] { return !editor().isUploading; });
  EXPECT_FALSE(editor().uploadProblem.empty());

  // The third kind of failure, with no server at all. It comes last because the test does not
  // start the server again.
  StopServer();
  editor().SaveLevel();
  RunUntil([] { return !editor().isUploading; });
  EXPECT_FALSE(editor().uploadProblem.empty());
  EXPECT_EQ(db().GetLevelForID(kLevelID)->uploaded, 0);
}

TEST_F(LevelEditorTest, ANewLevelThatFailsEndsTheWaitAndSaysSo) {
  Preferences::Get().SetInt("accepted_disclaimer", 1);
  // A server that refuses the designer, then none at all; in the window and in the canvas pages.
  server().Execute("UPDATE User SET admin_level = 0 WHERE id = ?", std::stoi(designer_));
  struct Case {
    bool reachable;
    bool canvas;
  };
  // The unreachable cases stand at the end, as a stopped server stays stopped for the rest of the
  // loop.
  for (auto [reachable, canvas] :
       {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(fmt::format("reachable {} canvas {}", reachable, canvas));
    if (!reachable) StopServer();
    GameGlobals::levelEditorUI = canvas;
    const std::string button = canvas ? "new-level" : "\"New Level\"";
    // Goes through the main view first, so that every pass enters the menu afresh with the form
    // just chosen.
    UIManager::StateDidChange(GameState::mainView);
    UIManager::StateDidChange(GameState::levelEditorMenuView);
    Drive(fmt::format("wait 0.3\nawait {0} 5\ntap {0}", button));
    RunUntil([] { return !LevelEditorMenu::instance->creatingLevel; });
    Drive(fmt::format("await {} 2", button));
    EXPECT_THAT(Texts(), Not(Contains("Creating your level...")));
    // The reason must be on the screen, and the next check makes sure that it is not an empty
    // text.
    EXPECT_THAT(Texts(), Contains(LevelEditorMenu::instance->problem));
    EXPECT_FALSE(LevelEditorMenu::instance->problem.empty());
    EXPECT_EQ(UIManager::state, GameState::levelEditorMenuView);
  }
}

TEST_F(LevelEditorTest, AFailedSignInLetsTheDesignerTryAgainAndKeepsNoPassword) {
  // Undoes the sign-in from SetUp, so the menu asks for a name and a password.
  db().isWizard = false;
  db().user_id = "0";
  for (bool reachable : {true, false}) {
    if (!reachable) StopServer();
    UIManager::StateDidChange(GameState::mainView);
    UIManager::StateDidChange(GameState::levelEditorMenuView);
    Drive(
        "await Name 2\ntap Name\ntype anna@example.com\ntap Password\ntype secret-77\n"
        "tap Login");
    // Checked right after the tap, while the typed password could still be on the screen.
    EXPECT_THAT(Texts(), Not(Contains("secret-77")));
    RunUntil([] { return !LevelEditorMenu::instance->loggingIn; });
    Drive("await Login 2");
    EXPECT_FALSE(LevelEditorMenu::instance->problem.empty()) << reachable;
    EXPECT_TRUE(LevelEditorMenu::instance->password.empty());
  }
  // The recorded request fields are searched as well: the pattern finds the password anywhere
  // inside a value, and no row may match.
  EXPECT_EQ(
      server().QueryValue<int>("SELECT COUNT(*) FROM RequestField WHERE value LIKE '%secret-77%'"),
      0);
}

}  // namespace
}  // namespace scoopwell
