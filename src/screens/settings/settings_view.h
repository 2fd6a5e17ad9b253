// The player's four switches, which the rest of the game reads and never writes. They are kept in
// the preferences, and the first two set the mixer.
#pragma once

#include "screens/view_script.h"

namespace scoopwell {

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

 private:
  void UpdateSound(float seconds = 0);

  bool soundOn_ = true;
  bool musicOn_ = true;
  bool vibrateOn_ = true;
  bool contrastOn_ = false;
};

}  // namespace scoopwell
