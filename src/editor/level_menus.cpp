// LevelEditor: the pages that act on the whole level: misc, clear and physics.

#include <cmath>

#include "core/camera/camera_script.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/level_data.h"
#include "data/account/account.h"
#include "data/local_db.h"
#include "editor/level_editor.h"
#include "editor/level_shapes.h"
#include "editor/rating/level_rating_request.h"
#include "editor/view/editor_view_script.h"
#include "platform/ui/immediate/widgets.h"
#include "screens/popups/popup_view.h"

namespace scoopwell {
namespace {

// The board is this wide, so x mirrors to `kBoardWidth` - x.
constexpr float kBoardWidth = 40;
// The editor's toggle switches `zoomToFit` between these two values. Any value other than 6 shows
// the toggle as off.
constexpr float kZoomedIn = 6;
constexpr float kZoomedOut = 8;

// Counts whole steps and scales back up: 0.43 in steps of 0.05 is 8.6 steps, so 9, so 0.45. `step`
// must not be zero.
float RoundTo(float value, float step) { return step * std::nearbyint(value / step); }

// Each case is its own inverse, so a second mirroring restores the rotation: 30 becomes 150, and
// 150 becomes 30 again. The result is not wrapped into a range: 200 becomes -20.
float MirroredRotation(const Obstacle& o) {
  switch (o.type) {
    case ObstacleType::Turbine:
      return -o.rotation;
    // An arc's `length` is its angle: it turns about its own end.
    case ObstacleType::ArcWall:
      // The end that was last becomes the first. An arc at 30 with length 90 spans 30 to 120;
      // mirrored it spans 60 to 150, so it starts at 180 - 90 - 30 = 60.
      return 180 - o.length - o.rotation;
    default:
      return 180 - o.rotation;
  }
}

// `soilItems` must hold at least this many rows of `soilColumns` cells, because the loops below
// index it without a check.
int RowCount(const LevelData& level) { return GameGlobals::soilRows + level.extraRows; }

}  // namespace

// Works in place on the model alone; the caller has to run `UpdateScene` afterwards for the change
// to show.
void MirrorLevel(LevelData& level) {
  for (auto& o : level.obstacles) {
    o->pos.x = kBoardWidth - o->pos.x;
    o->rotation = MirroredRotation(*o);
  }
  for (auto& item : level.ballItems) {
    item->startPos.x = kBoardWidth - item->startPos.x;
    item->basketPos.x = kBoardWidth - item->basketPos.x;
  }
  constexpr int columns = GameGlobals::soilColumns;
  auto& soil = level.soilItems;
  for (int row = 0; row < RowCount(level); ++row) {
    // Cells lie row after row, so a cell's index is its column plus `row * columns`. Only the left
    // half is walked, as each step swaps a pair; going the full width would swap every pair back.
    for (int c = 0; c < columns / 2; ++c) {
      const int left = c + row * columns;
      const int right = columns - 1 - c + row * columns;
      const bool held = soil[left];
      soil[left] = soil[right];
      soil[right] = held;
    }
  }
}

// By whole sand rows: the row that is left empty keeps its old cells.
void MoveLevelRows(LevelData& level, int rows) {
  // One row step shifts things by `zoomToFit` units: at zoom 8, a step of -1 lowers obstacles,
  // balls and baskets by 8.
  const float by = level.zoomToFit * static_cast<float>(rows);
  for (auto& o : level.obstacles) o->pos.y += by;
  for (auto& item : level.ballItems) {
    item->startPos.y += by;
    item->basketPos.y += by;
  }
  constexpr int columns = GameGlobals::soilColumns;
  auto& soil = level.soilItems;
  const int count = RowCount(level);
  const auto copyRow = [&](int to, int from) {
    for (int c = 0; c < columns; ++c) soil[c + to * columns] = soil[c + from * columns];
  };
  if (rows > 0) {
    // Moving up starts at the top row, so each row is read before it is overwritten. Starting at
    // the bottom would spread row 0 over the whole board.
    for (int row = count - 1; row >= 1; --row) copyRow(row, row - 1);
  } else {
    // Moving down needs the opposite order, from the bottom, for the same reason.
    for (int row = 0; row <= count - 2; ++row) copyRow(row, row + 1);
  }
}

// Runs anew for each drawn pass, and a button returns true in the pass where it is tapped. Most
// actions return at once, so the rest of the page is not built from a level or mode that has just
// changed.
void LevelEditor::SetupMiscMenu(bool canClone) {
  const bool admin = GameManager::instance->localDB->isAdmin;
  SetupCloneButtons(canClone);
  // `admin` is tested first, so for other users the button is not even drawn.
  if (admin && imgui::Button("Flip Horizontal")) {
    MirrorLevel(*levelData);
    return UpdateScene(true, false);
  }
  // Without the flip button there is nothing to stand beside, and "Clear" begins the line itself.
  if (admin) imgui::SameLine();
  if (imgui::Button("Clear")) {
    // Leaving the page drops the guide's note, or it would still stand there on the next visit.
    guideNote_.clear();
    miscMode = false;
    clearPopupMode = true;
    return;
  }
  if (imgui::Button("Move Up")) {
    MoveLevelRows(*levelData, 1);
    return UpdateScene(true, false);
  }
  imgui::SameLine();
  if (imgui::Button("Move Down")) {
    MoveLevelRows(*levelData, -1);
    return UpdateScene(true, false);
  }
  imgui::SameLine();
  if (imgui::Button("PDF Guide")) return OpenGuide();
  if (!guideNote_.empty()) imgui::WrappedLabel(guideNote_, 330);
  if (admin) {
    if (imgui::Button("Physics")) {
      guideNote_.clear();
      miscMode = false;
      WriteLevel();
      UpdateScene(false, false);
      physicsSettingsMode = true;
      return SetupEditor();
    }
    imgui::SameLine();
    if (imgui::Toggle("Hide Frame", levelData->hideFrame)) return UpdateScene(false, false);
    imgui::SameLine();
    if (imgui::Toggle("Banner Ad", levelData->bannerAd)) {
      WriteLevel();
      if (EditorViewScript::instance) EditorViewScript::instance->UpdateGUI(levelData->bannerAd);
      return UpdateScene(true, false);
    }
    constexpr int types = 5;
    int type = static_cast<int>(levelData->levelType);
    int step = 0;
    // One step back is written as four forward, because `%` keeps the sign in C++: from type 0, (0
    // + 4) % 5 gives 4, whereas (0 - 1) % 5 would give -1. The text after "##" is part of the
    // button's id and is not shown.
    if (imgui::Button("<##leveltype")) step = types - 1;
    imgui::SameLine(3);
    imgui::Label("Level: " + NameOf(levelData->levelType), 70);
    imgui::SameLine(3);
    if (imgui::Button(">##leveltype")) step = 1;
    if (step != 0) {
      levelData->levelType = static_cast<LevelType>((type + step) % types);
      WriteLevel();
      return UpdateScene(true, false);
    }
    if (levelData->levelType == LevelType::basketball) {
      imgui::Label(fmt::format("To beat: {}", levelData->scoreToBeat), 100);
      imgui::SameLine();
      float score = static_cast<float>(levelData->scoreToBeat);
      const bool moved = imgui::Slider("To beat", score, 10, 30, 130);
      // The slider works on a float and the fraction is cut off, so 17.9 is stored as 17.
      levelData->scoreToBeat = static_cast<int>(score);
      if (moved) return UpdateScene(true, false);
    }
  }
  bool zoomedIn = levelData->zoomToFit == kZoomedIn;
  if (imgui::Toggle("Zoom in", zoomedIn)) {
    levelData->zoomToFit = zoomedIn ? kZoomedIn : kZoomedOut;
    // The toggle has already flipped `zoomedIn`, so the old zoom is the opposite constant:
    // switching it on rescales from 8 to 6.
    levelData->Rescale(zoomedIn ? kZoomedOut : kZoomedIn, levelData->zoomToFit);
    CameraScript::instance->UpdateCameraAspect(levelData->zoomToFit, false);
    return UpdateScene(false, false);
  }
  if (imgui::PrimaryButton("Done##misc")) {
    guideNote_.clear();
    miscMode = false;
    WriteLevel();
    UpdateScene(false, false);
    SetupEditor();
  }
}

// The browser says whether the page could be loaded; an address that is not a web page's, or none,
// is said here instead.
void LevelEditor::OpenGuide() {
  const std::string& url = GameGlobals::levelEditorGuideUrl;
  if (url.empty()) {
    guideNote_ = "The guide has no address: set web_url in the settings.";
  } else if (!OpenWebLink(url)) {
    guideNote_ = "The guide's address is not a web page: " + url;
  } else {
    guideNote_ = "The guide opens in your browser.";
  }
}

void LevelEditor::SetupClearPopup() {
  imgui::Space(15);
  imgui::Label("Are you sure you want to clear your level?", 370);
  imgui::Space(5);
  if (imgui::Button("Yes", 80)) {
    // The popup's mode goes off before the level is replaced, so `SetupEditor` already finds it
    // closed. "No" leads back to the misc page instead.
    clearPopupMode = false;
    ClearConfirmed();
    return SetupEditor();
  }
  imgui::SameLine();
  if (imgui::Button("No", 80)) {
    clearPopupMode = false;
    miscMode = true;
  }
}

void LevelEditor::ClearConfirmed() {
  GameManager& game = *GameManager::instance;
  // The new level takes over the zoom of the one it replaces, or 8 when there is none.
  const float zoom = game.levelData ? game.levelData->zoomToFit : kZoomedOut;
  auto cleared = std::make_shared<LevelData>();
  cleared->zoomToFit = zoom;
  cleared->creator = game.localDB->account().username;
  cleared->level_id = level_id;
  // The game and the editor must share this one object; if only one pointer changed, edits would
  // go to a level that the game does not hold.
  game.levelData = cleared;
  levelData = cleared;
  ClearSelection();
  miscMode = false;
  refreshLevelEditor = true;
  UpdateScene(true, false);
}

// Asks the same question through the shared popup view, and does nothing where that view does not
// exist. Only the "Yes!" button is bound to the clearing.
void LevelEditor::ClearPopup() {
  if (!PopupView::instance) return;
  PopupView::instance->Setup("Are you sure you want to clear your level?", "", "Yes!", "Cancel",
                             Bind(this, &LevelEditor::ClearConfirmed));
}

void LevelEditor::SetupPhysicsSettings() {
  PhysicsSettings& physics = levelData->physicsSettings;
  struct Row {
    std::string_view label;
    // A reference into the level's own settings, so the slider changes the level directly.
    float& value;
    float min;
    float max;
  };
  Row rows[] = {{"Peg bounciness: ", physics.pegBounciess, 0.2f, 0.8f},
                {"Board bounciness: ", physics.boardBounciess, 0.1f, 0.8f},
                {"Board friction: ", physics.boardFriction, 0, 1},
                {"Wall bounciness: ", physics.wallBounciness, 0, 0.8f}};
  for (Row& row : rows) {
    imgui::Label(fmt::format("{}{:.2f}", row.label, row.value), 170);
    imgui::SameLine();
    if (imgui::Slider(row.label, row.value, row.min, row.max, 130)) {
      // The limits in the table are themselves multiples of 0.05, so snapping does not carry a
      // value past them.
      row.value = RoundTo(row.value, 0.05f);
      UpdateScene(true, false);
    }
  }
  if (imgui::Button("Reset")) physics = PhysicsSettings();
  imgui::SameLine();
  if (imgui::PrimaryButton("Done##physics")) {
    physicsSettingsMode = false;
    WriteLevel();
    UpdateScene(false, false);
    SetupEditor();
  }
}

}  // namespace scoopwell
