/*
 * Runs the game with a level open in the editor and works the rows and buttons of its inspector by
 * touch, then checks the obstacle behind them, the visible texts and the stored level. A test that
 * needs the game first calls OpenLevel, as nothing runs before that. Select then makes one record
 * the level's only obstacle and the editor's selection, Panel can draw single rows in a window of
 * their own, and PressAndMove with LetGo drags a slider. Since the editor edits the very object
 * Select returns, a test reads results from it directly.
 */
#include <imgui.h>

#include <functional>

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/model/level_text.h"
#include "data/local_db.h"
#include "editor/level_editor.h"
#include "editor/slider_rows.h"
#include "editor/view/editor_view_script.h"
#include "platform/base/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/immediate/immediate_gui.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "play/elements/water/water_box_script.h"
#include "play/elements/water/water_drop_script.h"
#include "screens/ui_manager.h"
#include "support/editor_levels.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kLevelID = 4100;
// The user id is text, while the level is opened with a number, so this must parse as an integer.
constexpr char kDesigner[] = "7";

// A window of its own that draws whatever rows a test asks for, as a page of the editor would.
class RowsPanel : public ImmediateGui {
 public:
  std::function<void()> rows;

 protected:
  void Build() override {
    if (!rows) return;
    ImGui::SetNextWindowPos({0, 200});
    ImGui::Begin("Rows", nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    rows();
    ImGui::End();
  }
};

class InspectorTest : public GameFixture {
 protected:
  static LocalDB& db() { return *LocalDB::instance; }
  static GameManager& game() { return *GameManager::instance; }
  static LevelEditor& editor() { return *LevelEditor::instance; }

  // Empty, so a test can prepare settings before the game launches, as the guide's test does;
  // OpenLevel does the launching.
  void SetUp() override {}

  // Starts the game and opens a level of the designer's with one ball, as the designer menu does.
  void OpenLevel(bool admin = false) {
    Launch();
    db().user_id = kDesigner;
    db().isWizard = true;
    db().isAdmin = admin;
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    ASSERT_TRUE(OpenOneBallLevelInEditor(kLevelID, std::stoi(kDesigner), LocalDB::LevelState::New));
    Drive("wait 0.5");
  }

  // The record is copied: the caller's own keeps the starting values to compare with, and the
  // returned object is shared by the level and the selection, so the editor's changes show in it.
  // Whatever obstacles the level had are dropped.
  std::shared_ptr<Obstacle> Select(const Obstacle& record) {
    auto selected = std::make_shared<Obstacle>(record);
    game().levelData->obstacles = {selected};
    editor().selectedObstacle = selected;
    editor().UpdateScene(false, false);
    Drive("wait 0.1");
    return selected;
  }

  // The rows are drawn until the panel's node is destroyed, so the caller destroys it before the
  // variables its rows refer to go out of scope.
  RowsPanel& Panel(std::function<void()> rows) {
    RowsPanel& panel = Scene::Get().top().AddChild("Rows").Add<RowsPanel>();
    panel.rows = std::move(rows);
    Drive("wait 0.1");
    return panel;
  }

  static Vec2 ControlAt(std::string_view name) {
    const auto controls = Ui::Get().Controls();
    const auto found = std::ranges::find(controls, name, &ControlInfo::name);
    EXPECT_NE(found, controls.end()) << name;
    return found == controls.end() ? Vec2(0, 0) : found->position;
  }

  // Presses a control, moves by `by` pixels in four steps and holds there.
  void PressAndMove(std::string_view name, Vec2 by) {
    // The place is read once, before the press, and each step is measured from it: 400 pixels go
    // as 100, 200, 300 and 400.
    const Vec2 at = ControlAt(name);
    Input& input = Input::Get();
    input.ReportTouch(0, TouchPhase::Began, at);
    Drive("wait 0.05");
    for (int step = 1; step <= 4; ++step) {
      input.ReportTouch(0, TouchPhase::Moved, at + by * (step / 4.f));
      Drive("wait 0.02");
    }
    heldAt_ = at + by;
  }

  void LetGo() {
    Input::Get().ReportTouch(0, TouchPhase::Ended, heldAt_);
    Drive("wait 0.1");
  }

  static std::vector<std::string> Texts() { return Ui::Get().VisibleTexts(); }

  // Where PressAndMove left the finger; LetGo lifts it there, so the release adds no movement of
  // its own.
  Vec2 heldAt_{0, 0};
};

TEST(SliderStepsTest, HalvesGoToTheEvenStep) {
  struct Case {
    float value;
    float accuracy;
    float kept;
  };
  // The value is counted in steps and rounded half to even: 0.25 / 0.5 = 0.5 goes to 0, 0.75 / 0.5
  // = 1.5 to 2 steps, which is 1, and 17.5 / 5 = 3.5 to 4 steps, which is 20. An accuracy of 0
  // leaves the value as it is.
  for (auto [value, accuracy, kept] :
       {Case{0.25f, 0.5f, 0}, Case{0.75f, 0.5f, 1}, Case{1.25f, 0.5f, 1}, Case{12.5f, 5, 10},
        Case{17.5f, 5, 20}, Case{-2.5f, 1, -2}, Case{3.3f, 0.25f, 3.25f}, Case{3.3f, 0, 3.3f}}) {
    EXPECT_FLOAT_EQ(SnapToAccuracy(value, accuracy), kept) << value << " by " << accuracy;
  }
}

TEST_F(InspectorTest, SliderRowsKeepTheirSizeInStepsAndInsideTheirRange) {
  OpenLevel();
  using Row = void (LevelEditor::*)(float, float, float);
  struct Case {
    Row row;
    const char* slider;
    float min;
    float max;
    float accuracy;
    bool shift;
    // Pixels from the slider's middle.
    float by;
    float (*read)(const Obstacle&);
    // NaN for "anywhere in steps of the accuracy".
    float kept;
  };
  // NaN equals nothing, itself included, so it is looked for with std::isnan below.
  constexpr float kAnywhere = std::numeric_limits<float>::quiet_NaN();
  const auto length = [](const Obstacle& o) { return o.length; };
  const auto height = [](const Obstacle& o) { return o.height(); };
  const auto rotation = [](const Obstacle& o) { return o.rotation; };
  const auto radius = [](const Obstacle& o) { return o.radius; };
  const auto ballRadius = [](const Obstacle& o) { return o.ballRadius(); };
  // Pulls of 400 pixels run past the slider's end and must stop at the range's limit, 20 or 1.
  // Where the others end depends on the slider's drawn width, so only the step and the range are
  // checked.
  for (const Case& c : {
           Case{&LevelEditor::SelectLength, "Width", 1, 20, 0.5f, false, 400, length, 20},
           Case{&LevelEditor::SelectHeight, "Height", 1, 20, 0.5f, false, -400, height, 1},
           Case{&LevelEditor::SelectRadius, "Radius", 0, 10, 0.25f, false, 37, radius, kAnywhere},
           Case{&LevelEditor::SelectBallRadius, "Ball radius", 0.5f, 5, 0.1f, true, 41, ballRadius,
                kAnywhere},
           Case{&LevelEditor::SelectRotation, "Rotation", -180, 180, 1, true, 53, rotation,
                kAnywhere},
           Case{&LevelEditor::SelectRotation, "Rotation", -180, 180, 0.5f, false, -29, rotation,
                kAnywhere},
       }) {
    Obstacle box;
    box.type = ObstacleType::Box;
    box.length = 8;
    box.SetHeight(8);
    box.SetBallRadius(2);
    auto selected = Select(box);
    RowsPanel& panel = Panel([&] { (editor().*c.row)(c.min, c.max, c.accuracy); });
    // Shift goes down before the drag and up after it, or the next case would start with it held.
    Input::Get().ReportKey(Key::LeftShift, c.shift);
    PressAndMove(c.slider, {c.by, 0});
    LetGo();
    Input::Get().ReportKey(Key::LeftShift, false);
    const float value = c.read(*selected);
    // Shift replaces the row's own accuracy: the ball radius then moves by 1 instead of 0.1, the
    // rotation by 5 instead of 1.
    const float step = !c.shift ? c.accuracy : (c.row == &LevelEditor::SelectRotation ? 5.f : 1.f);
    if (std::isnan(c.kept)) {
      EXPECT_FLOAT_EQ(value, step * std::nearbyint(value / step)) << c.slider << " by " << step;
      EXPECT_GE(value, c.min) << c.slider;
      EXPECT_LE(value, c.max) << c.slider;
      // Without this a slider that never moved could pass, since a starting value such as the ball
      // radius of 2 already lies on a step.
      EXPECT_NE(value, c.read(box)) << c.slider << " did not move";
    } else {
      EXPECT_FLOAT_EQ(value, c.kept) << c.slider;
    }
    panel.node().Destroy();
  }
}

TEST_F(InspectorTest, ARotationBeyondItsRowsRangeComesBackByOneSpan) {
  OpenLevel();
  struct Case {
    float rotation;
    float min;
    float max;
    float kept;
  };
  // Drawing the row is enough to bring the value back, no drag is made: 200 - 360 = -160, -200 +
  // 360 = 160, and 400 - 360 = 40. A value on the limit, 180, stays.
  for (auto [rotation, least, most, kept] : {Case{200, -180, 180, -160}, Case{-200, -180, 180, 160},
                                             Case{180, -180, 180, 180}, Case{400, 0, 360, 40}}) {
    Obstacle wall;
    wall.rotation = rotation;
    auto selected = Select(wall);
    RowsPanel& panel =
        Panel([&, min = least, max = most] { editor().SelectRotation(min, max, 1); });
    EXPECT_FLOAT_EQ(selected->rotation, kept) << rotation;
    EXPECT_THAT(Texts(), Contains(fmt::format("Rotation: {:g}", kept))) << rotation;
    panel.node().Destroy();
  }
}

TEST_F(InspectorTest, TheWidthRowRebuildsTheBoardOnceTheSliderIsLetGo) {
  OpenLevel();
  for (bool width : {true, false}) {
    Obstacle wall;
    auto selected = Select(wall);
    RowsPanel& panel = Panel([&] {
      if (width) {
        editor().SelectLength(1, 20, 1);
      } else {
        editor().SelectRotation(-180, 180, 1);
      }
    });
    // Marked as uploaded just before the drag, so a fall to 0 afterwards comes from the drag and
    // not from setting up the case.
    game().level->uploaded = 1;
    PressAndMove(width ? "Width" : "Rotation", {60, 0});
    // The rotation rebuilds as it moves, and so counts the level as changed at once.
    EXPECT_EQ(game().level->uploaded, width ? 1 : 0) << width;
    LetGo();
    EXPECT_EQ(game().level->uploaded, 0) << width;
    if (width) {
      EXPECT_NE(selected->length, wall.length);
    }
    panel.node().Destroy();
  }
}

TEST_F(InspectorTest, AKindComesWithItsNewestFormat) {
  struct Case {
    ObstacleType type;
    int version;
  };
  for (auto [type, version] : {Case{ObstacleType::Balloon, 3}, Case{ObstacleType::Accelerator, 2},
                               Case{ObstacleType::PinkBall, 2}, Case{ObstacleType::Wall, 1},
                               Case{ObstacleType::Hole, 1}}) {
    Obstacle record;
    // A version that none of the kinds has, so a call that left it alone would be noticed even for
    // the kinds at 1.
    record.version = 7;
    LevelEditor::SetObstacleType(record, type);
    EXPECT_EQ(record.type, type);
    EXPECT_EQ(record.version, version) << NameOf(type);
  }
  // The palettes give new obstacles the same.
  OpenLevel();
  for (auto [entry, version] :
       {std::pair{"Balloon", 3}, {"Pink Ball", 2}, {"Accelerator", 2}, {"Wall", 1}}) {
    Drive(fmt::format("tap \"Add obstacle\"\nawait \"{0}\" 2\ntap \"{0}\"\nwait 0.1", entry));
    ASSERT_FALSE(game().levelData->obstacles.empty());
    EXPECT_EQ(game().levelData->obstacles.back()->version, version) << entry;
  }
}

TEST_F(InspectorTest, AKindsTogglesTurnItIntoItsTwinAndCutItsHole) {
  OpenLevel();
  struct Case {
    ObstacleType type;
    std::string_view toggle;
    ObstacleType becomes;
    // What the page shows of its sizes first, or nothing.
    std::string_view readout;
  };
  for (auto [type, toggle, becomes, readout] :
       {Case{ObstacleType::Wall, "Spikes", ObstacleType::SpikeWall, "Width:6 Rot:30"},
        Case{ObstacleType::SpikeWall, "Spikes", ObstacleType::Wall, "Width:6 Rot:30"},
        Case{ObstacleType::SeeSaw, "Cross", ObstacleType::Cross, ""},
        Case{ObstacleType::Cross, "Cross", ObstacleType::SeeSaw, "Width:6 Rot:30"},
        Case{ObstacleType::SpikeBall, "Scalable", ObstacleType::SpikeBall2, ""},
        Case{ObstacleType::Turbine, "", ObstacleType::Turbine, "Rot:30 Width:6"}}) {
    Obstacle record;
    record.type = type;
    record.length = 6;
    record.rotation = 30;
    const auto selected = Select(record);
    if (!readout.empty()) {
      EXPECT_THAT(Texts(), Contains(std::string(readout))) << NameOf(type);
    }
    if (toggle.empty()) continue;
    Drive(fmt::format("tap {}\nwait 0.1", toggle));
    EXPECT_EQ(selected->type, becomes) << NameOf(type);
  }
  // Where a kind keeps its hole, and the format that a hole needs.
  struct Hole {
    ObstacleType type;
    int version;
    // A null pointer stands for the ball radius, which is reached through methods here and not as
    // a plain field.
    float Obstacle::*field;
  };
  for (auto [type, version, field] : {Hole{ObstacleType::SpikeWall, 2, &Obstacle::radius},
                                      Hole{ObstacleType::Balloon, 3, &Obstacle::radius},
                                      Hole{ObstacleType::SpikeBall2, 2, &Obstacle::radius},
                                      Hole{ObstacleType::ArcWall, 2, nullptr}}) {
    Obstacle record;
    LevelEditor::SetObstacleType(record, type);
    // Both places are cleared, so whichever one the kind uses starts without a hole; the first tap
    // must set it to 3 and the second back to 0.
    record.radius = 0;
    record.SetBallRadius(0);
    const auto selected = Select(record);
    Drive("tap Hole\nwait 0.1");
    const float kept = field ? (*selected).*field : selected->ballRadius();
    EXPECT_EQ(std::pair(kept, selected->version), std::pair(3.f, version)) << NameOf(type);
    Drive("tap Hole\nwait 0.1");
    EXPECT_FLOAT_EQ(field ? (*selected).*field : selected->ballRadius(), 0) << NameOf(type);
  }
}

TEST_F(InspectorTest, UniformScaleGivesABoxTheGoldenWidthAndBackWhetherNewOrStored) {
  OpenLevel();
  struct Case {
    bool fromPalette;
    float height;
  };
  for (auto [fromPalette, height] : {Case{true, 6}, Case{false, 4}}) {
    std::shared_ptr<Obstacle> box;
    if (fromPalette) {
      // A new box has no height of its own: it reads its width.
      Drive("tap \"Add obstacle\"\nawait Box 2\ntap Box\nwait 0.1");
      box = game().levelData->obstacles.back();
    } else {
      Obstacle stored;
      stored.type = ObstacleType::Box;
      stored.length = 4;
      stored.SetHeight(4);
      box = Select(stored);
    }
    ASSERT_EQ(box->type, ObstacleType::Box);
    Drive("await \"Uniform Scale\" 2\ntap \"Uniform Scale\"\nwait 0.1");
    // The height is kept and the width becomes the height times the golden ratio: 6 gives about
    // 9.71, 4 gives about 6.47. The second tap sets the width back to the height.
    EXPECT_FLOAT_EQ(box->length, height * 1.618034f) << height;
    EXPECT_FLOAT_EQ(box->height(), height);
    Drive("tap \"Uniform Scale\"\nwait 0.1");
    EXPECT_EQ(std::pair(box->length, box->height()), std::pair(height, height));
  }
}

TEST_F(InspectorTest, PausedWaterShowsItsMiddleAmongItsDropsAndItsSurfaceAbove) {
  OpenLevel();
  Obstacle water;
  water.type = ObstacleType::WaterBox;
  water.pos = {8, 36};
  water.length = 6;
  water.SetHeight(3);
  Select(water);
  Drive("wait 0.5");
  Node& node = game().obstaclesParent->child(0);
  const auto* box = node.Get<WaterBoxScript>();
  ASSERT_NE(box, nullptr);
  Vec2 sum{0, 0};
  const auto drops = node.GetAllInChildren<WaterDropScript>();
  // The mean below divides by the number of drops, so an empty list has to stop the test here.
  ASSERT_FALSE(drops.empty());
  for (const WaterDropScript* drop : drops) sum += XY(drop->node().position());
  const Vec2 middle = sum / float(drops.size());
  EXPECT_NEAR(glm::distance(XY(box->massCenter), middle), 0, 0.01f);
  // On top of the box, over the middle of its width.
  EXPECT_NEAR(box->surfaceCenter.x, 11, 0.01f);
  // The box's pos is its lower left corner: 8 + 6 / 2 = 11 across and 36 + 3 = 39 up.
  EXPECT_NEAR(box->surfaceCenter.y, 39, 0.01f);
}

TEST_F(InspectorTest, ACutHoleTurnsRoundOrLongAndKeepsItsSlotWithoutAHeight) {
  OpenLevel();
  Obstacle hole;
  hole.type = ObstacleType::CutHole;
  hole.length = 8;
  hole.SetHeight(0);
  hole.radius = 3;
  auto selected = Select(hole);
  Drive("await \"Height & Width\" 2\ntap \"Height & Width\"\nwait 0.1");
  EXPECT_FLOAT_EQ(selected->height(), 4);
  Drive("tap \"Height & Width\"\nwait 0.1");
  EXPECT_FLOAT_EQ(selected->height(), 0);
  EXPECT_FLOAT_EQ(selected->radius, 3);
  selected->radius = 4;
  Drive("tap Circular\nwait 0.1");
  EXPECT_EQ(std::tuple(selected->length, selected->height(), selected->radius),
            std::tuple(0.f, 0.f, 6.f));
  // A round hole has no slot to size.
  EXPECT_THAT(Texts(), Not(Contains("Height & Width")));
  Drive("tap Circular\nwait 0.1");
  // The round trip does not give the old record back: length 8 and radius 4 became a circle of 6,
  // and that turns into length 8 with radius 2.
  EXPECT_EQ(std::tuple(selected->length, selected->height(), selected->radius),
            std::tuple(8.f, 0.f, 2.f));
}

TEST_F(InspectorTest, ThePositionRowFollowsTheOutlinePointLastDragged) {
  OpenLevel();
  Obstacle ground;
  ground.type = ObstacleType::Ground;
  ground.pos = {20, 30};
  auto selected = Select(ground);
  Drive("await \"point 2\" 2");
  EXPECT_THAT(Texts(), Contains("Position x:20 y:30"));
  PressAndMove("point 2", {30, 30});
  LetGo();
  // Path points are stored relative to pos, and no rotation is set on the ground, so adding the
  // two gives the point on the board.
  const Vec2 point = selected->pos + selected->path.at(1);
  EXPECT_THAT(Texts(),
              Contains(fmt::format("Position x:{:g} y:{:g}", std::round(point.x * 100) / 100,
                                   std::round(point.y * 100) / 100)));
  EXPECT_NE(point, ground.pos);
}

TEST_F(InspectorTest, ACoinsArrowsStepItsTypeAndItPaysWhatItShows) {
  OpenLevel();
  Obstacle record;
  record.type = ObstacleType::Coin;
  const auto coin = Select(record);
  EXPECT_THAT(Texts(), Contains("1. coin10"));
  Drive("tap \"coin >\"\nwait 0.1");
  // The power is the coin's type counted from 0, while the label counts from 1: power 1 shows as 2
  // and pays 25. Two steps back from there go through 0 and round to 2.
  EXPECT_EQ(coin->power, 1);
  EXPECT_EQ(coin->coinValue(), 25);
  EXPECT_THAT(Texts(), Contains("2. coin25"));
  // From the first type back round to the last.
  Drive("tap \"coin <\"\nwait 0.1\ntap \"coin <\"\nwait 0.1");
  EXPECT_EQ(coin->power, 2);
  EXPECT_EQ(coin->coinValue(), 50);
  EXPECT_THAT(Texts(), Contains("3. coin50"));
}

TEST_F(InspectorTest, ChangingACupsKindLeavesItsColour) {
  OpenLevel();
  auto cup = game().levelData->ballItems.at(0);
  // Pink is not among the colours that the cup's own arrows offer, so a change of kind that reset
  // the colour would show.
  cup->basketColor = BallColor::Pink;
  editor().selectedBasket = cup;
  Drive("wait 0.1\ntap \"cupkind >\"\nwait 0.1");
  EXPECT_EQ(cup->basketType, BasketType::PongCup);
  EXPECT_EQ(cup->basketColor, BallColor::Pink);
  // Its own arrows offer only the three colours that have cups.
  Drive("tap \"cupcolor >\"\nwait 0.1");
  EXPECT_LT(static_cast<int>(cup->basketColor), static_cast<int>(BallColor::Pink));
}

TEST_F(InspectorTest, TheBannersPlaceShowsWithTheEditorAndTheLevelsChoice) {
  // The height does not grow in proportion: an argument almost three times as large adds less than
  // a quarter.
  EXPECT_FLOAT_EQ(EditorViewScript::BannerHeight(1080), 107.8125f);
  EXPECT_FLOAT_EQ(EditorViewScript::BannerHeight(375), 87.890625f);

  OpenLevel(true);
  EditorViewScript& view = *EditorViewScript::instance;
  ASSERT_TRUE(view.active);
  ASSERT_TRUE(view.bannerAd->activeInScene());
  // Its lower edge lies on the board's, whatever the camera does.
  const auto lowerEdge = [&] { return RectTransform::Of(*view.bannerAd).ScreenBounds().min.y; };
  // The world's origin lies on the board's lower edge. Both edges are computed anew at each call,
  // so the second comparison sees the camera as it is after the wheel.
  const auto boardEdge = [] { return Camera::main()->WorldToScreen({0, 0, 0}).y; };
  EXPECT_NEAR(lowerEdge(), boardEdge(), 1);
  Input::Get().ReportWheel(1);
  Drive("wait 0.1");
  EXPECT_NEAR(lowerEdge(), boardEdge(), 1);
  // Nor is it in the level's picture.
  editor().isTakingScreenshot = true;
  Drive("wait 0.05");
  EXPECT_FALSE(view.bannerAd->activeInScene());
  editor().isTakingScreenshot = false;
  Drive("wait 0.05");
  EXPECT_TRUE(view.bannerAd->activeInScene());

  // The administrator takes the banner out of the level, and the placeholder goes with it.
  Drive("tap Misc\nawait \"Banner Ad\" 2\ntap \"Banner Ad\"\nwait 0.1");
  EXPECT_FALSE(view.bannerAd->activeInScene());
  // Read from the stored text of the level, which shows that the switch was saved and not only
  // drawn.
  EXPECT_FALSE(ReadLevelText(db().GetLevelForID(kLevelID)->leveldata)->bannerAd);
  Drive("tap \"Banner Ad\"\nwait 0.1\ntap Done\nwait 0.1");
  EXPECT_TRUE(view.bannerAd->activeInScene());

  // Away from the editor, levels are played without it.
  Drive("tap back\nwait 1");
  EXPECT_FALSE(view.active);
  EXPECT_FALSE(view.bannerAd->activeInScene());
  // The level's own banner is switched on again by now, so the view staying inactive here comes
  // from playing outside the editor.
  game().SwitchToLevel(kLevelID, false);
  Drive("wait 0.2");
  EXPECT_FALSE(view.active);
}

TEST_F(InspectorTest, TheGuideOpensOnlyAtAWebAddressAndSaysWhenThereIsNone) {
  struct Case {
    const char* settings;
    const char* opened;
    const char* note;
  };
  for (auto [settings, opened, note] : {
           Case{R"({"web_url": "https://designers.example/"})",
                "https://designers.example/scoopwell/web/LevelEditorGuide/", "opens"},
           Case{R"({"web_url": "ftp://designers.example"})", nullptr, "not a web page"},
           Case{R"({})", nullptr, "no address"},
       }) {
    // Emptied first, since {} names no web_url and would leave that case depending on the one
    // before it. Both calls come before OpenLevel launches the game.
    UseSettings(R"({"web_url": ""})");
    UseSettings(settings);
    OpenLevel();
    Drive("tap Misc\nawait \"PDF Guide\" 2\ntap \"PDF Guide\"\nwait 0.1");
    const auto& urls = Device::Get().openedUrls();
    if (opened) {
      EXPECT_THAT(urls, Contains(opened)) << settings;
    } else {
      // The first case did open an address, so this also needs a list that starts empty with each
      // launch.
      EXPECT_TRUE(urls.empty()) << settings;
    }
    EXPECT_THAT(Texts(), Contains(HasSubstr(note))) << settings;
    // The note goes with the menu.
    Drive("tap Done\nwait 0.1\ntap Misc\nwait 0.1");
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr(note)))) << settings;
    Quit();
  }
}

}  // namespace
}  // namespace scoopwell
