/*
 * Shows the one part that matches the coin's number, and swaps it for sparkles, a sound and a buzz
 * when the coin is taken. `coin_` links the two steps: set-up fills it and a successful pickup
 * empties it.
 */
#include "play/obstacles/pickups/coin_script.h"

#include <utility>

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/level/play_events.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/node.h"
#include "platform/services/haptics.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr int kSparkles = 20;

}  // namespace

void CoinScript::SetupCoin(int index) {
  // A template without parts shows nothing and can't be picked up.
  if (coinParts.empty()) {
    coin_ = nullptr;
    return;
  }
  // With three parts, 2 shows the third, while 3 and -1 both fall back to the first.
  coin_ = coinParts[index >= 0 && index < std::ssize(coinParts) ? index : 0];
  for (Node* part : coinParts) part->SetActive(part == coin_);
}

void CoinScript::Pickup() {
  // The null test comes first, so a coin already taken triggers no second event. If the event is
  // refused, `coin_` stays set and a later touch can try again.
  if (!coin_ || !GameManager::instance->events().TriggerCoin(*obstacleScript)) return;
  std::exchange(coin_, nullptr)->SetActive(false);
  particleSystem->Emit(kSparkles);
  node().SetLayer(LayerNumber::Hidden);
  if (SettingsView::instance->soundOn()) audioSource->Play();
  if (SettingsView::instance->vibrateOn()) Haptics::Get().MediumImpact();
}

}  // namespace scoopwell
