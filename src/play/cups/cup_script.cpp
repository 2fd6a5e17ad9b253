/*
 * Runs the flash, the hit sound and the net of a cup. `FinishSetup` stores the resting glow,
 * `HiliteBasket` filters hits by time and starts the flash routine, and that routine leads the
 * emission to the flash colour and back to the stored glow. Edit mode only moves the node to
 * another layer.
 */
#include "play/cups/cup_script.h"

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_random.h"
#include "editor/level_editor.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/physics/cloth.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr Color kFlashGlow = Color::FromBytes(176, 240, 192);
// In seconds.
constexpr float kFlashRise = 0.08f;
constexpr float kFlashFall = 0.3f;
// Longer than a whole flash of 0.08 + 0.3 = 0.38 seconds, so one flash is over before the next hit
// counts.
constexpr float kLeastTimeBetweenHits = 0.5f;

constexpr float kBoardWidth = 40;

}  // namespace

void CupScript::FinishSetup() {
  if (LevelEditor::IsEditing()) EditModeBegan();
  if (renderer) restingGlow_ = renderer->material().emission;
}

void CupScript::HiliteBasket() {
  const float now = Time::Get().now();
  // A refused hit leaves `lastHit_` alone, so steady contact still flashes about every half
  // second.
  if (now < lastHit_ + kLeastTimeBetweenHits) return;
  lastHit_ = now;

  if (SettingsView::instance->soundOn()) {
    audioSource->SetPitch(QBRandom::Range(0.95f, 1.05f));
    audioSource->Play();
  }
  if (renderer) StartRoutine(flashing_, HiliteBasketCR());
}

Routine CupScript::HiliteBasketCR() {
  MeshRenderer& flashed = hiliteRenderer ? *hiliteRenderer : *renderer;
  co_await Animate(kFlashRise, [&](float t) {
    flashed.material().emission = QBLerp::LinearTween(restingGlow_, kFlashGlow, t, kFlashRise);
  });
  FlashPeaked(kFlashGlow);
  co_await Animate(kFlashFall, [&](float t) {
    flashed.material().emission = QBLerp::LinearTween(kFlashGlow, restingGlow_, t, kFlashFall);
  });
}

void CupScript::UpdateClothWithCurrentBallList() {
  if (!cloth) return;
  // The list is rebuilt from nothing, so balls that were destroyed or left the board drop out.
  cloth->colliders.clear();
  for (const Ref<BallScript>& ball : GameManager::instance->ballList) {
    if (!ball) continue;
    const Vec3 position = ball->node().position();
    if (position.x < kBoardWidth && position.y > 0) AddToCloth(*ball);
  }
}

void CupScript::AddToCloth(const BallScript& ball) {
  if (auto* collider = ball.model->Get<ClothCollider>()) cloth->colliders.push_back(collider);
}

void CupScript::EditModeBegan() { node().SetLayer(LayerNumber::Drag); }

void CupScript::EditModeEnded() { node().SetLayer(LayerNumber::BasketBall); }

}  // namespace scoopwell
