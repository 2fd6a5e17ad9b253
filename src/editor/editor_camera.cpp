// LevelEditor: zooming the board camera with the wheel or two fingers, and panning it.

#include "core/camera/camera_script.h"
#include "core/math/qb_math.h"
#include "editor/level_editor.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/input/input.h"

namespace scoopwell {
namespace {

// The camera comes no closer than this, and a wheel zoom starts only below the second depth.
constexpr float kClosest = -16;
constexpr float kWheelStartsBelow = -10;
// Below this change of the fingers' distance, in pixels, two fingers pan.
constexpr float kPinchThreshold = 3;
constexpr float kPanPerPixel = 0.01f;
constexpr float kPinchSpeed = 8;

Node* CameraNode() { return CameraScript::instance ? &CameraScript::instance->node() : nullptr; }

// At most `step` along the line to `target`; a negative step moves away.
Vec3 MoveTowards(Vec3 from, Vec3 target, float step) {
  const Vec3 way = target - from;
  const float distance = glm::length(way);
  if (step >= 0 && distance <= step) return target;
  if (distance == 0) return from;
  return from + way / distance * step;
}

Vec3 BoardPointUnder(Vec2 screen) { return CameraScript::instance->ScreenToBoard(screen); }

}  // namespace

void LevelEditor::UpdateCamZoom() {
  const Node* camera = CameraNode();
  if (!camera) return;
  const float z = camera->position().z;
  camZoom = srcCamPos.z == kClosest
                ? 1
                : std::clamp((z - srcCamPos.z) / (kClosest - srcCamPos.z), 0.f, 1.f);
}

void LevelEditor::Zoom() {
  Node* camera = CameraNode();
  const float axis = Input::Get().wheel();
  if (!camera || axis == 0) return;
  const Vec3 target = BoardPointUnder(Input::Get().pointerPosition());
  Log(" scrollWheel:{} srcollTo:({}, {})", axis, target.x, target.y);
  const float step = zoomSpeed * Time::Get().unscaledDelta() * axis * 2;
  const Vec3 at = camera->position();
  if (axis > 0) {
    const Vec3 to = MoveTowards(at, target, step);
    // A step that would pass the closest depth is not taken at all.
    if (at.z < kWheelStartsBelow && to.z < kClosest) camera->SetPosition(to);
  } else {
    camera->SetPosition(MoveTowards(at, srcCamPos, -step));
  }
  UpdateCamZoom();
}

void LevelEditor::PinchZoom() {
  Node* camera = CameraNode();
  const auto& touches = Input::Get().touches();
  if (!camera || touches.size() != 2) return;
  if (touches[0].phase != TouchPhase::Moved || touches[1].phase != TouchPhase::Moved) return;
  const Vec2 current = touches[0].position - touches[1].position;
  const Vec2 previous =
      (touches[0].position - touches[0].delta) - (touches[1].position - touches[1].delta);
  const float touchDelta = glm::length(current) - glm::length(previous);
  const Vec3 mid = BoardPointUnder((touches[0].position + touches[1].position) / 2.f);
  const Vec3 at = camera->position();
  const float frame = Time::Get().unscaledDelta();
  if (std::abs(touchDelta) < kPinchThreshold) {
    const Vec2 moved = (touches[0].delta + touches[1].delta) * kPanPerPixel;
    camera->SetPosition({at.x - moved.x, at.y - moved.y, at.z});
  } else if (touchDelta > 0) {
    const Vec3 to = MoveTowards(at, mid, touchDelta * kPinchSpeed * frame);
    if (to.z < kClosest) camera->SetPosition(to);
  } else {
    camera->SetPosition(MoveTowards(at, srcCamPos, -touchDelta * kPinchSpeed * frame));
  }
  UpdateCamZoom();
}

}  // namespace scoopwell
