// The level editor: one draggable window over the board that plays, edits and publishes the level
// that the game manager holds. It edits `GameManager::levelData` in place, rebuilds the board from
// it, and writes its text into the level's row. It exists in every game scene, switched off until
// a designer opens a level, so play objects may read it at any time.
//
// The window is laid out in window units: 350 of them are about four fifths of the screen's width.
// Its pages are spread over the files of editor/: palettes.cpp, inspector.cpp, level_menus.cpp and
// publishing.cpp.
#pragma once

namespace scoopwell {
class WWWFormWithChecksum;
}

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/obstacle.h"
#include "data/db/rows.h"
#include "editor/handle_geometry.h"
#include "platform/base/named_enum.h"
#include "platform/scene/node.h"
#include "platform/ui/immediate/immediate_gui.h"

namespace scoopwell {

struct BallItem;
struct LevelData;
class ObstacleScript;
class Reply;
class WWWForm;

// The first three are chosen by the designer; the rest are notices that stand in for `Edit`.
SCOOPWELL_NAMED_ENUM(EditorMode, Play, Edit, Publish, InReview, NotAllowed, Ready, Deleted);
// Stored by number.
SCOOPWELL_NAMED_ENUM(Difficulty, Undefined, Easy, Medium, Hard);

class LevelEditor : public ImmediateGui {
 public:
  using EditorMode = scoopwell::EditorMode;
  using Difficulty = scoopwell::Difficulty;

  static inline Ref<LevelEditor> instance;

  // Both are false in a scene that has no editor.
  static bool IsOn() { return instance && instance->levelEditorEnabled; }
  static bool IsEditing() { return instance && instance->editorMode == EditorMode::Edit; }

  // --- Switching it on and off
  void Show();
  // Back to the designer menu. Whatever waited for a write is written first.
  void LeaveEditor();
  // The game's restart button brings a hidden window back.
  void RestartButtonTapped();
  void CleanUpLevelHandles() { handles->DestroyChildren(); }

  // --- Changes. The board is rebuilt from the record; `levelChanged` marks the level as changed
  // since the server last saw it, and `writeNextFrame` writes its text in the next frame.
  void UpdateScene(bool levelChanged, bool writeNextFrame);
  // Writes the level's text now.
  void WriteLevel();
  // Writes what is waiting for the next write, if anything is.
  void FlushPendingWrite();

  // --- Selection and placement
  void StartDragObstacle(ObstacleScript& obstacle, bool isDragging);
  // A spot near `pos` where a circle of that radius touches nothing. Callers pass `tries` 0.
  Vec2 FindFreePos(int tries, Vec2 pos, float radius) const;
  std::shared_ptr<Obstacle> DuplicateObstacle(const Obstacle& source);
  // A copy of the record with its own object on the board, selected, which a drag then moves.
  ObstacleScript* DuplicateForDrag(const Obstacle& source);
  // Makes the record one of that kind, in the kind's newest format.
  static void SetObstacleType(Obstacle& obstacle, ObstacleType type);
  // Rows of a label and a slider for one size of the selected obstacle, kept in steps of
  // `accuracy` (whole units, or 5 degrees, while the left Shift key is held). The board is rebuilt
  // as a slider moves; for the width, once the slider is let go.
  void SelectLength(float min, float max, float accuracy);
  void SelectHeight(float min, float max, float accuracy);
  // A rotation beyond the range is first brought back by one span of it.
  void SelectRotation(float min, float max, float accuracy);
  void SelectRadius(float min, float max, float accuracy);
  void SelectBallRadius(float min, float max, float accuracy);
  void ClearSelection();
  // While editing: a press on the board selects what is under it, and a drag moves it.
  void PickOnBoard();
  // The arrows nudge the selection, or its chosen outline point, by 1, or by 0.05 with Shift held.
  void CheckArrowKeys();
  // Whether anything but `object` lies within `radius` of `position`.
  static bool CheckCircularIntersect(const Node& object, Vec2 position, float radius);

  // --- Sand (sand_page.cpp)
  void SetupSandMode();
  // The selected obstacle's outline: a point after the chosen one, one between every two, or the
  // chosen one less.
  void AddPolygonPoint();
  void DoublePolygonPoints();
  void SubtractPolygonPoint();
  // Moves the chosen outline point by that much on the board.
  void StepPolygonPoint(Vec2 step);
  void ExitSandMode();
  // A tap on a cell's toggle; nothing unless the sand page is open.
  void SandGridTapped(int column, int row, bool on);

  // --- The whole level (level_menus.cpp)
  // An empty level in place of the open one: same id and zoom, the designer as its creator, every
  // sand cell on. It is stored in the next frame.
  void ClearConfirmed();
  // Asks first, in the shared popup.
  void ClearPopup();

  // --- The camera (editor_camera.cpp): every frame while the editor is on.
  void Zoom();
  void PinchZoom();

  // --- Publishing (publishing.cpp)
  // Chooses the mode in which the open level may be worked on.
  void PrepareForEditModeAndCheckRestrictions(bool fallback, bool alsoUpdateScene);
  // Sends the level unfinished, keeping its state; and submits it with its solution and picture.
  void SaveLevel();
  // Takes the copy that the server holds, when it has one with a ball and an obstacle.
  void RestoreLevel(int level_id);
  void Submit();
  // Called by the game manager when a recording ends with the level won.
  void FinishRecording();
  // From a notice: the level becomes `New` again, and the server hears of it.
  void ReopenForEditing();
  // Tells the server the level's new state; an administrator's "Set Live".
  void ChangeLevelState(int level_id, rows::LevelState newState);
  // The clone state of the open level: none until the server has been asked.
  void SetupCloneButtons(bool canClone);
  void DidGetClones(const Reply& reply);
  void DidCloneLevel() { clone_ids.reset(); }
  std::optional<std::vector<int>> clone_ids;
  int cloned_from = 0;
  // Asks the server how players rated the level.
  void FetchLevelFeedback();

  void OnCreate() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void OnDestroy() override;

  // --- State
  bool levelEditorEnabled = false;
  EditorMode editorMode = EditorMode::Play;
  std::shared_ptr<Obstacle> selectedObstacle;
  std::shared_ptr<BallItem> selectedBall;
  std::shared_ptr<BallItem> selectedBasket;
  // The record being edited: the game manager's, taken at the start of every pass.
  std::shared_ptr<LevelData> levelData;
  // The level whose text was last written.
  int level_id = 0;
  bool refreshLevelEditor = false;
  // The window disappears after "Play" until the level is restarted.
  bool HideGUIinPlaymode = false;
  bool snapToGrid = true;
  std::string notAllowedReason;
  // Page flags: the first one that is set shows.
  bool addObstacleMode = false;
  bool addArchivedObstacleMode = false;
  bool addBallMode = false;
  bool editSandMode = false;
  bool miscMode = false;
  bool physicsSettingsMode = false;
  bool clearPopupMode = false;
  bool isUploading = false;
  bool isRestoring = false;
  bool failedRestoring = false;
  bool isTakingScreenshot = false;
  float lastRestoreTime = -1000;
  // How players rated the open level, once the server has said: the average and the count.
  std::optional<std::pair<float, int>> levelFeedback;
  // Why the last upload failed; empty when it did not.
  std::string uploadProblem;
  // Wheel zoom, in board units a second for each notch.
  float zoomSpeed = 450.1f;
  // Where the camera stood when the editor started: as far out as a zoom goes.
  Vec3 srcCamPos{0, 0, 0};
  // From 0 there to 1 at the closest.
  float camZoom = 0;
  // Holds every editing handle.
  Ref<Node> handles;

 protected:
  void Build() override;

 private:
  // Window units and where the window starts.
  static constexpr float kNativeWidth = 350;
  static constexpr float kNativeHeight = 80;

  // As wide as the screen leaves room for, in window units.
  float widestWindow() const;
  void UpdateCamZoom();
  void PlaceWindow();
  void DrawWindow();
  void SetupEditor();
  bool CanClone() const;
  void SetupModeToolbar();
  void SetupModePage(bool modeChanged);
  void SetupNotice();
  void WriteIfLevelChanged();

  // handles.cpp
  // The handle that an object of the board carries while it is edited: where its knob is, and
  // the area around its middle, on its own axes, that a press picks it by.
  struct BoardHandle {
    Node* node = nullptr;
    std::string name;
    Vec2 knob{0, 0};
    Vec2 middle{0, 0};
    float rotation = 0;
    HandleArea area{0, 0, 0, 0};
  };
  // One for every obstacle, ball and cup that the board has made.
  std::vector<BoardHandle> BoardHandles() const;
  // The object whose handle is under that point of the board, the nearest one where several are;
  // or whose knob alone is.
  Node* HandleUnder(Vec2 board, bool knobOnly) const;
  void DrawBoardHandles(const std::vector<BoardHandle>& handles);
  void NoteBoardHandles(const std::vector<BoardHandle>& handles);
  void DrawWaterCentres();
  void DrawHandles();
  void DrawOutlines();
  void DrawSelectionMarker();
  void DrawObstacleKnobs();
  void DrawBallKnob(BallItem& ball);
  void DrawMarkers();
  bool DragHandle(Knob role, int point, Vec2 at, Vec2 centre, const std::string& name);
  Vec2 PointerOnBoard() const;
  Vec2 BoardToUnits(Vec2 board) const;
  Vec2 UnitsToBoard(Vec2 units) const;
  void SetupSandPage();
  void DrawSandCells();
  // palettes.cpp
  void SetupBallPalette();
  void SetupCupPalette();
  // Puts a new ball on the board, selects it and stores the level.
  void AddBall(std::shared_ptr<BallItem> item);
  void SetupObstaclePalette(bool archived);
  void AddObstacle(Obstacle obstacle, float radius);
  // inspector.cpp
  void SetupEditMode();
  void SetupBallInspector();
  void SetupCupInspector();
  void SetupObstacleInspector();
  void SetupKindControls(Obstacle& obstacle);
  void SetupPolygonControls(Obstacle& obstacle);
  enum class SliderField { Length, Height, Rotation, Radius, BallRadius };
  void SelectSize(SliderField field, float min, float max, float accuracy);
  // level_menus.cpp
  void SetupMiscMenu(bool canClone);
  void OpenGuide();
  void SetupClearPopup();
  void SetupPhysicsSettings();
  // publishing.cpp
  void SetupPublishMenu();
  void SetupRecordSolutionDetails();
  void SetupReadyToPublish();
  void SetupSubmitRow(std::string_view prompt);
  void SetupFeedbackButton();
  Routine UploadScreenshot();
  void DidUploadScreenshot();
  void SetupSaveAndRestore();
  void RestoreLevelSucceeded(const Reply& reply, const WWWFormWithChecksum& form);
  Routine UploadLevel();
  void PostUpload(WWWForm form);
  void DidUploadLevel(const Reply& reply, const WWWForm& form);
  void DidChangeLevelState(const Reply& reply, const WWWFormWithChecksum& form);
  void DidFetchLevelFeedback(const Reply& reply, const WWWFormWithChecksum& form);
  void ShowFeedbackStats();

  // Where a dragged position lands: the grid's step, Shift's, or hundredths.
  Vec2 SnapDrag(Vec2 point) const;
  void GrabOnBoard(Vec2 board);
  void MoveDragged(Vec2 board);

  struct Drag {
    std::shared_ptr<BallItem> ball;
    std::shared_ptr<BallItem> cup;
    std::shared_ptr<Obstacle> obstacle;
    Ref<Node> node;
    // Where the handle stood, and where the drag puts it now.
    Vec2 from{0, 0};
    Vec2 target{0, 0};
    Vec2 grabbedAt{0, 0};
    // Where the object's node stood when it was grabbed, and where the drag has put it on the
    // board (it is drawn lifted in front of the sand while it moves).
    Vec3 start{0, 0, 0};
    Vec2 placed{0, 0};
    float seconds = 0;
    bool active = false;
    bool moving = false;
    // With Control held a polygon stays and only its origin moves.
    bool pivot = false;
    // The obstacle is a copy made by this drag.
    bool copied = false;
    // It lies over another object.
    bool warning = false;
  };
  Drag drag_;
  KnobGrab knobGrab_;
  // The outline point last dragged, or -1. One for every obstacle: the next polygon selected
  // takes it up, cut to its number of points.
  int selectedPoint_ = -1;
  // Where the knobs are on the screen, in pixels: a press there is theirs, not the board's.
  std::vector<Rect> knobRects_;
  // The window's lower left corner, in window units: it grows and shrinks upwards from there.
  Vec2 windowCorner_{0, 0};
  bool windowPlaced_ = false;
  bool cameraTaken_ = false;
  bool feedbackRequested_ = false;
  // Something changed that only the next write stores.
  bool pendingWrite_ = false;
  // What became of the last press of the guide button, while the misc menu stays open.
  std::string guideNote_;
};

}  // namespace scoopwell
