/*
 * Carries out what play objects set off and reports each event to the solution control, so that it
 * can be part of a recorded solution. Each trigger first does its effect, if it has one here, and
 * then ends in a Record overload. Ball bombs and obstacle bombs share Detonate, which cuts the
 * sand, pushes what is in reach, shows the blast and then tells what stands in the crater.
 */
#include "core/level/play_events.h"

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/prefab_manager.h"
#include "core/sand/sand_terrain.h"
#include "core/solution/solution_control.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/common/blast.h"
#include "play/common/blast_targets.h"
#include "play/cups/basket_script.h"
#include "play/obstacles/bombs/explosion.h"
#include "play/obstacles/obstacle_script.h"
#include "screens/effects/star_party.h"

namespace scoopwell {
namespace {

// For a bomb of size 1.
constexpr float kCraterRadius = 6;
// Obstacles and balloons are in both masks, so one inside the crater can be pushed and then also
// told of the hole. Balls and spikes are only pushed, walls only told of the hole.
constexpr LayerMask kPushed =
    MaskOf(LayerNumber::Ball, LayerNumber::Obstacle, LayerNumber::StoneBall, LayerNumber::Spike,
           LayerNumber::Balloon);
constexpr LayerMask kFragile =
    MaskOf(LayerNumber::Obstacle, LayerNumber::Wall, LayerNumber::Balloon);

constexpr float kBumperHoleHeight = 5;
constexpr float kBumperHoleDistance = 3;

// The result is true whatever becomes of the event; it lets a trigger record and return in one
// statement.
bool Record(const SolutionPlayback& event) {
  GameManager::instance->solutions().RecordEvent(event);
  return true;
}

bool Record(PlaybackItem item, int index, const Node& object, PlaybackAction action) {
  return Record({item, index, XY(object.position()), object.angle(), action});
}

bool Record(const ObstacleScript& obstacle, PlaybackAction action) {
  return Record(PlaybackItem::obstacle, obstacle.index, obstacle.node(), action);
}

// One object for each collider. Telling one may destroy another.
std::vector<Ref<Node>> ObjectsWithin(Vec2 center, float radius, LayerMask layers) {
  // Collected in full before any object is told, so the callers' loops don't depend on colliders
  // that a blast may remove.
  std::vector<Ref<Node>> objects;
  for (const Collider* collider : Physics::Get().OverlapCircle(center, radius, layers)) {
    objects.emplace_back(collider->node());
  }
  return objects;
}

// The first match decides. A machine is looked for among the parents too, because the collider
// that was hit may sit on one of its parts. An object that is none of the three stays unmoved.
void Push(const Node& object, Vec2 center, float bombSize, float reach) {
  if (auto* obstacle = object.Get<ObstacleScript>()) {
    obstacle->BombDetonated(center, bombSize, reach);
  } else if (auto* ball = object.Get<BallScript>()) {
    ball->BombDetonated(center, bombSize, reach);
  } else if (auto* machine = object.GetInParents<BlastedMachine>()) {
    machine->BombDetonated(center, bombSize, reach);
  }
}

void ShowBlast(Vec3 position, float bombSize) {
  if (Node* overlay = PrefabManager::instance->GetInstance("Explosion", nullptr, position)) {
    overlay->Get<Explosion>()->Show(bombSize);
  }
  if (Node* party = GameManager::instance->AddLevelObject("BombParty", position)) {
    party->Get<StarParty>()->Show(bombSize);
  }
}

}  // namespace

bool PlayEvents::TriggerBallExplosion(const BallScript& ball, float scale) {
  // The ball's scale is relative to kBallBombSize, whereas an obstacle bomb passes its scale on as
  // the size itself.
  Detonate(ball.node(), scale * Blast::kBallBombSize);
  Log("trigger ball-bomb explosion");
  return Record(PlaybackItem::ball, ball.index, ball.node(), PlaybackAction::Explode);
}

bool PlayEvents::TriggerBombExplosion(const ObstacleScript& bomb, float scale) {
  Detonate(bomb.node(), scale);
  return Record(bomb, PlaybackAction::Explode);
}

bool PlayEvents::TriggerBalloonExplosion(const ObstacleScript& balloon) {
  Log("trigger balloon explosion");
  return Record(balloon, PlaybackAction::Explode);
}

bool PlayEvents::TriggerPinkBallExplosion(const ObstacleScript& ball) {
  Log("trigger PinkBall explosion");
  return Record(ball, PlaybackAction::Explode);
}

bool PlayEvents::TriggerBumper(const ObstacleScript& bumper) {
  const Obstacle& record = *bumper.obstacle;
  // The hole lies along the bumper's own up direction, so it turns with it. A level bumper at (10,
  // 20) has up (0, 1), which puts the hole at (10, 23); its width is the bumper's length.
  GameManager::instance->sand().CutBoxHoleAt(
      record.pos + XY(bumper.node().up()) * kBumperHoleDistance, {record.length, kBumperHoleHeight},
      record.rotation, /*animated=*/true);
  return Record(bumper, PlaybackAction::Bump);
}

bool PlayEvents::TriggerPowerUp(const ObstacleScript& powerUp, int ballIndex) {
  Log("trigger powerUp");
  // A power-up's event carries the ball's index in the place of the angle: ball 2 is stored as
  // 2.0. Whatever reads a PowerUp event must not take that number for a rotation.
  return Record({PlaybackItem::obstacle, powerUp.index, XY(powerUp.node().position()),
                 static_cast<float>(ballIndex), PlaybackAction::PowerUp});
}

bool PlayEvents::TriggerCoin(const ObstacleScript& coin) {
  PlayerData::CollectCoin(coin.index, coin.obstacle->coinValue());
  Log("trigger coin");
  return Record(coin, PlaybackAction::Pickup);
}

// Fire can catch on several kinds of object, so the component found decides the item. The item
// matters as much as the index, since a ball and a cup may both have index 2.
bool PlayEvents::TriggerFire(const Node& flamable, PlaybackAction playbackAction) {
  if (const auto* obstacle = flamable.Get<ObstacleScript>())
    return Record(*obstacle, playbackAction);
  if (const auto* ball = flamable.Get<BallScript>()) {
    return Record(PlaybackItem::ball, ball->index, flamable, playbackAction);
  }
  if (const auto* cup = flamable.Get<BasketScript>()) {
    return Record(PlaybackItem::basket, cup->index, flamable, playbackAction);
  }
  return Record(PlaybackItem::ball, 0, flamable, playbackAction);
}

void PlayEvents::Detonate(const Node& bombObj, float bombSize) {
  const Vec2 center = XY(bombObj.position());
  // Both radii grow in step with the size: at size 0.5 the crater's is 6 * 0.5 = 3.
  const float crater = kCraterRadius * bombSize;
  const float reach = Blast::kReach * bombSize;
  GameManager::instance->sand().CutRoundHoleAt(center, crater, /*animated=*/true);

  for (const Ref<Node>& object : ObjectsWithin(center, reach, kPushed)) {
    // An earlier push may have destroyed this object, hence the test of the reference. The bomb is
    // within its own reach and must not push itself.
    if (object && object != &bombObj) Push(*object, center, bombSize, reach);
  }
  ShowBlast(bombObj.position(), bombSize);
  // A fresh search, made after the pushes and with the smaller set of layers. It uses the crater's
  // radius, not the reach, because only objects where the sand was cut are meant; those without a
  // CraterVictim are passed over.
  for (const Ref<Node>& object : ObjectsWithin(center, crater, kFragile)) {
    auto* victim = object ? object->Get<CraterVictim>() : nullptr;
    if (victim) victim->BombDetonatedAndCutHole(center, bombSize, crater);
  }
}

}  // namespace scoopwell
