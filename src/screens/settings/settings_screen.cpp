// The settings screen's buttons and labels. The switches themselves are in settings_view.cpp.
#include <algorithm>

#include "app/scenes.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/sign_in_reminder.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/services/game_services.h"
#include "platform/services/hexfold_kit.h"
#include "platform/ui/text.h"
#include "screens/popups/popup_view.h"
#include "screens/settings/credits_view.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// From this tap of the contrast button on, each writes a test entry to the log.
constexpr int kFirstLoggedTap = 5;

// The number picks the kind of entry, so successive taps go through all three: tap 5 writes a
// warning (5 % 3 is 2), tap 6 an error, tap 7 an exception, tap 8 a warning again.
void WriteTestEntry(int number) {
  switch (number % 3) {
    case 0:
      return LogError("Test error {}", number);
    case 1:
      return LogError("Test exception {}", number);
    default:
      return LogWarning("Test warning {}", number);
  }
}

}  // namespace

void SettingsView::OnStart() { versionLabel->SetText(Device::Get().appVersion()); }

void SettingsView::Show() {
  levelPickerButton->SetActive(Device::Get().isDevelopment());
  // The button may be absent from the scene, and so may the game manager, without which only a
  // development build shows the button.
  if (adminButton) {
    adminButton->SetActive(Device::Get().isDevelopment() ||
                           (GameManager::instance && GameManager::instance->localDB->isAdmin));
  }
  // Hidden until the answer arrives, and hidden before the question is put, so that an answer
  // given at once is not undone.
  gdprButton->SetActive(false);
  colorBlindButton->SetActive(GameGlobals::colorBlindOn);
  HexfoldKit::Get().AskIfPrivacyConsentApplies(
      Bind(this, [this](bool applies) { gdprButton->SetActive(applies); }));
  ShowUserID();
  ViewScript::Show();
  Audio::Get().PlayOneShot("PopupOpen");
}

// Can also be called by itself, to renew the label while the screen is open.
void SettingsView::ShowUserID() {
  IDLabel->SetText(LocalizationManager::GetLocalizedValue("USER ID: ", "USER ID: ") +
                   LocalDB::instance->user_id);
}

void SettingsView::MusicButtonTapped() {
  // This flips `musicOn_`, stores it and sets the mixer, so the test below already sees the new
  // value. The source is started or stopped besides, rather than left playing at no volume.
  SetMusicOn(!musicOn_);
  AudioSource& music = *GameManager::instance->musicSource;
  if (musicOn_) {
    music.Play();
  } else {
    music.Stop();
  }
}

void SettingsView::ContrastButtonTapped() {
  SetContrastOn(!contrastOn_);
  // The count goes up with each tap and is not reset when the screen is shown again, so the taps
  // need not follow one another closely.
  if (++colorBlindCounter_ >= kFirstLoggedTap) WriteTestEntry(colorBlindCounter_);
}

void SettingsView::GDPRButtonTapped() {
  // The log's file is always written; a developer gets it on the terminal too.
  const Device& device = Device::Get();
  // The count serves as a membership test: zero means that this player's id is not listed.
  if (std::ranges::count(device.settings().developer_user_ids, LocalDB::instance->user_id)) {
    OpenLog(device.DataPath("scoopwell.log"), true);
  }
  // Comes after the log is opened, so that a developer sees this entry on the terminal too.
  Log("GDPRButtonTapped");
  HexfoldKit::Get().ShowPrivacySettings();
}

void SettingsView::GPGSButtonTapped() { GameManager::instance->signInReminder().GPGSLogin(); }

void SettingsView::CreditsButtonTapped() { CreditsView::instance->Show(); }

void SettingsView::AdminButtonTapped() {
  if (AdminSettingsView::instance) AdminSettingsView::instance->Show();
}

void SettingsView::LevelPickerButtonTapped() { Scene::Get().Load(kLevelPickerScene); }

void SettingsView::ShowSaveYourProgressPopup(bool authenticated) {
  // A function pointer carries no default arguments, so each call through it has to give both key
  // and text.
  const auto localized = LocalizationManager::GetLocalizedValue;
  // `authenticated` chooses only the texts. Both forms of the popup share one OK handler.
  PopupView::instance->Setup(
      authenticated ? localized("PlayGamesEnabled", "Play Games is enabled.")
                    : localized("SaveProgressTitle", "Never lose your progress!"),
      authenticated
          ? localized("SavedProgressAndroid", "Your progress is saved.")
          : localized("SaveProgressAndroid",
                      "Open the Play Games app on your device and enable Play Games services."),
      localized("OK", "OK"), localized("Cancel", "Cancel"),
      Bind(this, &SettingsView::ProgressOkTapped));
}

// Asks the service again instead of relying on what the popup was told, since the player may have
// signed in while it was open. Once signed in, OK has nothing more to do here.
void SettingsView::ProgressOkTapped() {
  if (!GameServices::Get().authenticated()) GPGSButtonTapped();
}

}  // namespace scoopwell
