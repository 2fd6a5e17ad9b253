// What a kind of obstacle needs in order to join the game: `RegisterObstacle`, and the site that
// its set-up works on. `ObstacleSetup` does the rest.
#pragma once

#include "core/model/obstacle.h"
#include "platform/base/color.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class MeshRenderer;
class ObstacleScript;
struct PhysicsSettings;

// A new copy of a kind's template. It stands at the record's position and rotation and at the
// kind's depth, a drawn kind has its path, and `ObstacleScript::Setup` has run.
struct ObstacleSite {
  // The record's ball radius, but never too small to play with.
  float ballRadius() const;
  const PhysicsSettings& physicsSettings() const;

  // Scales it to a ball of `ballRadius()`, at most that deep.
  void ScaleAsBall(float greatestDepth = kAnyDepth) const;
  // Continuous, unless the level asks for discrete balls.
  void SetBallCollisionMode() const;

  static constexpr float kAnyDepth = 1e9f;

  Node& object;
  ObstacleScript& script;
  Obstacle& record;
  // Shifts the menu's heavy buttons up.
  float main_dy = 0;
};

using ObstacleStep = void (*)(const ObstacleSite&);

// Registers the template "Obstacles/<kind>", which needs an `ObstacleScript` on its top node.
// `setUp` runs before the kind's holes are cut into the sand, and `afterHoles` after that.
void RegisterObstacle(ObstacleType type, Builder build, ObstacleStep setUp = nullptr,
                      ObstacleStep afterHoles = nullptr);

// --- For the set-ups

// Rounds the corners of the object's box collider, if it has one, within its present size.
void SetupRoundRectCollider(Node& object);

// The frame's colour; in a player's level editor, `inEditor`.
Color WallTint(Color inEditor = {0.4392157f, 0.12941177f, 0.13725491f, 1});

// These change the renderer's own material. The last two take one draw from the level's seeded
// sequence, so that no two planks show the same grain.
void Tile(MeshRenderer& renderer, Vec2 tiling);
void ShiftTextureAlong(MeshRenderer& renderer);
void TileAsPlank(MeshRenderer& renderer, float length);

}  // namespace scoopwell
