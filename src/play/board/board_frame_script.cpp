/*
 * Fits the frame to a board whose width follows the zoom, moving parts along x alone so that their
 * heights and depths stay as they were.
 */
#include "play/board/board_frame_script.h"

#include "core/game_globals.h"
#include "core/model/level_data.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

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
  // With a halfWidth of 10, the walls' middles lie 60 from the centre, which puts their inner
  // faces at 10. The corners' middles lie at 8.1, and the bottom is scaled by 16.2 / 26, about
  // 0.62.
  const float halfWidth = zoomToFit * GameGlobals::soilColumns / 2;
  MoveToX(*leftWallObject, kBoardCenterX - halfWidth - kWallThickness / 2);
  MoveToX(*rightWallObject, kBoardCenterX + halfWidth + kWallThickness / 2);
  MoveToX(*leftCornerObject, kBoardCenterX - halfWidth + kCornerRadius);
  MoveToX(*rightCornerObject, kBoardCenterX + halfWidth - kCornerRadius);
  const float stretch = 2 * (halfWidth - kCornerRadius) / kBottomModelLength;
  bottomWallObject->child(0).SetScale({stretch, 1, 1});
}

}  // namespace scoopwell
