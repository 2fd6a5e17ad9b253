/*
 * Turns what happens to the ball into colour, squish and the lean of its face. Fades share one
 * routine handle and squishes another, so a newer one replaces the one under way. Each frame aims
 * the squish and rolls the inner node with the body; the late frame then rights the model, leans
 * the face and levels the shine.
 */
#include "core/game_globals.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_math.h"
#include "platform/base/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/ball/face_script.h"
#include "play/common/self_righting.h"
#include "play/common/squish.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// A hit at this speed or more flattens the ball by this share.
constexpr float kHardestHitSpeed = 40;
constexpr float kDeepestSquish = 0.1f;

}  // namespace

void BallScript::SetupColor(int colorIndex) {
  // A fade still running would paint over the new colour at its next step.
  fading_.Stop();
  palette.Paint(*renderer, colorIndex);
  if (shineObject && SettingsView::instance->contrastOn()) shineObject->SetActive(false);
}

Material& BallScript::GetBasketMaterial() const { return renderer->material(); }

void BallScript::ChangeColor(Color color) {
  fading_.Stop();
  SetGlowingColor(renderer->material(), color);
}

void BallScript::FadeToColor(Color color, float duration) {
  StartRoutine(fading_, FadeColor_CR(duration, color));
}

Routine BallScript::FadeColor_CR(float duration, Color color) {
  const Color from = renderer->material().color;
  co_await Animate(duration, [&](float t) {
    // The last step, at `duration` or past it, takes the target itself, so rounding leaves no
    // trace of the old colour.
    SetGlowingColor(renderer->material(),
                    t < duration ? QBLerp::LinearTween(from, color, t, duration) : color);
  });
}

void BallScript::Bounce(float strength) { StartRoutine(squishing_, Squish_CR(strength)); }

Routine BallScript::Squish_CR(float strength) {
  if (face) face->Bounce(lastContact_);
  co_await SpringBack_CR(*scaleObject, SquishDepth(strength, kHardestHitSpeed, kDeepestSquish), 1);
}

// The squish lies along the line to the last contact, while the model inside it rolls on.
void BallScript::OnFrame() {
  rotateObject->SetAngle(contactAngle_);
  // This is a rotation in the world, so it follows the line above: turning the parent afterwards
  // would carry the model round with it.
  innerRotateObject->SetRotation(node().rotation());
}

void BallScript::OnLateFrame() {
  if (autoTurn && !inBasket && !paused()) {
    if (GameGlobals::faceTurnSpeed > 0) TurnUpright();
    if (face) LeanFaceToCamera();
  }
  if (shineObject) shineObject->SetRotation({});
}

void BallScript::TurnUpright() {
  const float pace =
      QBMath::ProgressInIntervall(rigidBody->speed(), GameGlobals::faceMin, GameGlobals::faceMax);
  // Falls from `faceTurnSpeed` at `faceMin` to nothing at `faceMax`; midway, the pace is 0.5 and
  // the curve gives half.
  const float eagerness = QBLerp::EaseInOutCubic(GameGlobals::faceTurnSpeed, 0, pace, 1);
  TurnTowardsUpright(*model, turn_, eagerness);
}

void BallScript::LeanFaceToCamera() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vec3 sight = camera->node().position() - node().position();
  const float pitch = QBMath::FixAngle(QBMath::GetAngle(sight.z, sight.y, true) + 90);
  const float yaw = QBMath::FixAngle(QBMath::GetAngle(sight.z, sight.x, true) + 90);
  // Both factors are 1 for an upright model, 0 for one on its side and -1 for one upside down, so
  // the lean fades and then reverses as the model rolls over.
  face->node().SetLocalRotation(FromEuler({pitch * model->up().y, -yaw * model->right().x, 0}));
}

void BallScript::BallStartsMove(BallScript& ball) {
  if (face) face->LookAtBall(ball);
}

void BallScript::BallStopsMove(BallScript&) {
  if (face) face->StopLookAtBall();
}

}  // namespace scoopwell
