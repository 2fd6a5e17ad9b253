/*
 * Gives the set-up steps of the kinds their shared tools: ball sizes and collision mode, rounded
 * box colliders, wall colour and texture placement. The site's methods read the record and the
 * current level, so the game manager must have its level data before they are called.
 */
#include "core/obstacles/obstacle_site.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/math/qb_random.h"
#include "core/obstacles/obstacle_kinds.h"
#include "editor/level_editor.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

constexpr float kCornerShare = 0.4f;
constexpr float kLargestCorner = 1;
constexpr float kPlankTilesPerUnit = 0.025f;

}  // namespace

float ObstacleSite::ballRadius() const { return PlayableRadius(record); }

const PhysicsSettings& ObstacleSite::physicsSettings() const {
  return GameManager::instance->levelData->physicsSettings;
}

// Only z is capped. A ball radius of 1.5 with a greatest depth of 2 gives a scale of 3 by 3 by 2.
void ObstacleSite::ScaleAsBall(float greatestDepth) const {
  const float diameter = 2 * ballRadius();
  object.SetScale({diameter, diameter, std::min(diameter, greatestDepth)});
}

void ObstacleSite::SetBallCollisionMode() const {
  script.rigidBody->SetContinuous(!GameManager::instance->levelData->discreteBalls);
}

void SetupRoundRectCollider(Node& object) {
  auto* box = object.Get<BoxCollider>();
  const Vec2 size = XY(object.scale());
  const float shorter = std::min(size.x, size.y);
  // A side of zero would make the division below fail.
  if (!box || shorter <= 0) return;
  // Staying under half of the shorter side keeps the inner box larger than zero.
  const float corner = std::min(kCornerShare * shorter, kLargestCorner);
  Log("round rect radius:{}", corner);
  box->SetEdgeRadius(corner);
  // The edge radius adds to the box on every side, so the box shrinks by twice that much, and
  // dividing by the scale makes the size local. A 4 by 1 object gets a corner of 0.4 and an inner
  // box of 3.2 by 0.2, stored as 0.8 by 0.2.
  box->SetSize((size - 2 * corner) / size);
}

Color WallTint(Color inEditor) {
  // On a development device the frame's colour is used even in the editor.
  const bool playersEditor = LevelEditor::IsOn() && !Device::Get().isDevelopment();
  return playersEditor ? inEditor : GameManager::instance->frameColor;
}

void Tile(MeshRenderer& renderer, Vec2 tiling) { renderer.material().tiling = tiling; }

void ShiftTextureAlong(MeshRenderer& renderer) {
  renderer.material().offset = {QBRandom::Value(1), 0};
}

void TileAsPlank(MeshRenderer& renderer, float length) {
  // A plank of length 20 shows half of the texture's width.
  Tile(renderer, {length * kPlankTilesPerUnit, 1});
  renderer.material().offset = {0, QBRandom::Value(1)};
}

}  // namespace scoopwell
