#include "core/camera/camera_script.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_globals.h"
#include "core/model/level_data.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/level_editor.h"
#include "platform/base/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "play/board/board_frame_script.h"

namespace scoopwell {
namespace {

constexpr float kDefaultZoom = 8;
// A wider screen shows more beside the board instead of less of its height.
constexpr float kWidestFitAspect = 0.4864865f;
constexpr float kWidestAlternativeAspect = 0.5625f;
constexpr float kTallPhoneAspect = 0.46153846f;
constexpr float kDistanceToHeight = 2.25f;

// Scrolling keeps the camera this far below its target.
constexpr float kScrollOffset = 16;
// Of the remaining way, in each physics step.
constexpr float kScrollShare = 0.05f;
constexpr float kCloseEnough = 0.1f;

// The administrator's tilted view looks up by this angle, from a place that is moved by these
// shares of the fitted position.
constexpr float kTiltAngle = 20;
constexpr Vec3 kTiltOffset{0, 0.5f, 1.1f};

bool IsTilted() { return AdminSettingsView::instance && AdminSettingsView::instance->camTiltOn; }

}  // namespace

void CameraScript::OnCreate() {
  cam = node().Get<Camera>();
  cameraPosSrc_ = node().position();
  resolution_ = Device::Get().screenSize;
  UpdateCameraAspect();
  instance = this;
}

void CameraScript::OnStart() { UpdateCameraAspect(); }

void CameraScript::OnFrame() {
  if (std::exchange(resolution_, Device::Get().screenSize) == Device::Get().screenSize) return;
  UpdateCameraAspect(kKeepZoom, /*screenSizeChanged=*/true);
}

void CameraScript::UpdateCameraAspect(float zoomToFitNew, bool screenSizeChanged) {
  if (LevelEditor::IsEditing() && !screenSizeChanged) return;
  if (zoomToFitNew >= 0) {
    zoomToFit = zoomToFitNew == 0 ? kDefaultZoom : zoomToFitNew;
    BoardFrameScript::instance->UpdateFrame(zoomToFit);
  }
  Log("UpdateCameraAspect zoomToFitCellsX {}", zoomToFit);
  aspect = std::min(cam->aspect(), kWidestFitAspect);
  if (Device::Get().screenAspect() > kTallPhoneAspect) Log("iPhone 6");
  const float distance = DistanceToSpan(zoomToFit);
  const bool scrolled = std::exchange(scrollOn, false);
  const float target = targetPos.y;
  SettleAt({cameraPosSrc_.x, distance * (tilt + 1) / kDistanceToHeight, -distance});
  // A board taller than the view goes on following its lowest ball from the new fit. Only a level
  // build turns that off.
  if (scrolled) SetupScroll(true, target);
}

void CameraScript::UpdateCameraAspect1(float zoomToFitCellsX) {
  if (LevelEditor::IsEditing()) return;
  aspect = std::min(cam->aspect(), kWidestAlternativeAspect);
  const float distance = DistanceToSpan(zoomToFitCellsX);
  const float editorHeight = aspect <= 0.5f ? 148 - 0.8f * distance : 160 - distance;
  const float height = LevelEditor::IsOn() ? editorHeight : distance;
  SettleAt({kBoardCenterX, height / kDistanceToHeight, -distance});
}

float CameraScript::DistanceToSpan(float zoom) const {
  return cam->DistanceToShow(zoom * GameGlobals::soilColumns / aspect);
}

void CameraScript::SettleAt(Vec3 position) {
  startPos = targetPos = pos_ = position;
  node().SetPosition(position);
}

void CameraScript::SetupScroll(bool on, float y) {
  Log("SetupScroll:{}", on ? "True" : "False");
  scrollOn = on;
  if (on) {
    if (IsTilted()) node().SetRotation(FromEuler({-kTiltAngle, 0, 0}));
    targetPos.y = y;
  } else {
    node().SetRotation({});
  }
  pos_ = on ? UpdatePos() : startPos;
  node().SetPosition(pos_);
}

void CameraScript::SetTargetY(float y) {
  if (scrollOn && Input::Get().touchCount() == 0) targetPos.y = y;
}

void CameraScript::OnStep() {
  // While a level is edited the designer moves the camera.
  if (!scrollOn || LevelEditor::IsEditing()) return;
  const Vec3 way = UpdatePos() - pos_;
  if (glm::length(way) <= kCloseEnough) return;
  pos_ += way * kScrollShare;
  node().SetPosition(pos_);
}

Vec3 CameraScript::UpdatePos() const {
  Log("Camera.UpdatePos()");
  Vec3 goal = targetPos;
  goal.y = std::max(startPos.y, targetPos.y - kScrollOffset);
  if (IsTilted()) {
    goal.y -= startPos.y * kTiltOffset.y;
    goal.z += startPos.z * kTiltOffset.z;
  }
  return goal;
}

Vec3 CameraScript::ScreenToBoard(Vec2 screen) const {
  return cam->ScreenToWorld({screen, -node().position().z});
}

}  // namespace scoopwell
