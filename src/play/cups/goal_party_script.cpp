#include "play/cups/goal_party_script.h"

#include "platform/audio/audio.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/node.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// Seconds; longer than any of its particles lives.
constexpr float kLifeTime = 2.5f;

}  // namespace

void GoalPartyScript::OnStart() {
  for (ParticleEmitter* emitter : node().GetAllInChildren<ParticleEmitter>()) emitter->Play();
  if (SettingsView::instance->soundOn()) Audio::Get().PlayOneShot("Goal");
  CallAfter(kLifeTime, [this] { node().Destroy(); });
}

}  // namespace scoopwell
