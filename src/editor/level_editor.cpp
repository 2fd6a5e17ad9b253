/*
 * Runs the editor's frame loop, its writes to the local database and its window. OnFrame handles
 * zoom, then stores the level when another one is open or a refresh was asked for, then picks on
 * the board; Build places the window and draws the page that the mode and the page flags choose.
 * An edit changes the shared `levelData` record and calls UpdateScene, which rebuilds the board
 * and sets `pendingWrite_`. WriteLevel or FlushPendingWrite clears that flag, and pausing,
 * quitting, leaving the editor or destroying it flushes first.
 */
#include "editor/level_editor.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/model/level_text.h"
#include "core/solution/solution_control.h"
#include "data/local_db.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/edit_mode_bridge.h"
#include "editor/view/editor_view_script.h"
#include "platform/base/chance.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/physics/physics.h"
#include "platform/storage/preferences.h"
#include "platform/ui/immediate/widgets.h"
#include "screens/popups/dim_shield.h"

namespace scoopwell {
namespace {

// Above this width to height the screen is a tablet's, and the window is drawn smaller.
constexpr float kWideAspect = 0.7425f;
constexpr float kWideShrink = 0.8f;
// Stands in for the screen's dots per inch / 72, which caps the window's scale.
constexpr float kLargestScale = 3;
// From the screen's left edge, in pixels.
constexpr float kWindowMargin = 30;
// The lowest the window's top may go, in pixels above the bottom edge.
constexpr float kLowestTop = 80;
// Where a search for a free spot gives up.
constexpr int kMostTries = 25;
// ImGui takes a window's identity from "###" onwards alone, so the title can show another level id
// while the window stays the same one, and FindWindowByName finds it by this part.
constexpr char kWindowId[] = "###LevelEditor";

// Needs a living game manager. FlushPendingWrite can run during teardown, so it tests the instance
// before it calls this.
GameManager& Game() { return *GameManager::instance; }

}  // namespace

void LevelEditor::OnCreate() {
  // A second editor in the scene leaves the first in charge.
  if (!instance) instance = this;
  handles = node().AddChild("Handles");
}

void LevelEditor::OnDestroy() {
  FlushPendingWrite();
  ImmediateGui::OnDestroy();
}

void LevelEditor::OnAppPause(bool paused) {
  if (paused) FlushPendingWrite();
}

void LevelEditor::OnAppQuit() { FlushPendingWrite(); }

void LevelEditor::Show() {
  // Only the first Show takes the camera's position. A later one could find the camera zoomed in,
  // and would then make that the farthest point of the zoom.
  if (!std::exchange(cameraTaken_, true) && CameraScript::instance) {
    srcCamPos = CameraScript::instance->node().position();
  }
  levelEditorEnabled = true;
  ClearSelection();
  snapToGrid = Preferences::Get().GetInt("snap_to_grid", 1) == 1;
  failedRestoring = false;
  lastRestoreTime = -1000;
  HideGUIinPlaymode = false;
}

void LevelEditor::LeaveEditor() {
  FlushPendingWrite();
  // Has to read the mode before the next line overwrites it.
  if (editorMode == EditorMode::Edit) EditModeEnded(Game());
  editorMode = EditorMode::Play;
  levelEditorEnabled = false;
  addObstacleMode = false;
  addArchivedObstacleMode = false;
  addBallMode = false;
  if (editSandMode) ExitSandMode();
  miscMode = false;
  clearPopupMode = false;
  physicsSettingsMode = false;
  EditorViewScript::FollowEditor(false);
}

void LevelEditor::RestartButtonTapped() {
  if (!AdminSettingsView::UI_is_turned_off()) HideGUIinPlaymode = false;
}

void LevelEditor::ClearSelection() {
  selectedObstacle.reset();
  selectedBall.reset();
  selectedBasket.reset();
}

// --- Changes and writes

void LevelEditor::UpdateScene(bool levelChanged, bool writeNextFrame) {
  GameManager& game = Game();
  // OnFrame picks this flag up through WriteIfLevelChanged. Without it the change waits under
  // `pendingWrite_` until a flush or some later write.
  if (writeNextFrame) refreshLevelEditor = true;
  // Whatever the record holds now is what the next write must store.
  pendingWrite_ = true;
  game.restarts = 0;
  game.RestartLevel();
  if (EditorViewScript::instance && game.levelData) {
    EditorViewScript::instance->UpdateGUI(game.levelData->bannerAd);
  }
  if (editorMode == EditorMode::Edit) game.PausePhysics(false);
  if (levelChanged) {
    if (game.level) game.level->uploaded = 0;
    lastRestoreTime = -10000;
    failedRestoring = false;
  }
}

void LevelEditor::WriteLevel() {
  GameManager& game = Game();
  if (!game.levelData || !game.localDB) return;
  // Stores the game's record under the editor's `level_id`, so the two must belong together:
  // WriteIfLevelChanged sets the id before it calls this.
  game.localDB->UpdateLevelData(level_id, WriteLevelText(*game.levelData), 0);
  pendingWrite_ = false;
}

void LevelEditor::FlushPendingWrite() {
  // Works from the editor's own `levelData`, not the game's, because the game may already have
  // moved on to the next level.
  if (!pendingWrite_ || !levelData || level_id == 0 || !GameManager::instance) return;
  // The text of one level must not land in the row of another. When the ids differ nothing is
  // written and the flag stays set.
  if (levelData->level_id != level_id || !Game().localDB) return;
  Game().localDB->UpdateLevelData(level_id, WriteLevelText(*levelData), 0);
  pendingWrite_ = false;
}

void LevelEditor::WriteIfLevelChanged() {
  GameManager& game = Game();
  const int current = game.level ? game.level->id : 0;
  if (current == level_id && !refreshLevelEditor) return;
  // The record of the level being left still holds what its last changes made.
  if (current != level_id) {
    // Must come before `level_id` and `levelData` are replaced below, since the flush reads both.
    FlushPendingWrite();
    levelFeedback.reset();
  }
  // This part also runs for a refresh of the same level, so after such an edit the clone state is
  // unknown again until the server is asked.
  clone_ids.reset();
  cloned_from = 0;
  feedbackRequested_ = false;
  level_id = current;
  levelData = game.levelData;
  if (level_id != 0) WriteLevel();
  refreshLevelEditor = false;
}

void LevelEditor::OnFrame() {
  if (!levelEditorEnabled) return;
  Zoom();
  PinchZoom();
  WriteIfLevelChanged();
  // Zoom and the pending write above run in every mode; selecting and nudging are for the plain
  // edit page.
  if (editorMode != EditorMode::Edit || addBallMode || addObstacleMode || editSandMode) return;
  PickOnBoard();
  CheckArrowKeys();
}

// --- Selection and placement

void LevelEditor::StartDragObstacle(ObstacleScript& obstacle, bool /*isDragging*/) {
  // Setting one selection clears the other two, so at most one of the three is set afterwards.
  selectedObstacle = RecordOf(obstacle);
  selectedBall.reset();
  selectedBasket.reset();
}

// Each failed try calls this again with the same `pos`, a wider scatter and a circle 0.8 times as
// large: a radius of 1 is 0.512 at try 3. Tries 0 to 25 are tested; after that `pos` comes back as
// it was given, unclamped and perhaps occupied.
Vec2 LevelEditor::FindFreePos(int tries, Vec2 pos, float radius) const {
  if (tries > kMostTries) return pos;
  RandomSequence& random = Chance::Get();
  const int a = random.Range(-2, 3);
  const int b = random.Range(-2, 3);
  // Whole units, cut towards 0: the first two tries stay on the spot.
  const int jitterX = (tries * a) / 3;
  const int jitterY = (tries * b) / 3;
  Vec2 candidate{pos.x + static_cast<float>(jitterX), pos.y + static_cast<float>(jitterY)};
  const bool zoomedIn = levelData && levelData->zoomToFit == 6;
  // Keeps the spot within fixed limits, narrower across at zoom 6: an x of 3 becomes 5, or 10 at
  // that zoom.
  candidate.x = std::clamp(candidate.x, zoomedIn ? 10.f : 5.f, zoomedIn ? 30.f : 35.f);
  candidate.y = std::clamp(candidate.y, zoomedIn ? 4.f : 5.f, zoomedIn ? 58.f : 68.f);
  // Cups stand on the layer of the balls that they catch.
  const LayerMask layers = MaskOf(LayerNumber::Ball, LayerNumber::Basket, LayerNumber::BasketBall,
                                  LayerNumber::Obstacle, LayerNumber::Drag);
  if (Physics::Get().OverlapCircle(candidate, radius, layers).empty()) return candidate;
  return FindFreePos(tries + 1, pos, radius * 0.8f);
}

std::shared_ptr<Obstacle> LevelEditor::DuplicateObstacle(const Obstacle& source) {
  auto copy = std::make_shared<Obstacle>(source.Duplicate());
  // The level and the selection share this one record, so edits to the selection are edits to the
  // level. The board is not rebuilt here and no write is marked; that is left to the caller.
  levelData->obstacles.push_back(copy);
  selectedObstacle = copy;
  selectedBall.reset();
  selectedBasket.reset();
  return copy;
}

// --- The window

void LevelEditor::Build() {
  if (!levelEditorEnabled || HideGUIinPlaymode) return;
  // A popup that waits for an answer comes first; the window is back once it has one.
  if (DimShield::AnyShown()) return;
  // Comes first because it sets the scale and offset of this pass.
  PlaceWindow();
  if (editSandMode) DrawSandCells();
  if (editorMode == EditorMode::Edit && !editSandMode) DrawHandles();
  DrawWindow();
}

void LevelEditor::PlaceWindow() {
  const Vec2 screen = Device::Get().screenSize;
  const float aspect = screen.x / screen.y;
  // A screen 1170 pixels wide gives 1170 * 0.82 / 350 = 2.74 pixels to a unit. One of 1536 by 2048
  // has an aspect of 0.75, so its 3.6 shrinks to 2.88. One of 1640 by 2360 gives 3.84 and is
  // capped at 3.
  float scale = screen.x * 0.82f / kNativeWidth;
  if (aspect > kWideAspect) scale *= kWideShrink;
  frame.scale = std::min(scale, kLargestScale);
  frame.offset = {kWindowMargin, screen.x * 0.05f / kNativeWidth};
  // Only the first pass chooses a place; afterwards the corner follows the designer's drags. At an
  // aspect of 0.5 the top is 330 / 0.5 = 660 and the corner 80 lower, at 740.
  if (!std::exchange(windowPlaced_, true)) {
    float top = (aspect < 0.5f ? 370 : 330) / aspect;
    if (aspect > kWideAspect) top *= 1.15f;
    windowCorner_ = {0, top + kNativeHeight};
  }
}

float LevelEditor::widestWindow() const {
  return (Device::Get().screenSize.x - frame.offset.x) / frame.scale - 4;
}

void LevelEditor::DrawWindow() {
  const Vec2 screen = Device::Get().screenSize;
  // Null until the window has been drawn once, hence the fallback height below.
  const ImGuiWindow* existing = ImGui::FindWindowByName(kWindowId);
  // Where the designer drags the window is where it rests. A page too tall for the room below
  // pushes it up only while that page shows.
  if (existing && !isTakingScreenshot && GImGui->MovingWindow == existing) {
    windowCorner_ = {existing->Pos.x, existing->Pos.y + existing->Size.y};
  }
  // The whole window stays on the screen, and above the controls under the board and the banner
  // band, so that neither is hidden.
  const float height = existing ? existing->Size.y : kNativeHeight;
  const float floor = screen.y - EditorViewScript::KeepClearBelow();
  // The first limit keeps the top edge 80 pixels above the screen's bottom, the second keeps the
  // lower edge above the floor. With a screen 2000 high, a scale of 2, a height of 300 and a floor
  // of 1900 they are 1260 and just under 950, so the second holds.
  const float lowest = std::min((screen.y - kLowestTop) / frame.scale + height,
                                (floor - frame.offset.y) / frame.scale);
  windowCorner_.y = std::min(windowCorner_.y, lowest);
  windowCorner_.x = std::clamp(windowCorner_.x, 0.f,
                               std::max(0.f, (screen.x - frame.offset.x) / frame.scale - 60));
  if (isTakingScreenshot) {
    // For a picture the window is still built, but out of sight. The drag test above skips this
    // case, so the corner is not lost.
    ImGui::SetNextWindowPos({-1000, -1000}, ImGuiCond_Always);
  } else {
    // The pivot {0, 1} makes this the lower left corner. The maximum keeps the top edge on the
    // screen: a window 500 tall with its corner at 400 is placed at 500, while `windowCorner_`
    // stays 400 for the next shorter page.
    ImGui::SetNextWindowPos({windowCorner_.x, std::max(height, windowCorner_.y)}, ImGuiCond_Always,
                            {0, 1});
  }
  // The outer maximum keeps the upper limit from falling below the lower one on a narrow screen.
  ImGui::SetNextWindowSizeConstraints({kNativeWidth, kNativeHeight},
                                      {std::max(kNativeWidth, widestWindow()), 1e6f});
  const std::string title = fmt::format("Level ID: {}{}", level_id, kWindowId);
  ImGui::Begin(title.c_str(), nullptr,
               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoSavedSettings);
  SetupEditor();
  // ImGui needs an End for each Begin. SetupEditor returns early in many places, so the call
  // stands here.
  ImGui::End();
}

bool LevelEditor::CanClone() const {
  const GameManager& game = Game();
  if (!game.level) return false;
  const auto state = game.level->state;
  if (state != LocalDB::LevelState::InReview && state != LocalDB::LevelState::Live) return false;
  // A `user_id` that is not a number counts as 0 in the comparison with the creator.
  return game.localDB->isAdmin ||
         ParseInt(game.localDB->user_id).value_or(0) == game.level->creator;
}

void LevelEditor::SetupEditor() {
  // Taken anew in each pass, because the game may have replaced its record since the last one.
  levelData = Game().levelData;
  if (!levelData) return imgui::Label("No level is open.");
  if (addBallMode || addObstacleMode || addArchivedObstacleMode) {
    if (addBallMode && levelData->levelType == LevelType::basketball) {
      SetupCupPalette();
    } else if (addBallMode) {
      SetupBallPalette();
    } else {
      SetupObstaclePalette(!addObstacleMode);
    }
    if (!imgui::Button("Done")) return;
    addBallMode = false;
    addObstacleMode = false;
    addArchivedObstacleMode = false;
    // The page under the palette is drawn in the same pass, so the window never shows empty.
  }
  // The order of these tests decides which page shows when several flags are set.
  if (editSandMode) return SetupSandPage();
  const bool canClone = CanClone();
  if (miscMode) return SetupMiscMenu(canClone);
  if (clearPopupMode) return SetupClearPopup();
  if (physicsSettingsMode) return SetupPhysicsSettings();
  SetupModeToolbar();
}

void LevelEditor::SetupModeToolbar() {
  GameManager& game = Game();
  bool modeChanged = false;
  if (!game.solutions().isRecordingSolution) {
    static constexpr std::array<std::string_view, 3> kModes{"Play", "Edit", "Publish"};
    // The enum's first three values match the buttons' order. A notice mode gives -1, so no button
    // is lit and "Edit" can be pressed from it.
    const int selected = editorMode <= EditorMode::Publish ? static_cast<int>(editorMode) : -1;
    const int pressed = imgui::Toolbar(kModes, selected, 100);
    if (pressed >= 0 && pressed != static_cast<int>(editorMode)) {
      const auto chosen = static_cast<EditorMode>(pressed);
      modeChanged = true;
      if (chosen == EditorMode::Play) {
        Log("newmode Play hideGUI");
        // Build reads this from the next pass on. The current pass still runs to its end, so
        // SetupModePage can rebuild the board for play.
        HideGUIinPlaymode = true;
        ClearSelection();
      }
      if (editorMode == EditorMode::Edit) EditModeEnded(game);
      if (chosen == EditorMode::Edit) {
        // The mode is not set to Edit here: the call decides between Edit and one of the notices.
        PrepareForEditModeAndCheckRestrictions(false, true);
      } else {
        const auto state = game.level ? game.level->state : LocalDB::LevelState::New;
        const bool rated =
            state == LocalDB::LevelState::InReview || state == LocalDB::LevelState::Live;
        if (chosen == EditorMode::Publish && rated) FetchLevelFeedback();
        editorMode = chosen;
      }
    }
  }
  SetupModePage(modeChanged);
}

void LevelEditor::SetupModePage(bool modeChanged) {
  switch (editorMode) {
    case EditorMode::Play:
      if (Game().level && Game().level->state != LocalDB::LevelState::New) {
        imgui::Space(23);
        SetupFeedbackButton();
      } else {
        imgui::Space(4);
      }
      // Only in the pass in which the mode changed; otherwise the level would restart every frame.
      if (modeChanged) UpdateScene(false, false);
      break;
    case EditorMode::Edit:
      SetupEditMode();
      break;
    case EditorMode::Publish:
      SetupPublishMenu();
      break;
    default:
      SetupNotice();
      break;
  }
}

void LevelEditor::SetupNotice() {
  const GameManager& game = Game();
  const bool admin = game.localDB->isAdmin;
  const bool mine =
      game.level && ParseInt(game.localDB->user_id).value_or(0) == game.level->creator;
  std::string text;
  std::string_view button = "Edit anyway";
  switch (editorMode) {
    case EditorMode::InReview:
      text = admin && !mine ? "This is not your level – edit anyway?"
                            : "Your level is in review, if you edit now you will need to "
                              "publish it again.";
      break;
    case EditorMode::NotAllowed:
      if (admin) {
        text = mine ? "This level is LIVE – edit anyway?" : "This is not your level – edit anyway?";
      } else {
        text = notAllowedReason;
        // An empty label leaves out the button below, so a designer who is no administrator cannot
        // reopen the level from this notice.
        button = {};
      }
      break;
    case EditorMode::Ready:
      text =
          "Your level is ready to publish, if you edit now you will need to make a new "
          "solution.";
      break;
    default:
      text = "Your level has been removed.";
      button = "Makeover";
      break;
  }
  imgui::WrappedLabel(text, 300);
  if (!button.empty() && imgui::Button(button)) {
    if (editorMode != EditorMode::Ready) levelFeedback.reset();
    // Leaves at once, since the rest of the page was chosen for the state that this call changes.
    return ReopenForEditing();
  }
  if (editorMode == EditorMode::Deleted) {
    // Asked once: a pass comes every frame.
    if (!levelFeedback && !feedbackRequested_) FetchLevelFeedback();
    return ShowFeedbackStats();
  }
  SetupCloneButtons(CanClone());
}

}  // namespace scoopwell
