/*
 * Runs an object's fire from one step counter. The owner's `fireState` picks what a physics step
 * does: count up while burning, down while healing, and up again while the remains crumble. The
 * count becomes a progress from 0 to 1, which drives the charring of the meshes and the alpha of
 * the sprites. When a count ends, the owner is told or its state is changed, which selects the
 * next phase. `Init` has to come first, as it stores the owner and fills the lists that the other
 * methods work on.
 */
#include "play/elements/fire/fire_party.h"

#include <cmath>

#include "core/layer_number.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_random.h"
#include "core/prefab_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "play/elements/fire/charring.h"
#include "play/elements/fire/fire_part.h"
#include "play/elements/fire/flamable_part_script.h"
#include "play/elements/fire/flamable_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// In physics steps.
constexpr int kFlameTime = 120;
constexpr int kBurnTime = 180;
constexpr int kHealTime = 300;
constexpr int kDissolveTime = 30;
constexpr int kLingerTime = 120;

constexpr float kFadeSeconds = 1;

void Hide(Node& node) {
  node.SetLayer(LayerNumber::Hidden);
  for (Node* child : node.children()) Hide(*child);
}

}  // namespace

// Sorts the parts that have registered by now; one that registers later gets no flames from this
// party. A part may give both a collider and something to show, but a sprite takes precedence over
// a mesh.
void FireParty::Init(FlamableScript& flamable) {
  flameScript_ = flamable;
  for (FlamablePartScript* part : flamable.flamables) {
    if (!part) continue;
    if (auto* collider = part->node().Get<Collider>()) {
      (part->inflamable ? inflamables_ : colliders_).push_back(collider);
    }
    if (auto* sprite = part->node().Get<SpriteRenderer>()) {
      spriteParts_.push_back(sprite);
    } else if (auto* renderer = part->node().Get<MeshRenderer>(); renderer && renderer->mesh) {
      fireParts_.push_back(
          PrefabManager::instance->GetInstance("FirePart", &node())->Get<FirePart>());
      fireParts_.back()->Init(*renderer);
    }
  }
  // The first sprite's alpha and the first mesh's glow stand for all of them when they are faded
  // back.
  if (!spriteParts_.empty()) startAlpha_ = spriteParts_.front()->color.a;
  if (!fireParts_.empty()) coldGlow_ = fireParts_.front()->renderer->sharedMaterial()->emission;
}

Node* FireParty::fuel() const { return flameScript_->fuel; }

void FireParty::ForEachFirePart(void (FirePart::*action)()) {
  for (FirePart* part : fireParts_) {
    if (part) (part->*action)();
  }
}

// Progress carries over from healing, though the two phases differ in length: healed down to 150
// of 300 steps is 0.5, so burning goes on from step 90 of 180. Relit at 0.75 it starts at step
// 135, past the flames' time, and none rise.
void FireParty::FireOn() {
  counter_ = static_cast<int>(std::ceil(fireProgress_ * kBurnTime));
  if (counter_ < kFlameTime) ForEachFirePart(&FirePart::Play);
  if (!flameScript_->combustible) StartRoutine(glowing_, Glow_CR(glowColor));
  if (!SettingsView::instance->soundOn()) return;
  // Silence first, because the fade starts from the volume it finds. The random offset keeps
  // several fires from sounding in unison.
  audioSource->SetVolume(0);
  audioSource->Stop();
  audioSource->SetTime(QBRandom::value() * audioSource->clip().length());
  audioSource->Play();
  StartRoutine(fading_, FadeSound_CR(1));
}

void FireParty::FireOff() {
  ForEachFirePart(&FirePart::Stop);
  if (!flameScript_->combustible) StartRoutine(glowing_, Glow_CR(coldGlow_));
  // The same conversion the other way: put out at step 90 of 180, it has 150 of 300 steps left to
  // heal.
  counter_ = static_cast<int>(std::ceil(fireProgress_ * kHealTime));
  if (SettingsView::instance->soundOn()) hissSource->Play();
  StartRoutine(fading_, FadeSound_CR(0));
}

// The count starts again at 0 for `Crumble`. What remains after the fire becomes solid, while the
// burnt pieces lose their colliders and their bodies are halted and taken out of the simulation.
void FireParty::Dissolve() {
  counter_ = 0;
  for (Collider* collider : inflamables_) {
    if (collider) collider->SetEnabled(true);
  }
  for (Collider* collider : colliders_) {
    if (!collider) continue;
    if (RigidBody* body = collider->body()) {
      body->SetVelocity({});
      body->SetSimulated(false);
    }
    collider->SetEnabled(false);
  }
  ForEachFirePart(&FirePart::Stop);
  ForEachFirePart(&FirePart::ShedAshes);
  StartRoutine(fading_, FadeSound_CR(0));
}

void FireParty::StopFire() {
  ForEachFirePart(&FirePart::Stop);
  StopAllRoutines();
}

void FireParty::Pause() {
  paused_ = true;
  ForEachFirePart(&FirePart::Pause);
}

void FireParty::Resume() {
  paused_ = false;
  ForEachFirePart(&FirePart::Resume);
}

// A burning object that is not combustible matches no branch, so its count and its looks stay as
// they are until it is put out.
void FireParty::OnStep() {
  if (paused_) return;
  if (flameScript_->isBurning() && flameScript_->combustible) {
    Burn();
  } else if (flameScript_->fireState == FireState::healing) {
    Heal();
  } else if (flameScript_->isBurntDown()) {
    Crumble();
  }
}

void FireParty::Count(int change, int steps) {
  counter_ += change;
  fireProgress_ = Clamp01(static_cast<float>(counter_) / steps);
}

void FireParty::Burn() {
  Count(1, kBurnTime);
  Darken(/*embers=*/1);
  if (counter_ == kFlameTime) ForEachFirePart(&FirePart::Stop);
  // `FireDone` can be turned down by an event. The state then stays `burning`, and the comparison
  // with >= asks again in the next step.
  if (counter_ >= kBurnTime) flameScript_->FireDone();
}

// What was put out unharmed has nothing to count down, and stays `healing`.
void FireParty::Heal() {
  if (counter_ == 0) return;
  Count(-1, kHealTime);
  Darken(/*embers=*/0);
  if (counter_ == 0) flameScript_->fireState = FireState::flamable;
}

// The count runs on after the object has dissolved, since `isBurntDown` covers both states. Step
// 15 shows it half dissolved, step 30 hides it, and step 120 removes this node with its flames and
// ashes.
void FireParty::Crumble() {
  Count(1, kDissolveTime);
  Node* const charred = fuel();
  if (counter_ < kDissolveTime) {
    if (charred) {
      ShowCharring(*charred, {.blackness = 1, .embers = 1, .dissolveProgress = fireProgress_});
    }
  } else if (counter_ == kDissolveTime) {
    flameScript_->fireState = FireState::dissolved;
    if (charred) Hide(*charred);
  } else if (counter_ == kLingerTime) {
    // The last ashes have settled.
    node().Destroy();
  }
}

// Sprites fade out as the meshes blacken: a blackness of 0.25 leaves a starting alpha of 0.8 at
// 0.6.
void FireParty::Darken(float embers) {
  const float blackness = QBLerp::EaseInOut(0.f, 1.f, fireProgress_, 1);
  for (SpriteRenderer* sprite : spriteParts_) {
    if (sprite) sprite->color.a = startAlpha_ * (1 - blackness);
  }
  if (Node* charred = fuel()) ShowCharring(*charred, {.blackness = blackness, .embers = embers});
}

Routine FireParty::Glow_CR(Color to) {
  if (fireParts_.empty() || !fireParts_.front() || !fireParts_.front()->renderer) co_return;
  const Color from = fireParts_.front()->renderer->sharedMaterial()->emission;
  co_await Animate(kFadeSeconds, [&](float t) {
    for (FirePart* part : fireParts_) {
      // Tested again in each tick, as a mesh may vanish while the fade runs.
      if (!part || !part->renderer) continue;
      for (int i = 0; i < part->renderer->materialCount(); ++i) {
        part->renderer->material(i).emission = QBLerp::EaseInOut(from, to, t, kFadeSeconds);
      }
    }
  });
}

// Starting from the present volume lets a fade that sets in halfway through another go on without
// a jump.
Routine FireParty::FadeSound_CR(float to) {
  const float from = audioSource->volume();
  co_await Animate(kFadeSeconds, [&](float t) {
    audioSource->SetVolume(QBLerp::EaseInOut(from, to, t, kFadeSeconds));
  });
  if (to == 0) audioSource->Stop();
}

}  // namespace scoopwell
