/*
 * Plays a clip if sound is on, then moves the effect from the board to the in-level screen, scales
 * its parts and books its own removal.
 */
#include "play/obstacles/bombs/explosion.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"
#include "play/common/clip_choice.h"
#include "screens/game/game_view.h"
#include "screens/settings/settings_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Seconds; longer than the deepest bang lasts.
constexpr float kLifeTime = 3;

}  // namespace

void Explosion::Show(float size) {
  if (SettingsView::instance->soundOn()) {
    // Size 2 plays at half pitch, so a bigger bomb sounds deeper and its clip lasts longer.
    audioSource->SetPitch(1 / size);
    audioSource->Play(ChooseAnyClip(bombClips));
  }
  // Read before the reparenting, which keeps only the local pose.
  const Vec2 place = UIManager::instance->BoardToCanvas(node().position());
  node().SetParent(&GameView::instance->node(), Node::Keep::LocalPose);
  RectTransform::Of(node()).SetAnchoredPosition(place);
  for (Node* part : {explo, wave, light}) part->SetScale(size);
  CallAfter(kLifeTime, [this] { node().Destroy(); });
}

}  // namespace scoopwell
