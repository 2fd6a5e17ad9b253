/*
 * Turns a record into a board object in a fixed order: migrate the record, find the template,
 * check the version, place the copy, run the script's set-up, list the object, then run the kind's
 * own steps around the cutting of its holes. Those steps come from a table that registration
 * fills, so a kind has to be registered before a level uses it. The list of level objects is the
 * shared state: later hole cutting and the search by record both walk it.
 */
#include "core/obstacles/obstacle_setup.h"

#include <map>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "core/obstacles/obstacle_holes.h"
#include "core/obstacles/obstacle_kinds.h"
#include "core/obstacles/obstacle_site.h"
#include "core/prefab_manager.h"
#include "core/sand/sand_terrain.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/obstacles/obstacle_script.h"
#include "play/obstacles/polygon_mesh.h"

namespace scoopwell {
namespace {

// Added to the caller's `dz` for a kind without a depth: with a `dz` of -1, a StoneBox stands at
// 3.6, while a Peg stays at 4.
constexpr float kDefaultDepth = 4.6f;
const std::string kTemplateFolder = "Obstacles/";

struct OwnSteps {
  ObstacleStep setUp = nullptr;
  ObstacleStep afterHoles = nullptr;
};

// The map is made at the first call. Asking for a type that never registered adds an entry with
// two null steps, which the caller skips.
OwnSteps& OwnStepsOf(ObstacleType type) {
  static std::map<ObstacleType, OwnSteps> steps;
  return steps[type];
}

// Version 2 marked a special balloon by its radius, which now says how much room it gets.
void MigrateBalloon(Obstacle& record) {
  // The change is written into the shared record, so the level's own data is migrated too. A
  // version 2 balloon of radius 4 becomes special, with radius 1 and version 3. The new version
  // keeps it from being migrated again and is still below the Balloon limit of 4.
  if (record.type != ObstacleType::Balloon || record.version != 2 || record.radius < 3) return;
  record.special = true;
  record.radius = 1;
  record.version = 3;
}

// A balloon of version 1 keeps the template named after its kind. Migration only raises 2 to 3, so
// it doesn't affect this choice.
std::string TemplateName(const Obstacle& record) {
  const bool newBalloon = record.type == ObstacleType::Balloon && record.version >= 2;
  return newBalloon ? "Balloon2" : NameOf(record.type);
}

// The type must have a row in the table, as the lookup is not checked for null. A version at or
// above the limit doesn't stop the build; it only raises the builder's flag, and the text names
// the last such record.
void CheckVersion(const Obstacle& record) {
  const std::optional<int> limit = FindKind(record.type)->versionLimit;
  if (!limit || record.version < *limit) return;
  LevelBuilder& builder = GameManager::instance->builder();
  builder.updateRequired = true;
  builder.updateInfo = fmt::format("{} v{}", NameOf(record.type), record.version);
}

// A missing path is filled in on the record itself, so whatever reads the record afterwards sees
// the same path as the mesh.
void HandOverPath(Node& object, Obstacle& record) {
  if (record.path.empty()) record.path = record.GetDefaultPath();
  object.Get<PolygonMesh>()->SetPath(record.path, /*drawMesh=*/false);
}

void RunOwnSteps(const ObstacleSite& site, float padding) {
  // A pink ball that is switched off runs no steps and cuts no holes, yet it stays in the level's
  // list and is still returned to the caller.
  if (site.record.type == ObstacleType::PinkBall && !GameGlobals::oldPinkBall) {
    return site.object.SetActive(false);
  }
  const OwnSteps& steps = OwnStepsOf(site.record.type);
  if (steps.setUp) steps.setUp(site);
  CutHolesAtSetUp(site.script, padding);
  if (steps.afterHoles) steps.afterHoles(site);
}

}  // namespace

// Registering a type again replaces both of its steps, and a step left out becomes null.
void RegisterObstacle(ObstacleType type, Builder build, ObstacleStep setUp,
                      ObstacleStep afterHoles) {
  Templates::Get().Register(kTemplateFolder + NameOf(type), std::move(build));
  OwnStepsOf(type) = {setUp, afterHoles};
}

Node* ObstacleSetup::SetupObstacle(int i, const std::shared_ptr<Obstacle>& obstacle, float dz,
                                   float padding, float main_dy) {
  GameManager& game = *GameManager::instance;
  Obstacle& record = *obstacle;
  MigrateBalloon(record);
  const std::string name = TemplateName(record);
  const ObstacleKind* kind = FindKind(record.type);
  // An unknown kind skips the template lookup and leaves `prefab` null, so `kind` can be used
  // freely after the check below.
  const Template* prefab =
      kind ? PrefabManager::instance->getPrefab(kTemplateFolder + name) : nullptr;
  if (!prefab) {
    LogWarning("no template for obstacle {}", name);
    return nullptr;
  }
  CheckVersion(record);

  const Vec3 position{record.pos, kind->depth.value_or(dz + kDefaultDepth)};
  Node& object = prefab->Instantiate(game.obstaclesParent, position);
  object.SetAngle(record.rotation);
  auto* script = object.Get<ObstacleScript>();
  // The copy already stands on the board here, so it has to be destroyed. It hasn't been listed
  // yet, so nothing else needs undoing.
  if (!script) {
    LogError("obstacle not found!");
    object.Destroy();
    return nullptr;
  }
  if (kind->isDrawn) HandOverPath(object, record);
  script->Setup(obstacle, i);
  // Listed before the kind's own steps run, so that a step which searches the level's objects can
  // already find this one.
  game.levelObjects.push_back(object);
  RunOwnSteps({object, *script, record, main_dy}, padding);
  return &object;
}

void ObstacleSetup::MakeHolesInSandForAllObstaclesAndBalls() {
  GameManager& game = *GameManager::instance;
  // A copy, for a cut may add its debris to the list.
  for (const Node* object : std::vector(game.levelObjects)) {
    // Entries become null when their object is destroyed.
    if (!object) continue;
    if (const auto* obstacle = object->Get<ObstacleScript>()) MakeHoleForObstacle(*obstacle);
    if (const auto* ball = object->Get<BallScript>()) {
      game.sand().CutRoundHoleAt(XY(object->position()), ball->ballItem->radius + kSnugHolePadding);
    }
  }
}

void ObstacleSetup::MakeHoleForObstacle(const ObstacleScript& obstacle) {
  if (!obstacle.obstacle) return;
  // A turbine has its version checked again at every recut, which can raise the update flag again.
  if (obstacle.obstacle->type == ObstacleType::Turbine) CheckVersion(*obstacle.obstacle);
  CutHolesAgain(obstacle);
}

ObstacleScript* ObstacleSetup::Find(const Obstacle& record) const {
  for (const Node* object : GameManager::instance->levelObjects) {
    auto* script = object ? object->Get<ObstacleScript>() : nullptr;
    // Compares addresses, not contents: a copy of a record with equal values finds nothing.
    if (script && script->obstacle.get() == &record) return script;
  }
  return nullptr;
}

}  // namespace scoopwell
