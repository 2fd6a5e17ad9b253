/*
 * Shows and sounds a cut in the sand: it picks the debris settings, drops lumps through a
 * splitter, sprays grains and starts the rustle's fade. The debris settings travel through global
 * variables, so they are written before the splitter is set up. Each successful call moves the
 * effect's node to the cut and starts the fade from full volume.
 */
#include "core/sand/dig_effects.h"

#include "core/camera/optimize_fps.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "core/prefab_manager.h"
#include "core/sand/sand_terrain.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "play/debris/splitter_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr float kFadeSeconds = 0.5f;

// The count is a float because a setting may ask for less than one, as Lumps does with 0.5.
void SetDebris(float count, float minSize, float maxSize) {
  GameGlobals::splitterNum = count;
  GameGlobals::splitterMinSize = minSize;
  GameGlobals::splitterMaxSize = maxSize;
}

// False when there is to be no debris.
bool ChooseGravel() {
  const AdminButtonScript& choice = *AdminSettingsView::instance->gravelButton;
  // clang-format off
  switch (GravelType{choice.ChosenOf(CountOf<GravelType>()).value_or(0)}) {
    case GravelType::Off:   return false;
    case GravelType::On:    SetDebris(1, 0.4f, 0.8f); break;
    case GravelType::Sand:  SetDebris(20, 0.2f, 0.4f); break;
    case GravelType::Dust:  SetDebris(5, 0.2f, 0.2f); break;
    case GravelType::Lumps: SetDebris(0.5f, 0.25f, 1.25f); break;
  }
  // clang-format on
  return true;
}

// The scratch card's sand rubs away like the silver of a real one.
AudioClip LoopFor(const GameManager& game) {
  // Without level data the ordinary digging sound is used.
  const bool scratching = game.levelData && game.levelData->levelType == LevelType::scratchGame;
  return AudioClip(scratching ? "Scratch" : "Dig");
}

}  // namespace

bool DigEffects::Affordable() { return OptimizeFPS::instance->quality != Quality::Low; }

bool DigEffects::Show(Vec2 position, int amount, float radius, Node& debrisParent) {
  // The gravel choice is read first, so the debris globals are updated even when `amount` is below
  // 1.
  if (!ChooseGravel() || amount < 1) return false;
  Node& spawner =
      *PrefabManager::instance->GetInstance("Splitter", &debrisParent, Vec3(position, 0));
  spawner.Get<SplitterScript>()->Init(amount, radius);

  node().SetPosition({position, 0});
  // Set at every call, so that the grains match the sand's present look.
  spray_.style.material = GameManager::instance->sand().look.crumb();
  spray_.Emit(amount);
  StartRoutine(sandLoop_, SandLoop());
  return true;
}

void DigEffects::Clear() { spray_.Clear(); }

Routine DigEffects::SandLoop() {
  sandLoopSource_.SetClip(LoopFor(*GameManager::instance));
  if (!SettingsView::instance->soundOn()) {
    // The sound setting is read at each cut, so turning sound off silences the loop at the next
    // one.
    sandLoopSource_.Stop();
  } else if (!sandLoopSource_.isPlaying()) {
    sandLoopSource_.Play();
  }
  co_await Animate(kFadeSeconds, [&](float elapsed) {
    // The volume falls fastest at first. The source isn't stopped at the end, only turned down to
    // zero.
    sandLoopSource_.SetVolume(QBLerp::EaseOutQuad(1.f, 0.f, elapsed, kFadeSeconds));
  });
}

}  // namespace scoopwell
