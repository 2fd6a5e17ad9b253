/*
 * Checks the game state and the sound setting in every frame, so a change to either starts or
 * stops the loop without any notice to this component.
 */
#include "play/obstacles/machines/hum.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "screens/settings/settings_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {

void Hum::AddTo(Node& node, AudioClip loop, float volume) {
  node.Add<Hum>(node.Add<AudioSource>(
      AudioSource::Setup{.clip = std::move(loop), .volume = volume, .loop = true}));
}

void Hum::OnFrame() {
  if (UIManager::state != GameState::gameView || !SettingsView::instance->soundOn()) {
    source_.Stop();
  } else if (!source_.isPlaying()) {
    source_.Play();
  }
}

}  // namespace scoopwell
