/*
 * Moves the burst from the board to the game view if asked, then plays its sound and adds the
 * stars, each of which runs and ends by itself.
 */
#include "screens/effects/star_party.h"

#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/effects/star_particle.h"
#include "screens/game/game_view.h"
#include "screens/settings/settings_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {

void StarParty::OnEnable() {
  if (moveOnEnable) {
    // Worked out before the change of parent, which keeps the local pose and so can alter the
    // world position.
    const Vec2 place = UIManager::instance->BoardToCanvas(node().position());
    node().SetParent(&GameView::instance->node(), Node::Keep::LocalPose);
    node().SetScale(1);
    RectTransform::Of(node()).SetAnchoredPosition(place);
  }
  if (playOnEnable) Show();
}

void StarParty::Show() {
  if (!GameManager::instance) return;
  if (audioSource && SettingsView::instance->soundOn()) audioSource->Play();
  for (int index = 0; index < amount; ++index) {
    StarParticle& star = *parentTRN->AddChild("Star", starTemplate).Get<StarParticle>();
    // A `size` of 2 and a `maxSpeed` of 1.5 give a top speed of 3.
    star.Init(*partyTRN, index, amount, Canvas::scaleFactor(), size * maxSpeed);
  }
}

void StarParty::Show(float newSize) {
  size = newSize;
  node().SetScale(size);
  Show();
}

}  // namespace scoopwell
