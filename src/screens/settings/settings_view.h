// The settings screen, and the player's four switches, which the rest of the game reads and never
// writes. They are kept in the preferences, and the first two set the mixer.
#pragma once

#include "screens/view_script.h"

namespace scoopwell {

class SwitchButton;
class Text;

class SettingsView : public ViewScript {
 public:
  static inline Ref<SettingsView> instance;

  bool soundOn() const { return soundOn_; }
  bool musicOn() const { return musicOn_; }
  bool vibrateOn() const { return vibrateOn_; }
  // Colours for players who tell them apart badly.
  bool contrastOn() const { return contrastOn_; }
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);
  void SetVibrateOn(bool on);
  void SetContrastOn(bool on);

  // Fade everything out for a video, and back to what the switches say.
  void StartInterstitial();
  void EndInterstitial();

  void OnCreate() override;
  void OnStart() override;
  void Show() override;
  void ShowUserID();
  void ShowSaveYourProgressPopup(bool authenticated);

  void SoundButtonTapped() { SetSoundOn(!soundOn_); }
  void MusicButtonTapped();
  void VibrateButtonTapped() { SetVibrateOn(!vibrateOn_); }
  void ContrastButtonTapped();
  void GDPRButtonTapped();
  void GPGSButtonTapped();
  void CreditsButtonTapped();
  void LevelPickerButtonTapped();
  // Administrators', and in development builds.
  void AdminButtonTapped();
  void ProgressOkTapped();

  SwitchButton* soundSwitch = nullptr;
  SwitchButton* musicSwitch = nullptr;
  SwitchButton* vibrateSwitch = nullptr;
  SwitchButton* contrastSwitch = nullptr;
  Node* colorBlindButton = nullptr;
  Node* gdprButton = nullptr;
  Node* levelPickerButton = nullptr;
  Node* adminButton = nullptr;
  Text* versionLabel = nullptr;
  Text* IDLabel = nullptr;

 private:
  void UpdateSound(float seconds = 0);

  bool soundOn_ = true;
  bool musicOn_ = true;
  bool vibrateOn_ = true;
  bool contrastOn_ = false;
  int colorBlindCounter_ = 0;
};

}  // namespace scoopwell
