/*
 * Carries a ball from set-up through play to its loss. Each step reads the body's velocity first
 * and works from it: a ball that comes to rest is checked for a cup, a moving one for having left
 * its cup, and one that falls too far is lost. Blasts, pauses, undo and replay act between steps
 * on the same body and flags, and a caught ball is exempt from blasts and from resuming.
 */
#include "play/ball/ball_script.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/level/play_events.h"
#include "core/prefab_manager.h"
#include "core/solution/solution.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/level_editor.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "play/ball/face_script.h"
#include "play/common/blast.h"
#include "play/common/edit_marker.h"
#include "play/common/sand_damping.h"
#include "play/elements/fire/flamable_script.h"
#include "play/obstacles/bombs/bomb_script.h"
#include "play/powers/power_container_script.h"

namespace scoopwell {
namespace {

// In board units a second.
constexpr float kWorthWatchingSpeed = 1;
// A ball is lost when it is both this fast and this low.
constexpr float kLostSpeed = 100;
constexpr float kLostHeight = -100;

constexpr float kLeastRecordedMove = 0.01f;

}  // namespace

void BallScript::Setup(std::shared_ptr<BallItem> item, int ballIndex) {
  ballItem = std::move(item);
  index = ballIndex;
  // The node is scaled by the diameter, so a radius of 0.5 gives a scale of 1.
  node().SetScale(2 * ballItem->radius);
  node().SetLayer(LayerNumber::Ball);
  renderer->node().SetLayer(LayerNumber::Ball);
  ballItem->isFull = false;
  flamableScript = node().Get<FlamableScript>();

  ballColor = static_cast<int>(ballItem->ballColor);
  SetupColor(ballColor);
  GameManager::instance->ballColors = palette.ballColors;

  // Comes after the layers are set, since editing moves the node from `Ball` to `Drag`.
  if (LevelEditor::IsEditing()) EditModeBegan();
  if (AdminSettingsView::instance->faceButton->changed()) SwapFace();
  respawned = false;
  savedProps_ = {};
  originalSize = innerRotateObject->scale().x;
  originalMass = rigidBody->mass();
}

void BallScript::SwapFace() {
  if (face) {
    std::exchange(face, nullptr)->node().SetActive(false);
  } else if (Node* made = PrefabManager::instance->GetInstance("Face", model)) {
    face = made->Get<FaceScript>();
    // Without its ball the face would not move its irises.
    face->ball = this;
  }
}

void BallScript::OnStep() {
  if (!ballItem) return;
  vel_ = rigidBody->velocity();
  speed = glm::length(vel_);
  // Motion starts above one speed but ends here only when braking brings the ball to 0, so a slow
  // roll does not flicker between the two states.
  if (speed > kStartsMovingSpeed) isMoving = true;
  if (isMoving) SlowToRest();
  // Its catch may have ended the level.
  if (!alive()) return;

  GameManager& game = *GameManager::instance;
  if (game.keepBallsInCreativeLevel) ReportMotion();
  if (isMoving && !correctBasketColor) CheckIfBallLeftBasket();
  waterDropsInContact.CarryBall(*rigidBody);

  // Both limits must be passed: at speed 120 and height -80 the ball plays on.
  if (speed > kLostSpeed && node().position().y < kLostHeight) {
    Log("Ball lost");
    Vanish();
    if (game.levelData->levelType != LevelType::normal) return;
    // Losing a ball that has no cup does not end the game.
    if (ballItem->hasCup()) game.GameOver();
    ReleaseBalloons();
  }
}

void BallScript::SlowToRest() {
  speed = BrakeWhenSlow(*rigidBody);
  if (speed > 0) return;
  vel_ = {};
  isMoving = false;
  CheckBallInBasket();
}

void BallScript::ReportMotion() {
  GameManager& game = *GameManager::instance;
  const bool watched = game.movingBall == this;
  if (isMoving && speed > kWorthWatchingSpeed && !watched) game.BallMoves(*this);
  if (speed < kWorthWatchingSpeed && watched) game.BallStopsMoving(*this);
}

// The object is hidden, not destroyed, so `OnStep` can still use it after this call.
void BallScript::Vanish() {
  node().SetLayer(LayerNumber::Hidden);
  node().SetActive(false);
}

void BallScript::BombDetonated(Vec2 center, float radius, float effectRadius) {
  if (isCaught()) return;
  ForgetBasket();
  const Blast blast =
      Blast::At(XY(node().position()), center, radius, effectRadius, Blast::kBallNearest);
  // Started without a handle, so a second blast does not cut the first one short.
  if (blast.reaches()) StartRoutine(BlastWave_CR(rigidBody, blast));
  if (flamableScript) flamableScript->FeelBlast(blast);
}

void BallScript::BombDidExplode(const BombScript& bomb) {
  BombDetonated(XY(bomb.node().position()), bomb.scale(), Blast::kReach * bomb.scale());
}

void BallScript::BallDidExplode(const BallScript& ball) {
  // `Explode` deals with the ball's own kick.
  if (&ball == this) return;
  BombDetonated(XY(ball.node().position()), Blast::kBallBombSize,
                Blast::kReach * Blast::kBallBombSize);
}

void BallScript::Explode() {
  // The kick is that of a bomb this far away.
  constexpr float kSidewaysDistance = 120;
  constexpr float kUpwardsDistance = 160;
  constexpr float kStrength = GameGlobals::bombForce * 20;

  if (GameGlobals::bombPowerLethal) {
    GameManager::instance->BallIsLost(true);
    node().SetLayer(LayerNumber::Hidden);
    renderer->node().SetLayer(LayerNumber::Hidden);
  } else if (contacts_.size() == 1) {
    const Vec3 away = node().position() - Vec3(collisionPoint_, 0);
    // The lower limit on the distance caps the force: a contact nearer than 120 gives `kStrength /
    // 120`, a third more than the upward kick below.
    const float force = kStrength / std::max(glm::length(away), kSidewaysDistance);
    // The sideways part is doubled: a direction of (0.6, 0.8) becomes (1.2, 0.8) before the force
    // scales it.
    rigidBody->AddImpulse(XY(Normalized(away)) * Vec2(2, 1) * force);
  } else if (!contacts_.empty()) {
    Log("ball will get force upwards");
    rigidBody->AddImpulse({0, kStrength / kUpwardsDistance});
  } else {
    Log("ball was in the air");
  }
  GameManager::instance->events().TriggerBallExplosion(*this, 1);
}

void BallScript::DidTilt(Vec3 tilt) {
  rigidBody->AddForce(XY(tilt) * Vec2(1, 1.2f) * GameGlobals::tiltForce);
}

void BallScript::Pause() { hold_.Hold(*rigidBody); }

void BallScript::Resume() {
  // A caught ball stays held when the game runs on; `Apply` lets go of it if an undo takes it out
  // of the cup.
  if (!isCaught() && hold_.Release(*rigidBody)) CheckBallInBasket();
}

void BallScript::SaveStateForUndo() {
  // The values fill the fields of `SavedProps` by position, so both must keep the same order.
  savedProps_.Push({rigidBody->position(), rigidBody->rotation(), rigidBody->velocity(),
                    rigidBody->angularVelocity(), inBasket, correctBasketColor, ballColor,
                    inBasketItem_});
}

void BallScript::RestoreStateForUndo() {
  if (const SavedProps* props = savedProps_.StepBack()) Apply(*props);
}

// Takes the ball back to a saved state. `Release` stands before the pause test because `&&` would
// otherwise skip it while the game runs and leave the ball held.
void BallScript::Apply(const SavedProps& props) {
  const bool wasCaught = props.inBasket && props.correctBasketColor;
  // A caught ball has not moved since, but for settling down, which must not be taken back.
  if (wasCaught && isCaught()) return;

  // A caught ball sits out the end of a pause, so it may be held although the game runs.
  const bool staysPaused = hold_.Release(*rigidBody) && GameManager::instance->physicsPaused;
  // Undoes the present stay in a cup with the present flag, so it must run before the saved flags
  // overwrite it.
  if (inBasket) UndoBallInBasket(correctBasketColor);
  rigidBody->SetPosition(props.pos);
  rigidBody->SetRotation(props.rotation);
  rigidBody->SetVelocity(props.velocity);
  rigidBody->SetAngularVelocity(props.angularVelocity);
  inBasket = props.inBasket;
  correctBasketColor = props.correctBasketColor;
  inBasketItem_ = props.inBasketItem;
  // A new colour outlasts the power that gave it.
  if (std::exchange(ballColor, props.ballColor) != props.ballColor) SetupColor(ballColor);
  // The hold is renewed last, once body, flags and colour are those of the saved moment.
  if (staysPaused) Pause();
}

void BallScript::RecordChanges(SolutionPlaybackFrame& frame) {
  const Vec3 position = node().position();
  // A power counts steps, so its replay needs every one of them.
  const bool hasPower = powerContainer && powerContainer->HasPower();
  // The distance is taken from the last recorded place, not the last step, so slow rolling adds
  // up: at 0.004 a step, the third step makes 0.012 and is recorded.
  if (!hasPower && glm::distance(position, lastRecordedPos_) < kLeastRecordedMove) return;
  frame.pList.emplace_back(PlaybackItem::ball, index, XY(position), node().angle());
  lastRecordedPos_ = position;
}

void BallScript::Playback(const SolutionPlayback& move) {
  if (move.item != PlaybackItem::ball || move.i != index) return;
  // The recorded position is flat, so the ball keeps its own depth.
  node().SetPose(move.ToVector3(node().position().z), FromEuler(move.ToEulerAngle()));
}

void BallScript::EditModeBegan() {
  if (!GameGlobals::editorHandles) MarkForEditing(*this, wireframe_, Vec3(1));
  node().SetLayer(LayerNumber::Drag);
}

void BallScript::EditModeEnded() {
  // There is no marker when the editor draws handles.
  if (wireframe_) wireframe_->Destroy();
  node().SetLayer(LayerNumber::Ball);
}

}  // namespace scoopwell
