/*
 * Puts the burst where the ball was, at 0.6 of its size, plays a sound if sound is on, starts each
 * shard and books its own removal.
 */
#include "play/ball/ball_party_script.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/contact.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/common/clip_choice.h"
#include "play/debris/splitter_part.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr float kSizeToBall = 0.6f;
constexpr float kVolumePerSpeed = 0.02f;
// Seconds; longer than the shards and the sound last.
constexpr float kLifeTime = 3;

}  // namespace

void BallPartyScript::Init(const Node& ball, const MeshRenderer& renderer, const Contact* contact,
                           Vec2 velocity) {
  node().SetPose(ball.position(), ball.rotation());
  node().SetScale(ball.scale() * kSizeToBall);

  if (SettingsView::instance->soundOn()) {
    // A hit at speed 25 sounds at volume 0.5, and one at 50 reaches 1; without a contact the
    // source keeps the volume it has.
    if (contact) audioSource->SetVolume(contact->relativeSpeed() * kVolumePerSpeed);
    PlayAnotherClip(*audioSource, audioClips);
  }
  for (SplitterPart* part : parts) part->InitBall(renderer.sharedMaterials(), contact, velocity);
  CallAfter(kLifeTime, [this] { node().Destroy(); });
}

}  // namespace scoopwell
