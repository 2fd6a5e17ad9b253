// LevelEditor: the knobs around the selected object that turn, resize and reshape it. Each kind
// shows the knobs of its handle type (handle_geometry.h); a polygon kind shows one knob for every
// point of its outline. Outline kinds also show dots around what they cut or sweep. A drag changes
// the record and rebuilds the board as the knob moves; the release stores the level.

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/model/ball_item.h"
#include "core/model/obstacle.h"
#include "editor/edit_mode_bridge.h"
#include "editor/handle_geometry.h"
#include "editor/level_editor.h"
#include "editor/obstacle_kinds.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "play/ball/ball_script.h"
#include "play/cups/basket_script.h"
#include "play/elements/water/water_box_script.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

// Presses off the knobs reach the board.
constexpr char kHandlesWindow[] = "###SeeThroughHandles";
static_assert(std::string_view(kHandlesWindow).starts_with(ImmediateGui::kSeeThrough));
// Knob radius in window units, and how far the turning knob stands out, in board units.
constexpr float kKnobRadius = 9;
constexpr float kTurnReach = 3;
// Zoomed out further than this, a small object's knobs are spread as if it were this big.
constexpr float kSpreadBelowZoom = 0.4f;
constexpr float kSpreadSize = 4;
// The outline dots and the markers, in window units.
constexpr float kDotRadius = 2.5f;
constexpr float kMarkerSize = 26;
constexpr float kMarkerRing = 12;
// The knob on the position of an object that is not selected, two thirds of the selection's ring.
constexpr float kHandleRing = 8;
constexpr ImU32 kStem = IM_COL32(0x4A, 0x2F, 0x1B, 0x90);
constexpr ImU32 kInk = IM_COL32(0x4A, 0x2F, 0x1B, 0xFF);
constexpr ImU32 kDot = IM_COL32(0xFF, 0xF6, 0xE3, 0xFF);
constexpr ImU32 kChosenPoint = IM_COL32(0xE2, 0x3B, 0x2E, 0xFF);
// The spheres on a body of water, in board units, and their colours.
constexpr float kWaterSphereRadius = 1;
constexpr ImU32 kWaterMiddle = IM_COL32(0xFF, 0xFF, 0xFF, 0xFF);
constexpr ImU32 kWaterMiddleShade = IM_COL32(0xC9, 0xCF, 0xD6, 0xFF);
constexpr ImU32 kWaterSurface = IM_COL32(0x4C, 0xC9, 0x4F, 0xFF);
constexpr ImU32 kWaterSurfaceShade = IM_COL32(0x2E, 0x8C, 0x31, 0xFF);
constexpr ImU32 kShine = IM_COL32(0xFF, 0xFF, 0xFF, 0xC0);

ImU32 KnobColor(Knob knob) {
  switch (knob) {
    case Knob::Rotate:
      return IM_COL32(0x3F, 0x9B, 0xFF, 0xFF);
    case Knob::Width:
      return IM_COL32(0x4C, 0xC9, 0x4F, 0xFF);
    case Knob::Height:
      return IM_COL32(0xFF, 0x9F, 0x1C, 0xFF);
    case Knob::Radius:
      return IM_COL32(0xFF, 0x7E, 0xB6, 0xFF);
    case Knob::Scale:
      return IM_COL32(0xA0, 0x6C, 0xE8, 0xFF);
    case Knob::ArcLength:
      return IM_COL32(0xFF, 0xD2, 0x3F, 0xFF);
    case Knob::Point:
      return IM_COL32(0xFF, 0xF6, 0xE3, 0xFF);
  }
  return IM_COL32_WHITE;
}

Vec2 Turned(Vec2 v, float degrees) {
  const Vec2 right = Direction(degrees);
  return {v.x * right.x - v.y * right.y, v.x * right.y + v.y * right.x};
}

ImVec2 Im(Vec2 v) { return {v.x, v.y}; }

// Whether two records are alike once the sizes that a kind takes by default are spelled out.
bool SameSizes(const Obstacle& a, const Obstacle& b) { return a.Duplicate() == b.Duplicate(); }

}  // namespace

Vec2 LevelEditor::BoardToUnits(Vec2 board) const {
  const Camera* camera = Camera::main();
  return camera ? ToUnits(XY(camera->WorldToScreen({board, 0}))) : Vec2(0, 0);
}

Vec2 LevelEditor::UnitsToBoard(Vec2 units) const {
  return XY(CameraScript::instance->ScreenToBoard(ToScreen(units)));
}

void LevelEditor::DrawHandles() {
  if (!Camera::main() || !CameraScript::instance || !levelData) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(display);
  knobRects_.clear();
  ImGui::Begin(kHandlesWindow, nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
  ImGui::BringWindowToDisplayBack(ImGui::GetCurrentWindow());
  DrawOutlines();
  DrawWaterCentres();
  const std::vector<BoardHandle> board = BoardHandles();
  DrawBoardHandles(board);
  DrawSelectionMarker();
  if (selectedObstacle) {
    DrawObstacleKnobs();
  } else if (selectedBall && selectedBall->ballColor == BallColor::Pink) {
    DrawBallKnob(*selectedBall);
  }
  DrawMarkers();
  // After the knobs of the selection, which keep their places among the controls.
  NoteBoardHandles(board);
  ImGui::End();
}

std::vector<LevelEditor::BoardHandle> LevelEditor::BoardHandles() const {
  std::vector<BoardHandle> found;
  const GameManager* game = GameManager::instance;
  if (!game || !levelData) return found;
  for (const auto& o : levelData->obstacles) {
    const ObstacleScript* script = FindObstacleInstance(*game, *o);
    if (!script) continue;
    const Vec2 half = GrowsFromCorner(o->type) ? Vec2(o->length, o->height()) / 2.f : Vec2(0, 0);
    found.push_back({.node = &script->node(),
                     .name = "Handle " + NameOf(o->type),
                     .knob = HandleAnchor(*o),
                     .middle = o->pos + Turned(half, o->rotation),
                     .rotation = o->rotation,
                     .area = HandleAreaOf(*o)});
  }
  for (const auto& item : levelData->ballItems) {
    if (const BallScript* ball = FindBallInstance(*game, *item)) {
      found.push_back({.node = &ball->node(),
                       .name = "Handle Ball",
                       .knob = item->startPos,
                       .middle = item->startPos,
                       .area = BallHandleArea(item->ballColor == BallColor::Pink, item->radius)});
    }
    if (const BasketScript* cup = FindBasketInstance(*game, *item)) {
      found.push_back({.node = &cup->node(),
                       .name = "Handle Cup",
                       .knob = item->basketPos,
                       .middle = item->basketPos,
                       .area = CupHandleArea()});
    }
  }
  return found;
}

Node* LevelEditor::HandleUnder(Vec2 board, bool knobOnly) const {
  Node* nearest = nullptr;
  float shortest = 0;
  const Vec2 pressed = BoardToUnits(board);
  for (const BoardHandle& handle : BoardHandles()) {
    const float distance = glm::distance(BoardToUnits(handle.knob), pressed);
    const bool onKnob = distance <= kHandleRing;
    if (!onKnob &&
        (knobOnly || !InHandleArea(handle.area, Turned(board - handle.middle, -handle.rotation)))) {
      continue;
    }
    if (!nearest || distance < shortest) {
      nearest = handle.node;
      shortest = distance;
    }
  }
  return nearest;
}

// A white sphere on the middle of each body of water, and a green one on its surface: where the
// water will settle, and the level that floating things and stones are measured against.
void LevelEditor::DrawWaterCentres() {
  const GameManager* game = GameManager::instance;
  if (!game) return;
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const auto sphere = [&](Vec3 centre, ImU32 color, ImU32 shade) {
    const Vec2 at = BoardToUnits(XY(centre));
    const float radius = glm::distance(BoardToUnits(XY(centre) + Vec2(kWaterSphereRadius, 0)), at);
    draw.AddCircleFilled(Im(at), radius, shade);
    draw.AddCircleFilled(Im(at + Vec2(-0.15f, -0.15f) * radius), radius * 0.8f, color);
    // The light comes from the upper left.
    draw.AddCircleFilled(Im(at + Vec2(-0.35f, -0.35f) * radius), radius * 0.25f, kShine);
    draw.AddCircle(Im(at), radius, kInk, 0, 1.5f);
  };
  for (const auto& o : levelData->obstacles) {
    if (o->type != ObstacleType::WaterBox) continue;
    const ObstacleScript* script = FindObstacleInstance(*game, *o);
    const auto* water = script ? script->node().Get<WaterBoxScript>() : nullptr;
    if (!water) continue;
    sphere(water->massCenter, kWaterMiddle, kWaterMiddleShade);
    sphere(water->surfaceCenter, kWaterSurface, kWaterSurfaceShade);
  }
}

// Every object shows the knob on its position, so that it can be found and picked even where it
// is small, hidden in the sand, or hardly to be told from the board.
void LevelEditor::DrawBoardHandles(const std::vector<BoardHandle>& handles) {
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  for (const BoardHandle& handle : handles) {
    const Vec2 units = BoardToUnits(handle.knob);
    draw.AddCircleFilled(Im(units), kHandleRing, kDot);
    draw.AddCircle(Im(units), kHandleRing, kInk, 0, 2);
  }
}

// Each handle is a spot that can be named; it takes no presses, which go on to the board below.
// One under the editor's window cannot be reached there.
void LevelEditor::NoteBoardHandles(const std::vector<BoardHandle>& handles) {
  for (const BoardHandle& handle : handles) {
    const Vec2 units = BoardToUnits(handle.knob);
    if (Covers(ToScreen(units))) continue;
    ImGui::SetCursorScreenPos(Im(units - Vec2(kHandleRing)));
    ImGui::Dummy({2 * kHandleRing, 2 * kHandleRing});
    NoteControl(handle.name, units - Vec2(kHandleRing), units + Vec2(kHandleRing));
  }
}

void LevelEditor::DrawOutlines() {
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  for (const auto& obstacle : levelData->obstacles) {
    // Holes cut the sand and show nothing of their own: their dots are how a designer finds them.
    const bool hole =
        obstacle->type == ObstacleType::CutHole || obstacle->type == ObstacleType::WaterHole;
    if (!hole && obstacle != selectedObstacle) continue;
    for (const Vec2& dot : OutlineDots(*obstacle)) {
      const ImVec2 at = Im(BoardToUnits(dot));
      draw.AddCircleFilled(at, kDotRadius + 1, kInk);
      draw.AddCircleFilled(at, kDotRadius, kDot);
    }
  }
}

// A ring on the spot that a drag of the selection moves, which is all that shows for a kind that
// has no knobs. It takes no presses: they reach the object below.
void LevelEditor::DrawSelectionMarker() {
  std::optional<Vec2> at;
  if (selectedObstacle) at = HandleAnchor(*selectedObstacle);
  if (selectedBall) at = selectedBall->startPos;
  if (selectedBasket) at = selectedBasket->basketPos;
  if (!at || (drag_.pivot && drag_.moving)) return;
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const ImVec2 centre = Im(BoardToUnits(*at));
  draw.AddCircle(centre, kMarkerRing, kInk, 0, 4);
  draw.AddCircle(centre, kMarkerRing, kDot, 0, 2);
}

// One knob: drawn, pressed and dragged. True while it is held.
bool LevelEditor::DragHandle(Knob role, int point, Vec2 at, Vec2 centre, const std::string& name) {
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const Vec2 units = BoardToUnits(at);
  if (role != Knob::Point) draw.AddLine(Im(BoardToUnits(centre)), Im(units), kStem, 2);
  ImGui::SetCursorScreenPos(Im(units - Vec2(kKnobRadius)));
  ImGui::InvisibleButton(("##" + name).c_str(), {2 * kKnobRadius, 2 * kKnobRadius});
  const bool active = ImGui::IsItemActive();
  const bool chosen = role == Knob::Point && point == selectedPoint_;
  const float radius = active || chosen ? kKnobRadius * 1.2f : kKnobRadius;
  draw.AddCircleFilled(Im(units), radius, chosen ? kChosenPoint : KnobColor(role));
  draw.AddCircle(Im(units), radius, kInk, 0, 2);
  NoteControl(name, units - Vec2(kKnobRadius), units + Vec2(kKnobRadius));
  const Vec2 a = ToScreen(units - Vec2(kKnobRadius));
  const Vec2 b = ToScreen(units + Vec2(kKnobRadius));
  knobRects_.push_back({glm::min(a, b), glm::max(a, b)});
  if (ImGui::IsItemActivated()) {
    knobGrab_ = {.knob = role,
                 .point = point,
                 .grabbedAt = PointerOnBoard(),
                 .knobAt = at,
                 .seconds = Time::Get().unscaledNow()};
    if (role == Knob::Point) selectedPoint_ = point;
  }
  return active;
}

void LevelEditor::DrawObstacleKnobs() {
  const Input& input = Input::Get();
  const KnobSet knobs = KnobsOf(HandleTypeOf(*selectedObstacle));
  if (knobs.points && selectedObstacle->path.empty()) {
    selectedObstacle->path = selectedObstacle->GetDefaultPath();
  }
  // A move of the whole obstacle takes its point knobs away until it lands.
  const bool moving = drag_.obstacle == selectedObstacle && drag_.moving;
  const bool grid = snapToGrid;
  const bool shift = input.IsHeld(Key::LeftShift);
  bool changed = false;
  bool released = false;
  const auto knob = [&](Knob role, int point, Vec2 at, const std::string& name) {
    const Obstacle& o = *selectedObstacle;
    const Vec2 half = GrowsFromCorner(o.type) ? Vec2(o.length, o.height()) / 2.f : Vec2(0, 0);
    if (DragHandle(role, point, at, HandleAnchor(o) + Turned(half, o.rotation), name)) {
      if (ImGui::IsItemActivated()) {
        const bool copied = input.IsHeld(Key::LeftAlt) && DuplicateForDrag(o);
        knobGrab_.start = *selectedObstacle;
        knobGrab_.copied = copied;
      }
      changed |= DragKnob(*selectedObstacle, knobGrab_, PointerOnBoard(), Time::Get().unscaledNow(),
                          grid, shift);
    }
    released |= ImGui::IsItemDeactivated();
  };

  const Obstacle& o = *selectedObstacle;
  const Vec2 anchor = HandleAnchor(o);
  const auto local = [&](Vec2 offset) { return anchor + Turned(offset, o.rotation); };
  // Zoomed out, the knobs of a small object would hide it and each other.
  const bool spread = camZoom < kSpreadBelowZoom;
  const float width = spread ? std::max(o.length, kSpreadSize) : o.length;
  const float height = spread ? std::max(o.height(), kSpreadSize) : o.height();
  // The knobs stand on the right and the top edge, from the middle or from the corner.
  const bool corner = GrowsFromCorner(o.type);
  const Vec2 middle = corner ? Vec2(o.length, o.height()) / 2.f : Vec2(0, 0);
  const Vec2 edges = corner ? Vec2(width, height) : Vec2(width, height) / 2.f;
  // Above the top of what has a height of its own; a wall's `height` is only its length.
  const bool tall = knobs.height || o.type == ObstacleType::Box || o.type == ObstacleType::IceBox ||
                    o.type == ObstacleType::StoneBox;
  const float reach = (tall ? edges.y : 0) + kTurnReach;
  if (knobs.rotate) knob(Knob::Rotate, 0, local({middle.x, reach}), "handle rotate");
  if (knobs.width) {
    // A trapdoor's knob is at the free end of its door.
    const Vec2 edge = o.type == ObstacleType::Trapdoor ? Vec2(-width, 0) : Vec2(edges.x, middle.y);
    knob(Knob::Width, 0, local(edge), "handle width");
  }
  if (knobs.height) knob(Knob::Height, 0, local({middle.x, edges.y}), "handle height");
  if (knobs.radius) knob(Knob::Radius, 0, local({o.radius, 0}), "handle radius");
  if (knobs.scale) {
    const float r = o.ballRadius() * std::numbers::sqrt2_v<float> / 2;
    knob(Knob::Scale, 0, anchor + Vec2(r, -r), "handle scale");
  }
  if (knobs.arc) {
    knob(Knob::ArcLength, 0, anchor + o.radius * Direction(o.rotation + o.length), "handle arc");
  }
  if (knobs.points && !moving) {
    const bool open = IsOpenPathKind(o.type);
    std::vector<ImVec2> outline;
    for (const Vec2& point : o.path) outline.push_back(Im(BoardToUnits(local(point))));
    ImGui::GetWindowDrawList()->AddPolyline(outline.data(), static_cast<int>(outline.size()), kStem,
                                            open ? ImDrawFlags_None : ImDrawFlags_Closed, 2);
    if (selectedPoint_ >= std::ssize(o.path)) selectedPoint_ = std::ssize(o.path) - 1;
    for (int i = 0; i < std::ssize(o.path); ++i) {
      knob(Knob::Point, i, local(o.path[i]), "point " + std::to_string(i + 1));
    }
  }
  // A knob pressed and let go without a change leaves the level as it was stored.
  if (released && (knobGrab_.copied || !SameSizes(*selectedObstacle, knobGrab_.start))) {
    UpdateScene(true, true);
  } else if (changed) {
    UpdateScene(false, false);
  }
}

// A pink ball has no cup, and its size is the designer's: a ball of no other colour has a knob.
void LevelEditor::DrawBallKnob(BallItem& ball) {
  const float r = ball.radius * std::numbers::sqrt2_v<float> / 2;
  const bool held =
      DragHandle(Knob::Scale, 0, ball.startPos + Vec2(r, -r), ball.startPos, "handle scale");
  if (ImGui::IsItemActivated()) knobGrab_.start.SetBallRadius(ball.radius);
  const bool snap = snapToGrid || Input::Get().IsHeld(Key::LeftShift);
  if (held) {
    Obstacle sized = knobGrab_.start;
    sized.pos = ball.startPos;
    knobGrab_.start.pos = ball.startPos;
    DragKnob(sized, knobGrab_, PointerOnBoard(), Time::Get().unscaledNow(), snap, false);
    if (sized.ballRadius() != ball.radius) {
      ball.radius = sized.ballRadius();
      UpdateScene(false, false);
    }
  }
  if (ImGui::IsItemDeactivated() && ball.radius != knobGrab_.start.ballRadius()) {
    UpdateScene(true, true);
  }
}

// The pivot of a polygon on the move, the warning over an object that overlaps another, and the
// badge of a copy being dragged away.
void LevelEditor::DrawMarkers() {
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const auto marker = [&](std::string_view name, Vec2 board, Vec2 nudge) {
    void* texture = UsePicture(Picture(name), Vec2(kMarkerSize));
    if (!texture) return;
    const Vec2 centre = BoardToUnits(board) + nudge;
    const Vec2 half(kMarkerSize / 2);
    draw.AddImage(texture, Im(centre - half), Im(centre + half));
  };
  if (drag_.pivot && drag_.moving) {
    const Vec2 from = BoardToUnits(drag_.from);
    const Vec2 to = BoardToUnits(drag_.target);
    draw.AddLine(Im(from), Im(to), kStem, 2);
    marker("Editor/Pivot", drag_.target, {0, 0});
  }
  if (drag_.copied && drag_.moving) {
    marker("Editor/Copy", drag_.target, {kMarkerSize, -kMarkerSize});
  }
  if (drag_.warning) marker("Editor/Warning", drag_.target, {0, -kMarkerSize});
}

// --- Outline points, for the inspector's "-", "+" and "x2".

void LevelEditor::AddPolygonPoint() {
  auto& path = selectedObstacle->path;
  if (path.empty()) return Log("No Polygons in ", NameOf(selectedObstacle->type));
  const int count = std::ssize(path);
  const bool chosen = selectedPoint_ >= 0 && selectedPoint_ < count;
  if (IsOpenPathKind(selectedObstacle->type)) {
    if (chosen && selectedPoint_ < count - 1) {
      path.insert(path.begin() + selectedPoint_ + 1,
                  (path[selectedPoint_] + path[selectedPoint_ + 1]) / 2.f);
    } else {
      // One more segment beyond the last point.
      path.push_back(path.back() + (path.back() - path[std::max(count - 2, 0)]));
    }
  } else {
    // In front of the chosen point, halfway from the one before it; else after the last.
    const int at = chosen ? selectedPoint_ : count;
    path.insert(path.begin() + at, (path[(at + count - 1) % count] + path[at % count]) / 2.f);
  }
  UpdateScene(true, true);
}

void LevelEditor::DoublePolygonPoints() {
  auto& path = selectedObstacle->path;
  if (path.empty()) return Log("No Polygons in ", NameOf(selectedObstacle->type));
  const bool open = IsOpenPathKind(selectedObstacle->type);
  std::vector<Vec2> doubled;
  for (std::size_t i = 0; i < path.size(); ++i) {
    doubled.push_back(path[i]);
    if (open && i + 1 == path.size()) break;
    doubled.push_back((path[i] + path[(i + 1) % path.size()]) / 2.f);
  }
  path = std::move(doubled);
  UpdateScene(true, true);
}

void LevelEditor::SubtractPolygonPoint() {
  auto& path = selectedObstacle->path;
  if (path.empty()) return;
  const int count = std::ssize(path);
  const int at = selectedPoint_ >= 0 ? selectedPoint_ % count : count - 1;
  path.erase(path.begin() + at);
  selectedPoint_ = -1;
  UpdateScene(true, true);
}

void LevelEditor::StepPolygonPoint(Vec2 step) {
  Obstacle& o = *selectedObstacle;
  if (selectedPoint_ < 0 || selectedPoint_ >= std::ssize(o.path)) return;
  o.path[selectedPoint_] += Turned(step, -o.rotation);
  UpdateScene(true, true);
}

}  // namespace scoopwell
