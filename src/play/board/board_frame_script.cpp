#include "play/board/board_frame_script.h"

#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr float kBoardCenter = 20;
// From the edge of the sand out to the middle of a side, and in to the middle of a corner's curve.
constexpr float kWallOffset = 50;
constexpr float kCornerInset = 1.9f;

void MoveToX(Node& part, float x) {
  const Vec3 position = part.position();
  part.SetPosition({x, position.y, position.z});
}

}  // namespace

void BoardFrameScript::ShowFrame(bool visible) {
  for (Node* part :
       {leftWallObject, rightWallObject, bottomWallObject, leftCornerObject, rightCornerObject}) {
    part->SetActive(visible);
  }
}

void BoardFrameScript::UpdateFrame(float zoomToFit) {
  const float halfWidth = zoomToFit * 2.5f;
  MoveToX(*leftWallObject, kBoardCenter - halfWidth - kWallOffset);
  MoveToX(*rightWallObject, kBoardCenter + halfWidth + kWallOffset);
  MoveToX(*leftCornerObject, kBoardCenter - halfWidth + kCornerInset);
  MoveToX(*rightCornerObject, kBoardCenter + halfWidth - kCornerInset);
}

}  // namespace scoopwell
