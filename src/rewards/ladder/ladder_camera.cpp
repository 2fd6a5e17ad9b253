// The prize ladder's camera: where it stands for a share of the climb, how it follows the ball
// during a gain, and how the player's finger scrolls it between the lowest and the highest rung.

#include <algorithm>

#include "core/camera/level_camera_script.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "rewards/ladder/content_ladder_world_controller.h"

namespace scoopwell {
namespace {

// The world moves this many times as far as the finger; a glide keeps this share of its speed.
constexpr float kDragFactor = 2;
constexpr float kGlideFriction = 0.95f;

}  // namespace

void ContentLadderWorldController::OnLateFrame() {
  camera->width = std::max(smallestView.x, smallestView.y * camera->cam->aspect());
  camera->UpdateCameraAspect(false);
  if (scrollUpdateCamera) HandScroll();
}

void ContentLadderWorldController::SetNormalizedCamPos(float value) {
  const float v = Clamp01(value);
  Vec3 at = pointA + v * (pointB - pointA);
  at.y = std::clamp(at.y, LowestHeight(), HighestHeight());
  camGroup->SetPosition(at + cameraOffset);
}

void ContentLadderWorldController::UpdateCameraYPos(float y) {
  scrollUpdateCamera = false;
  const Vec3 at = camGroup->position();
  camGroup->SetPosition({at.x, y, at.z});
  posY = camGroup->localPosition().y;
  moveY = 0;
}

void ContentLadderWorldController::ScrollRectUpdated(Vec2 value) {
  OnScrollRectUpdated.Raise(value.y);
}

void ContentLadderWorldController::LadderPositionUpdated(float value) {
  SetNormalizedCamPos(value);
}

void ContentLadderWorldController::MoveCameraDuringGain(Vec3 start, float t) {
  const float ballY = progressBall->position().y;
  const float y =
      std::clamp(start.y + Clamp01(t) * (ballY - start.y), LowestHeight(), HighestHeight());
  camGroup->SetPosition({start.x, y, cameraOffset.z});
}

float ContentLadderWorldController::LowestHeight() const { return pointA.y; }
float ContentLadderWorldController::HighestHeight() const { return pointB.y; }

Vec3 ContentLadderWorldController::PointerOnPlane() const {
  return camera->GetWorldPositionOnPlane(Input::Get().pointerPosition(), {0, 0, 1}, 0);
}

void ContentLadderWorldController::HandScroll() {
  const Input& input = Input::Get();
  float step = 0;
  if (input.pointerPressed()) {
    moveY = 0;
    mouseTargetTransform->SetPosition(PointerOnPlane());
    mousePos = mouseTargetTransform->localPosition();
  } else if (input.pointerHeld()) {
    mouseTargetTransform->SetPosition(PointerOnPlane());
    const Vec3 now = mouseTargetTransform->localPosition();
    step = (mousePos.y - now.y) * kDragFactor;
    mousePos = now;
  } else {
    step = moveY * kGlideFriction;
  }
  posY += step;
  moveY = step;
  const Node* parent = camGroup->parent();
  const float lowest = parent ? parent->ToLocal(pointA).y : pointA.y;
  const float highest = parent ? parent->ToLocal(pointB).y : pointB.y;
  posY = std::clamp(posY, lowest, highest);
  camGroup->SetLocalPosition(Vec3(0, posY, 0) + cameraOffset);
}

}  // namespace scoopwell
