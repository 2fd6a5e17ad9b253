/*
 * Lets a fast hammer head dig into sand and strike sparks off walls and stones. Digging is decided
 * in the physics step by a ray cast ahead of the head, while contacts brake it on sand or lead to
 * sparks and sound. The two work against each other: the braking usually takes the head below
 * digging speed.
 */
#include "play/obstacles/machines/sledge_hammer_head_script.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/sand/sand_terrain.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/node.h"
#include "play/common/clip_choice.h"
#include "play/common/tags.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr float kDiggingSpeed = 10;
constexpr float kDiggingReach = 3.5f;
constexpr float kLeastTimeBetweenDigs = 0.5f;
constexpr float kSpeedKeptOnSand = 0.2f;

constexpr float kSparksPerSpeed = 0.2f;
constexpr int kFewestSparks = 2;
constexpr float kVolumePerSpeed = 0.02f;

}  // namespace

void SledgeHammerHeadScript::OnStep() {
  const float speed = rigidBody->speed();
  const float now = Time::Get().now();
  // The time of the last dig starts far in the past, so the first dig need not wait.
  if (speed <= kDiggingSpeed || now - lastHit_ <= kLeastTimeBetweenDigs) return;
  // Looks out from the lower face along the head's own axis, so the sand is found before the head
  // touches it.
  if (!Physics::Get().RayCast(rigidBody->position(), -XY(node().up()), kDiggingReach,
                              MaskOf(LayerNumber::Sand))) {
    return;
  }
  Log("hammer head hits sand:{}", speed);
  GameManager::instance->sand().SledgeHammerHeadHitsSand(node());
  lastHit_ = now;
}

void SledgeHammerHeadScript::OnContactBegin(const Contact& contact) {
  if (contact.otherObject().layer() == LayerNumber::Sand) {
    rigidBody->SetAngularVelocity(0);
    // A head that arrives at 30 goes on at 6, which is under the digging speed of 10.
    rigidBody->SetVelocity(rigidBody->velocity() * kSpeedKeptOnSand);
  }
  const std::string& tag = contact.other.node().tag();
  if (tag == tags::kWall || tag == tags::kStone) StrikeSparks(contact);
}

void SledgeHammerHeadScript::StrikeSparks(const Contact& contact) {
  // Rounded up, then compared: a speed of 4 gives 1 spark and is dropped without a sound, while 12
  // gives 3 sparks and a volume of 0.24.
  const int sparks = static_cast<int>(std::ceil(contact.relativeSpeed() * kSparksPerSpeed));
  if (sparks < kFewestSparks) return;
  if (SettingsView::instance->soundOn()) {
    audioSource->SetVolume(contact.relativeSpeed() * kVolumePerSpeed);
    PlayAnotherClip(*audioSource, audioClips);
  }
  // Positive when the contact lies on the up side of the head's centre.
  const bool onUpperFace = glm::dot(contact.point - rigidBody->position(), XY(node().up())) > 0;
  (onUpperFace ? ps2 : ps1)->Emit(sparks);
}

}  // namespace scoopwell
