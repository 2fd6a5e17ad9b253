#include "core/sand/sand_digger.h"

#include <algorithm>
#include <utility>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "core/sand/dig_effects.h"
#include "core/sand/sand_terrain.h"
#include "core/solution/solution_control.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "play/common/play_object.h"
#include "rewards/scratch/scratch_game_view.h"
#include "screens/game/game_view.h"
#include "screens/game/level_plate_script.h"
#include "screens/game/skip_button.h"
#include "screens/game/undo_button_script.h"

namespace scoopwell {
namespace {

// A longer pause between two strokes counts as `kIdleTimeCounted` seconds of play.
constexpr float kLongestThought = 15;
constexpr float kIdleTimeCounted = 5;
// The diggable area, in soil cells.
constexpr float kHalfWidth = GameGlobals::soilColumns / 2.f;
constexpr float kHeight = GameGlobals::soilRows + 1;
// In square units. Less than this is the rounding of an edge that was cut again.
constexpr float kNoticeableArea = 0.01f;
// How near a finger must be to a hint's stroke, and how much of it one frame may dig.
constexpr float kTracingReach = 3;
constexpr int kAnimatedSegments = 2;
constexpr float kPlateFadeSeconds = 0.2f;

GameManager& Game() { return *GameManager::instance; }

Vec2 ToBoard(Vec2 screenPos) {
  const Camera& camera = *Camera::main();
  return XY(camera.ScreenToWorld({screenPos, -camera.node().position().z}));
}

// Of fingers that lift in the same frame, the last one listed.
bool IsLastToLift(const Touch& touch) {
  const std::vector<Touch>& touches = Input::Get().touches();
  return touches.size() <= 1 || (std::ranges::all_of(touches, &Touch::lifted) &&
                                 touches.back().fingerId == touch.fingerId);
}

void CountPlayTime() {
  float seconds = Time::Get().now() - Game().lastActiveTime;
  if (seconds > kLongestThought) {
    Log("too long idle, cap time");
    seconds = kIdleTimeCounted;
  }
  Game().localDB->AddTimeSpent(PlayerData::level_id(), seconds);
  Game().lastActiveTime = Time::Get().now();
}

bool CanSaveOrRestore() { return !Game().physicsPaused && !Game().solutions().autoPlayIsRunning; }

void Tell(std::initializer_list<Node*> containers, void (PlayObject::*message)()) {
  for (const Node* container : containers) container->Broadcast(message);
}

}  // namespace

void SandDigger::HandleTouch(const Touch& touch) {
  // The first finger decides afresh: a control that pauses the game never reports its release here.
  if (touch.phase == TouchPhase::Began) {
    blocked = Ui::Get().OwnsFinger(touch.fingerId) || (blocked && GetTouchCount() > 1);
  }
  SolutionControl& solutions = Game().solutions();
  const bool inSolution = solutions.isRecordingSolution || solutions.isPlayingSolution;
  if (!Game().levelData || (Game().physicsPaused && !inSolution)) return;

  if (touch.lifted()) return EndStroke(touch);
  if (blocked || touch.phase == TouchPhase::Stationary) return;

  const Vec2 position =
      solutions.isRecordingSolution ? LimitPosInsideDiggableArea(touch.position) : touch.position;
  const Vec2 to = ToBoard(position);
  const bool began = touch.phase == TouchPhase::Began;
  if (began) BeginStroke(inSolution);

  solutions.RecordDragPos(to);
  if (solutions.isPlayingSolution && solutions.dragList()) {
    TraceHint(to);
  } else {
    Dig(began ? to : ToBoard(position - touch.delta), to);
  }
}

Vec2 SandDigger::LimitPosInsideDiggableArea(Vec2 screenPos) {
  const float zoom = Game().levelData->zoomToFit;
  const Vec2 min(kBoardCenterX - kHalfWidth * zoom, 0);
  const Vec2 max(kBoardCenterX + kHalfWidth * zoom, kHeight * zoom);
  return XY(Camera::main()->WorldToScreen({glm::max(glm::min(ToBoard(screenPos), max), min), 0}));
}

void SandDigger::SaveStateForUndo() {
  if (!CanSaveOrRestore()) return;
  if (std::exchange(didRemoveSand_, false)) {
    savedSand.push_back(Game().sand().TakeSnapshot());
    Tell({Game().ballsParent, Game().basketsParent, Game().obstaclesParent},
         &PlayObject::SaveStateForUndo);
  }
  GameView::instance->undoButton->Setup();
}

void SandDigger::RestoreStateForUndo() {
  // The sand before the first stroke isn't kept: it is the level's own.
  if (savedSand.size() < 2) return Game().RestartLevel();
  if (!CanSaveOrRestore()) return;

  QBAnalyticsManager::LogCustomEvent("Undo");
  Tell({Game().obstaclesParent, Game().ballsParent, Game().basketsParent},
       &PlayObject::RestoreStateForUndo);
  savedSand.pop_back();
  for (const SavedPoly& cell : savedSand.back()) Game().sand().RestorePoly(cell);
  PlayerData::SetUndos(PlayerData::undos() - 1);
  GameView::instance->undoButton->Setup();
}

void SandDigger::BeginStroke(bool inSolution) {
  // A solution's strokes are dug while everything stands still.
  if (inSolution && GetTouchCount() == 1) Game().PausePhysics();
  Game().EndOnboardingTutorial();
  GameView::instance->levelPlate->Hide(kPlateFadeSeconds);
  GameView::instance->skipButton->Shrink();
}

void SandDigger::Dig(Vec2 from, Vec2 to) {
  lastMousePos = to;
  const bool scratching = Game().levelData->levelType == LevelType::scratchGame;
  const float radius = scratching ? GameGlobals::scratchRadius : GameGlobals::cutRadius;
  SandTerrain& sand = Game().sand();
  // A cut can take sand without being worth a crumb, and that stroke must be undone like any other.
  const float areaBefore = sand.TotalArea();
  if (!sand.CutRoundedLine(from, to, radius, DigEffects::Affordable()) &&
      sand.TotalArea() >= areaBefore - kNoticeableArea) {
    return;
  }
  didRemoveSand_ = true;
  if (scratching && ScratchGameView::instance) ScratchGameView::instance->Scratch();
}

// The hint's own stroke is dug, for as far as the finger stays near it.
void SandDigger::TraceHint(Vec2 finger) {
  SolutionControl& solutions = Game().solutions();
  const std::vector<DragPos>& stroke = *solutions.dragList();
  const int count = static_cast<int>(stroke.size());
  int& index = solutions.solutionDragIndex;
  const auto pointAt = [&](int i) { return stroke[std::min(i, count - 1)].ToVector2(); };

  for (const int first = index; index < count; ++index) {
    const Vec2 from = pointAt(index), to = pointAt(index + 1);
    const float stray = std::max(glm::distance(from, pointAt(first)), glm::distance(to, finger));
    if (stray >= kTracingReach) return;
    const bool animated = DigEffects::Affordable() && index - first < kAnimatedSegments;
    Game().sand().CutRoundedLine(from, to, GameGlobals::cutRadius, animated);
  }
}

void SandDigger::EndStroke(const Touch& touch) {
  blocked = false;
  CountPlayTime();
  if (!IsLastToLift(touch)) return;
  if (QBTune::gameGlobalsRemoteTune.undoRV) SaveStateForUndo();
  Game().solutions().EndStroke();
}

}  // namespace scoopwell
