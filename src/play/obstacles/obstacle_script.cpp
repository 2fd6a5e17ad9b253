/*
 * Gives obstacles their shared behaviour: editing, breaking, blasts, fire, pause, undo, solution
 * playback and contact sounds. Setup comes first, as it stores the record that later methods read
 * and the index by which playback finds the obstacle again. The body is optional, and much of the
 * code branches on whether there is one. Subclasses extend these methods and often rely on the
 * base part having run before their own.
 */
#include "play/obstacles/obstacle_script.h"

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/model/obstacle.h"
#include "core/sand/sand_terrain.h"
#include "core/solution/solution.h"
#include "editor/level_editor.h"
#include "platform/physics/contact.h"
#include "play/common/blast.h"
#include "play/common/edit_marker.h"
#include "play/common/sand_damping.h"
#include "play/common/surface_sounds.h"
#include "play/common/tags.h"
#include "play/elements/fire/flamable_part_script.h"
#include "play/elements/fire/flamable_script.h"
#include "play/obstacles/bombs/bomb_script.h"
#include "play/obstacles/breakables/breakable_wall_script.h"
#include "play/obstacles/edit_wireframe.h"

namespace scoopwell {
namespace {

constexpr float kLeastRecordedMove = 0.01f;
// In board units a second.
constexpr float kLeastAudibleHit = 1;
constexpr float kHitVolumePerSpeed = 0.02f;
// A tilt counts for more along y: a tilt of (1, 1) pushes with (1, 1.2) times the tilt force.
constexpr Vec2 kTiltShare{1, 1.2f};

// To an obstacle, balls and spikes sound as hard as a wall.
Surface SurfaceUnderObstacle(std::string_view tag) {
  return tag == tags::kBall || tag == tags::kSpike ? Surface::Wall : SurfaceOf(tag);
}

}  // namespace

void ObstacleScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  obstacle = std::move(record);
  index = obstacleIndex;
  // A body set beforehand is kept; the search is for obstacles that have none assigned.
  if (!rigidBody) rigidBody = node().GetInChildren<RigidBody>();
  flamableScript = node().Get<FlamableScript>();
  // Steps saved before this setup must not be restored into the new record.
  savedProps_ = {};
  shouldSaveStateForUndo = rigidBody != nullptr;
  if (!LevelEditor::IsEditing()) return;
  EditModeBegan();
  // A rebuilt level keeps the designer's selection.
  LevelEditor& editor = *LevelEditor::instance;
  if (editor.selectedObstacle == obstacle) editor.StartDragObstacle(*this, false);
}

void ObstacleScript::UpdateScale(Vec3 scale) { node().SetScale(scale); }

// Takes the obstacle out of play without destroying it, so that undo can bring it back. An
// obstacle with a polygon outline also cuts that shape from the sand, at the record's position and
// rotation.
void ObstacleScript::Break() {
  if (const auto* outline = node().Get<PolygonCollider>()) {
    GameManager::instance->sand().CutPolygon(obstacle->pos, *outline, 1, obstacle->rotation);
  }
  // On a second break the node is already on the hidden layer, and storing that would make the
  // undo leave it hidden.
  if (!isBroken) layerBeforeBreak_ = node().layer();
  node().SetLayer(LayerNumber::Hidden);
  isBroken = true;
}

// Leaves isBroken as it is; RestoreStateForUndo sets the flag right after this call.
void ObstacleScript::UndoBreak() {
  node().SetLayer(layerBeforeBreak_);
  if (auto* breakable = node().Get<BreakableWallScript>()) breakable->UndoBreak();
}

void ObstacleScript::BombDetonated(Vec2 center, float radius, float effectRadius) {
  const Blast blast = Blast::At(XY(node().position()), center, radius, effectRadius);
  if (rigidBody && blast.reaches()) {
    auto* bomb = node().Get<BombScript>();
    // A bomb caught in the blast goes off itself after the delay, instead of being pushed.
    bomb ? bomb->ExplodeOnBlast(blast.delay) : StartRoutine(BlastWave_CR(rigidBody, blast));
  }
  if (flamableScript) flamableScript->FeelBlast(blast);
}

// Fire can pass either way between the two, but a shield on the other one stops both directions.
void ObstacleScript::TestFire(const Collider& other) {
  FlamableScript* theirs = FlamablePartScript::OwnerOf(other);
  if (!flamableScript || !theirs || theirs->isShielded()) return;
  if (flamableScript->isBurning() && theirs->canCatchFire()) theirs->Ignite();
  if (flamableScript->canCatchFire() && theirs->isBurning()) flamableScript->Ignite();
}

const Node& ObstacleScript::movingPart() const { return rigidBody ? rigidBody->node() : node(); }

// False once the obstacle is burnt down, broken, inactive or on the hidden layer.
bool ObstacleScript::inPlay() const {
  if (flamableScript && flamableScript->isBurntDown()) return false;
  return node().activeInScene() && !isBroken && node().layer() != LayerNumber::Hidden;
}

void ObstacleScript::DidTilt(Vec3 tilt) {
  if (rigidBody) rigidBody->AddForce(XY(tilt) * kTiltShare * GameGlobals::tiltForce);
}

// A water box's drops hang under it, so the broadcast reaches them by itself.
void ObstacleScript::Pause() {
  if (obstacle->type == ObstacleType::WaterBox) Log("Pause in WaterBox");
  // Any other body is anchored, or held by another script, and must not be set loose afterwards.
  if (rigidBody && rigidBody->type() == BodyType::Dynamic) hold_.Hold(*rigidBody);
}

void ObstacleScript::Resume() {
  if (obstacle->type == ObstacleType::WaterBox) Log("Resume in WaterBox");
  if (rigidBody) hold_.Release(*rigidBody);
}

// A seesaw's pivot stays where it is; what moves is the door that carries the body.
Node& ObstacleScript::PartToUndo() const {
  // The seesaw case needs a body.
  return obstacle->type == ObstacleType::SeeSaw ? rigidBody->node() : node();
}

void ObstacleScript::SaveStateForUndo() {
  if (!shouldSaveStateForUndo) return;
  // Without a body there is just the position and the broken flag to keep; restoring skips the
  // other fields by the same test.
  if (!rigidBody) return savedProps_.Push({.pos = node().position(), .isBroken = isBroken});
  savedProps_.Push({PartToUndo().position(), rigidBody->rotation(), rigidBody->velocity(),
                    rigidBody->angularVelocity(), isBroken});
}

void ObstacleScript::RestoreStateForUndo() {
  const SavedProps* props = savedProps_.StepBack();
  // Nothing is left to go back to, so the obstacle stays as it is.
  if (!props) return;
  if (rigidBody) {
    rigidBody->SetRotation(props->rotation);
    rigidBody->SetVelocity(props->velocity);
    rigidBody->SetAngularVelocity(props->angularVelocity);
  }
  PartToUndo().SetPosition(props->pos);
  // Compares the present flag with the saved one, so it must run before the flag is overwritten.
  // An obstacle that was already broken at the saved step stays hidden.
  if (isBroken && !props->isBroken) UndoBreak();
  isBroken = props->isBroken;
}

void ObstacleScript::RecordChanges(SolutionPlaybackFrame& frame) {
  if (obstacle->type == ObstacleType::Trapdoor) return;
  const Vec3 position = node().position();
  // Measured from the last recorded position, not the last frame, so slow creeping adds up: with
  // moves of 0.004, the third one is recorded. A turn on the spot is not recorded here.
  if (glm::distance(position, lastPos_) < kLeastRecordedMove) return;
  frame.pList.emplace_back(PlaybackItem::obstacle, index, XY(position), node().angle());
  lastPos_ = position;
}

bool ObstacleScript::IsOwn(const SolutionPlayback& move) const {
  // Both parts are needed, since the index alone does not tell an obstacle from another kind of
  // item.
  return move.item == PlaybackItem::obstacle && move.i == index;
}

void ObstacleScript::Playback(const SolutionPlayback& move) {
  if (obstacle->type == ObstacleType::Trapdoor || !IsOwn(move)) return;
  // A recorded move has no depth of its own here, so the node keeps its z.
  node().SetPose(move.ToVector3(node().position().z), FromEuler(move.ToEulerAngle()));
}

void ObstacleScript::EditModeBegan() {
  // With the editor's handles on there is no wireframe, but the node still moves to the drag
  // layer.
  if (!GameGlobals::editorHandles && obstacle) {
    const WireframeFit fit = WireframeFor(*obstacle);
    MarkForEditing(*this, wireframe_, fit.scale, fit.position);
  }
  node().SetLayer(LayerNumber::Drag);
}

void ObstacleScript::EditModeEnded() {
  if (wireframe_) wireframe_->Destroy();
  // A subclass that plays on another layer has to set it again after this call, as MarkerScript
  // does.
  node().SetLayer(LayerNumber::Obstacle);
}

void ObstacleScript::OnContactBegin(const Contact& contact) {
  // Stands before the sound checks, so a board without sounds scrapes too.
  if (rigidBody && obstacle && obstacle->type == ObstacleType::Board &&
      SandTerrain::IsSandOrArcWall(contact.otherObject())) {
    ScrapeOnSand(*rigidBody);
  }
  const std::string& tag = contact.other.node().tag();
  const float speed = contact.relativeSpeed();
  if (!sounds || waterBoxChild || speed < kLeastAudibleHit || tag == tags::kSand) return;
  // A hit at speed 10 has a volume of 0.2.
  sounds->Hit(SurfaceUnderObstacle(tag), speed * kHitVolumePerSpeed);
}

void ObstacleScript::OnContactStay(const Contact& contact) {
  const std::string& tag = contact.other.node().tag();
  if (!sounds || !rigidBody || waterBoxChild || tag == tags::kBalloon) return;
  const auto* other = contact.otherObject().Get<ObstacleScript>();
  // Rolling is silent if either of the two is a water box's child.
  if (other && other->waterBoxChild) return;
  // The loudness follows this body's own speed, not the speed between the two.
  sounds->Roll(tag == tags::kHinge ? Surface::Wall : SurfaceUnderObstacle(tag), rigidBody->speed());
}

void ObstacleScript::OnContactEnd(const Contact& contact) {
  if (sounds) sounds->StopRolling(SurfaceUnderObstacle(contact.other.node().tag()));
}

}  // namespace scoopwell
