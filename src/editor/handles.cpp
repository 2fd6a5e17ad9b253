// LevelEditor: the knobs around the selected obstacle that turn, resize and reshape it. Each kind
// shows the knobs of the sizes that it has; a polygon kind shows one knob for every point of its
// outline. A drag changes the record and rebuilds the board as the knob moves; the release stores
// the level.

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <numbers>

#include "core/camera/camera_script.h"
#include "core/model/obstacle.h"
#include "editor/level_editor.h"
#include "editor/obstacle_kinds.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace scoopwell {
namespace {

// Presses off the knobs reach the board.
constexpr char kHandlesWindow[] = "###SeeThroughHandles";
static_assert(std::string_view(kHandlesWindow).starts_with(ImmediateGui::kSeeThrough));
// Knob radius in window units, and how far the turning knob stands out, in board units.
constexpr float kKnobRadius = 9;
constexpr float kTurnReach = 3;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr ImU32 kStem = IM_COL32(0x4A, 0x2F, 0x1B, 0x90);

enum class Knob { Rotate, Width, Height, Radius, Scale, ArcLength, Point };

struct KnobSet {
  bool rotate = false;
  bool width = false;
  bool height = false;
  bool radius = false;
  bool scale = false;
  bool arc = false;
  bool points = false;
};

// Which sizes of a kind a designer may drag.
KnobSet KnobsOf(const Obstacle& o) {
  switch (o.type) {
    case ObstacleType::Wall:
    case ObstacleType::SpikeWall:
    case ObstacleType::Board:
    case ObstacleType::Trapdoor:
    case ObstacleType::Bumper:
    case ObstacleType::Turbine:
    case ObstacleType::BreakableWall:
    case ObstacleType::SeeSaw:
    case ObstacleType::Cross:
    case ObstacleType::Belt:
      return {.rotate = true, .width = true};
    case ObstacleType::Box:
    case ObstacleType::IceBox:
    case ObstacleType::StoneBox:
    case ObstacleType::WaterBox:
    case ObstacleType::TriggerFail:
      return {.rotate = true, .width = true, .height = true};
    case ObstacleType::CutHole:
    case ObstacleType::WaterHole:
      if (o.length == 0 && o.height() == 0) return {.radius = true};
      return {.rotate = true, .width = true, .height = true};
    case ObstacleType::ArcWall:
      return {.rotate = true, .radius = true, .arc = true};
    case ObstacleType::StoneBall:
    case ObstacleType::Bomb:
    case ObstacleType::FireBall:
    case ObstacleType::Balloon:
    case ObstacleType::PinkBall:
    case ObstacleType::SpikeBall2:
      return {.scale = true};
    case ObstacleType::Accelerator:
      return {.rotate = true};
    case ObstacleType::SplineWall:
    case ObstacleType::SplineBoard:
      return {.rotate = true, .points = true};
    default:
      return {.points = IsPolygonKind(o.type)};
  }
}

Vec2 Turned(Vec2 v, float degrees) {
  const float a = degrees / kDegrees;
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// Counter-clockwise, in degrees from 0 to 360.
float AngleOf(Vec2 v) {
  const float a = std::atan2(v.y, v.x) * kDegrees;
  return a < 0 ? a + 360 : a;
}

float RoundTo(float value, float step) { return step * std::nearbyint(value / step); }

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

}  // namespace

Vec2 LevelEditor::BoardToUnits(Vec2 board) const {
  const Camera* camera = Camera::main();
  return camera ? ToUnits(XY(camera->WorldToScreen({board, 0}))) : Vec2(0, 0);
}

Vec2 LevelEditor::UnitsToBoard(Vec2 units) const {
  return XY(CameraScript::instance->ScreenToBoard(ToScreen(units)));
}

// Changes the record for the knob at that board point; true when anything changed.
static bool DragKnob(Obstacle& o, Knob knob, int point, Vec2 board, bool snap) {
  const Vec2 relative = board - o.pos;
  const Vec2 local = Turned(relative, -o.rotation);
  const Obstacle before = o;
  switch (knob) {
    case Knob::Rotate: {
      const float angle = AngleOf(relative) - 90;
      o.rotation = snap ? RoundTo(angle, 5) : RoundTo(angle, 0.01f);
      break;
    }
    case Knob::Width: {
      const float reach = o.type == ObstacleType::Trapdoor ? local.x : 2 * local.x;
      o.length = RoundTo(std::clamp(reach, 0.5f, 100.f), snap ? 1 : 0.01f);
      break;
    }
    case Knob::Height:
      o.SetHeight(RoundTo(std::clamp(2 * local.y, 0.f, 40.f), snap ? 1 : 0.01f));
      break;
    case Knob::Radius:
      o.radius = snap ? std::clamp(RoundTo(glm::length(relative), 1), 1.f, 30.f)
                      : RoundTo(std::clamp(glm::length(relative), 0.3f, 30.f), 0.01f);
      break;
    case Knob::Scale: {
      const float step = !snap ? 0.01f : (o.type == ObstacleType::Balloon ? 0.45f : 0.5f);
      o.SetBallRadius(RoundTo(std::clamp(glm::length(relative), 0.5f, 9.f), step));
      break;
    }
    case Knob::ArcLength: {
      float arc = AngleOf(relative) - o.rotation;
      if (arc < 0) arc += 360;
      if (arc > 360) arc -= 360;
      o.length = snap ? RoundTo(arc, 5) : RoundTo(arc, 0.01f);
      break;
    }
    case Knob::Point: {
      if (point >= std::ssize(o.path)) return false;
      const float step = snap ? 0.5f : 0.01f;
      o.path[point] = {RoundTo(local.x, step), RoundTo(local.y, step)};
      break;
    }
  }
  return !(o == before);
}

void LevelEditor::DrawHandles() {
  if (!selectedObstacle || !Camera::main() || !CameraScript::instance) return;
  Obstacle& o = *selectedObstacle;
  const KnobSet knobs = KnobsOf(o);
  if (knobs.points && o.path.empty()) o.path = o.GetDefaultPath();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(display);
  knobRects_.clear();
  ImGui::Begin(kHandlesWindow, nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
  ImGui::BringWindowToDisplayBack(ImGui::GetCurrentWindow());

  const bool snap = snapToGrid != Input::Get().IsHeld(Key::LeftShift);
  bool changed = false;
  bool released = false;
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const Vec2 centre = BoardToUnits(o.pos);
  const auto knob = [&](Knob role, int point, Vec2 at, const std::string& name) {
    const Vec2 units = BoardToUnits(at);
    if (role != Knob::Point) {
      draw.AddLine({centre.x, centre.y}, {units.x, units.y}, kStem, 2);
    }
    ImGui::SetCursorScreenPos({units.x - kKnobRadius, units.y - kKnobRadius});
    ImGui::InvisibleButton(("##" + name).c_str(), {2 * kKnobRadius, 2 * kKnobRadius});
    const bool active = ImGui::IsItemActive();
    if (active) {
      const ImVec2 mouse = ImGui::GetIO().MousePos;
      changed |= DragKnob(o, role, point, UnitsToBoard({mouse.x, mouse.y}), snap);
      if (role == Knob::Point) selectedPoint_ = point;
    }
    released |= ImGui::IsItemDeactivated();
    const float radius = active ? kKnobRadius * 1.2f : kKnobRadius;
    draw.AddCircleFilled({units.x, units.y}, radius, KnobColor(role));
    draw.AddCircle({units.x, units.y}, radius, IM_COL32(0x4A, 0x2F, 0x1B, 0xFF), 0, 2);
    NoteControl(name, units - Vec2(kKnobRadius), units + Vec2(kKnobRadius));
    const Vec2 a = ToScreen(units - Vec2(kKnobRadius));
    const Vec2 b = ToScreen(units + Vec2(kKnobRadius));
    knobRects_.push_back({glm::min(a, b), glm::max(a, b)});
  };
  const auto local = [&](Vec2 offset) { return o.pos + Turned(offset, o.rotation); };
  const float width = o.type == ObstacleType::Trapdoor ? o.length : o.length / 2;
  if (knobs.rotate) knob(Knob::Rotate, 0, local({0, o.height() / 2 + kTurnReach}), "handle rotate");
  if (knobs.width) knob(Knob::Width, 0, local({width, 0}), "handle width");
  if (knobs.height) knob(Knob::Height, 0, local({0, o.height() / 2}), "handle height");
  if (knobs.radius) knob(Knob::Radius, 0, local({o.radius, 0}), "handle radius");
  if (knobs.scale) {
    const float r = o.ballRadius() * std::numbers::sqrt2_v<float> / 2;
    knob(Knob::Scale, 0, o.pos + Vec2(r, -r), "handle scale");
  }
  if (knobs.arc) {
    const float a = (o.rotation + o.length) / kDegrees;
    knob(Knob::ArcLength, 0, o.pos + o.radius * Vec2(std::cos(a), std::sin(a)), "handle arc");
  }
  if (knobs.points) {
    const bool open = IsOpenPathKind(o.type);
    std::vector<ImVec2> outline;
    for (const Vec2& point : o.path) {
      const Vec2 units = BoardToUnits(local(point));
      outline.push_back({units.x, units.y});
    }
    draw.AddPolyline(outline.data(), static_cast<int>(outline.size()), kStem,
                     open ? ImDrawFlags_None : ImDrawFlags_Closed, 2);
    for (int i = 0; i < std::ssize(o.path); ++i) {
      knob(Knob::Point, i, local(o.path[i]), "point " + std::to_string(i + 1));
    }
  }
  ImGui::End();
  if (released) {
    UpdateScene(true, true);
  } else if (changed) {
    UpdateScene(false, false);
  }
}

// --- Outline points, for the inspector's "-", "+" and "x2".

void LevelEditor::AddPolygonPoint() {
  auto& path = selectedObstacle->path;
  if (path.empty()) return;
  const bool open = IsOpenPathKind(selectedObstacle->type);
  const int count = std::ssize(path);
  const int at = selectedPoint_ >= 0 && selectedPoint_ < count ? selectedPoint_ : count - 1;
  if (open && at == count - 1) {
    // One more segment beyond the last point.
    path.push_back(path.back() + (path.back() - path[count - 2 >= 0 ? count - 2 : 0]));
  } else {
    const int next = (at + 1) % count;
    path.insert(path.begin() + at + 1, (path[at] + path[next]) / 2.f);
  }
  UpdateScene(true, true);
}

void LevelEditor::DoublePolygonPoints() {
  auto& path = selectedObstacle->path;
  if (path.size() < 2) return;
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
  const int at = selectedPoint_ >= 0 && selectedPoint_ < count ? selectedPoint_ : count - 1;
  path.erase(path.begin() + at);
  selectedPoint_ = -1;
  UpdateScene(true, true);
}

}  // namespace scoopwell
