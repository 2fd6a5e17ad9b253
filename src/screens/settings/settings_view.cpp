/*
 * Keeps the four switches in step with the preferences, their buttons and the mixer. Each setter
 * stores the value, takes it into its field and redraws its switch; those for sound and music then
 * call `UpdateSound`. An interstitial fades the mixer without touching the fields, which is how
 * `EndInterstitial` can restore the player's choice.
 */
#include "screens/settings/settings_view.h"

#include "data/localization_manager.h"
#include "platform/audio/audio.h"
#include "platform/storage/preferences.h"
#include "screens/settings/switch_button.h"

namespace scoopwell {
namespace {

constexpr std::string_view kSoundKey = "soundOn";
constexpr std::string_view kMusicKey = "musicOn";
constexpr std::string_view kVibrateKey = "vibrateOn";
constexpr std::string_view kContrastKey = "contrastOn";

constexpr float kFadeOutSeconds = 5;
constexpr float kFadeInSeconds = 2;

// The fallback turns into 1 or 0 for the lookup. Any stored number other than 1 counts as off.
bool Load(std::string_view key, bool fallback) {
  return Preferences::Get().GetInt(key, fallback) == 1;
}

// Hands the value back, so that a setter can store it and assign its field in one line.
bool Store(std::string_view key, bool on) {
  Preferences::Get().SetInt(key, on);
  return on;
}

std::string Translated(std::string_view text) {
  return LocalizationManager::GetLocalizedValue(text, text);
}

}  // namespace

void SettingsView::OnCreate() {
  instance = this;
  // Loading goes through the setters, so the buttons and the mixer match the stored values from
  // the start.
  SetSoundOn(Load(kSoundKey, true));
  SetMusicOn(Load(kMusicKey, true));
  SetVibrateOn(Load(kVibrateKey, true));
  SetContrastOn(Load(kContrastKey, false));
  ViewScript::OnCreate();
}

void SettingsView::SetSoundOn(bool on) {
  soundOn_ = Store(kSoundKey, on);
  soundSwitch->Show(on, Translated(on ? "SOUND ON" : "SOUND OFF"));
  UpdateSound();
}

void SettingsView::SetMusicOn(bool on) {
  musicOn_ = Store(kMusicKey, on);
  musicSwitch->Show(on, Translated(on ? "MUSIC ON" : "MUSIC OFF"));
  UpdateSound();
}

void SettingsView::SetVibrateOn(bool on) {
  vibrateOn_ = Store(kVibrateKey, on);
  vibrateSwitch->Show(on, Translated(on ? "VIBRATE ON" : "VIBRATE OFF"));
}

void SettingsView::SetContrastOn(bool on) {
  contrastOn_ = Store(kContrastKey, on);
  // The label is the same for on and off; only the switch tells them apart.
  contrastSwitch->Show(on, LocalizationManager::GetLocalizedValue("COLORBLIND MODE"));
}

void SettingsView::StartInterstitial() {
  Audio::Get().TransitionTo({.effects = 0, .music = 0}, kFadeOutSeconds);
}

void SettingsView::EndInterstitial() { UpdateSound(kFadeInSeconds); }

// The switches' setters leave `seconds` at 0, so a tap takes effect without a fade.
void SettingsView::UpdateSound(float seconds) {
  Audio::Get().TransitionTo({.effects = soundOn_ ? 1.f : 0, .music = musicOn_ ? 1.f : 0}, seconds);
}

}  // namespace scoopwell
