/*
 * Melts the ball into slime and back. `Switch` records the direction in `powerOn_` and starts one
 * routine that fades the ball, flattens its face and sets the slime's opacity. While the ball is
 * melted, `OnLateFrame` keeps it hidden in each frame. Undoing or removing the power skips the
 * melting and restores the ball at once.
 */
#include "play/powers/effects/power_up_slime_script.h"

#include "core/math/qb_lerp.h"
#include "core/model/ball_item.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "play/ball/ball_script.h"
#include "play/ball/face_script.h"
#include "play/powers/slime/slime_script.h"
#include "play/templates/face.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr float kMeltingTime = 1;
constexpr float kFlatFaceDepth = 0.1f;

}  // namespace

void PowerUpSlimeScript::StartPower(BallScript& ball, int steps) {
  PowerScript::StartPower(ball, steps);
  slime->ball = &ball;
  const Color color = ball.GetBallColor(static_cast<int>(ball.ballItem->ballColor));
  for (SpriteRenderer* sprite : sprites) sprite->color = color.WithAlpha(1);
  Switch(true);
}

void PowerUpSlimeScript::Restart() {
  PowerScript::Restart();
  // A ball that is already slime, or turning into it, doesn't melt a second time.
  if (!powerOn_) Switch(true);
}

void PowerUpSlimeScript::EndPower() {
  // The base class's `EndPower` isn't called here but at the end of the routine, once the ball is
  // back. As `powerOn_` is then false, a repeated call does nothing.
  if (powerOn_) Switch(false);
}

void PowerUpSlimeScript::UndoPower() {
  RestoreBall();
  PowerScript::UndoPower();
}

void PowerUpSlimeScript::RemovePower() {
  RestoreBall();
  PowerScript::RemovePower();
}

void PowerUpSlimeScript::Switch(bool on) {
  powerOn_ = on;
  StartRoutine(scaling_, Scale_CR());
}

Routine PowerUpSlimeScript::Scale_CR() {
  // Copied, so that this run keeps its direction even if `powerOn_` changes meanwhile.
  const bool on = powerOn_;
  ShowShine(!on);
  co_await Animate(kMeltingTime, [&](float t) {
    const float faded = QBLerp::EaseInOutCubic(0, 1, t, kMeltingTime);
    const float flattened = QBLerp::EaseOutBounce(0, 1, t, kMeltingTime);
    SetBallAlpha(on ? 1 - faded : faded);
    // When melting, a `flattened` of 0.5 gives a depth of 0.55, midway between 1 and 0.1.
    SetFaceDepth(glm::mix(1.f, kFlatFaceDepth, on ? flattened : 1 - flattened));
    slime->opacity = on ? flattened : 1 - faded;
  });
  if (on) co_return;
  // Sets the exact final values before the slime goes and the power ends.
  RestoreBall();
  slime->node().SetActive(false);
  PowerScript::EndPower();
}

// After the ball has leant its face, and whatever another power has painted it.
void PowerUpSlimeScript::OnLateFrame() {
  // While the routine runs it sets the alpha itself, and hiding the ball here would spoil the
  // fade.
  if (state() == PowerUpState::Idle || !powerOn_ || scaling_.running()) return;
  SetBallAlpha(0);
  if (ball().face) ball().face->node().SetRotation({});
}

void PowerUpSlimeScript::SetBallAlpha(float alpha) {
  MeshRenderer& renderer = *ball().renderer;
  for (int tone = 0; tone < renderer.materialCount(); ++tone) {
    Material& material = renderer.material(tone);
    material.color.a = alpha;
    // Only a partly faded ball needs blending and its own drawing order; at full alpha both return
    // to normal.
    material.blend = alpha < 1 ? Blend::Transparent : Blend::Opaque;
    material.order = alpha < 1 ? kFadingBallOrder : 0;
  }
  renderer.SetEnabled(alpha > 0);
}

void PowerUpSlimeScript::SetFaceDepth(float depth) {
  if (ball().face) ball().face->node().SetScale({1, 1, depth});
}

void PowerUpSlimeScript::ShowShine(bool shown) {
  Node* shine = ball().shineObject;
  // With the contrast setting on, the shine stays off even when the ball is restored.
  if (shine) shine->SetActive(shown && !SettingsView::instance->contrastOn());
}

void PowerUpSlimeScript::RestoreBall() {
  SetBallAlpha(1);
  SetFaceDepth(1);
  ShowShine(true);
}

}  // namespace scoopwell
