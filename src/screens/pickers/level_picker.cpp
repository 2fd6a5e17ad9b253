/*
 * Lets a tester choose a level with a slider and stores the choice in the preferences. `OnStart`
 * restores the stored values and then listens to the slider; from there each change goes through
 * `SetLevel`. The two buttons load the game scene, one of them after setting a switch.
 */
#include "screens/pickers/level_picker.h"

#include "app/scenes.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr std::string_view kLevelKey = "level";
constexpr std::string_view kRatioKey = "successRatio";
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 20;
constexpr float kDefaultRatio = 0.6f;

}  // namespace

void LevelPicker::OnStart() {
  Log("LevelPicker Start");
  const int level = Preferences::Get().GetInt(kLevelKey, kFirstLevel);
  slider->SetRange(kFirstLevel, kLastLevel);
  slider->SetValue(level);
  // Subscribed after the stored value is in place, so restoring it does not run `SetLevel`, which
  // for level 1 would also reset the counters.
  slider->changed.Subscribe(this, [this](float) { SetLevel(); });
  label->SetText(fmt::format("Level {}", level));
  successRatio = Preferences::Get().GetFloat(kRatioKey, kDefaultRatio);
  UpdateTexts();
}

void LevelPicker::UpdateTexts() {
  versionLabel->SetText("Scoop Well v" + Device::Get().appVersion());
}

void LevelPicker::SetLevel() {
  // The cast drops the fraction, so a slider at 7.9 stores level 7.
  const int level = static_cast<int>(slider->value());
  Log("LevelPicker SetLevel: {}", level);
  Preferences& preferences = Preferences::Get();
  preferences.SetInt(kLevelKey, level);
  label->SetText(fmt::format("level {}", level));
  // Choosing the first level means a fresh start: the success ratio goes back to 0.6 and three
  // stored counters go to 0. Other levels leave those alone.
  if (level != kFirstLevel) return;
  successRatio = kDefaultRatio;
  preferences.SetFloat(kRatioKey, successRatio);
  for (const char* counter : {"RankLevel", "RankScore", "stageIndex"})
    preferences.SetInt(counter, 0);
  UpdateTexts();
}

void LevelPicker::PlayButtonTapped() { Scene::Get().Load(kGameScene); }

void LevelPicker::VideoButtonTapped() {
  // Stored before the scene loads, so the game scene can already read it.
  Preferences::Get().SetInt("videoRecording", 1);
  PlayButtonTapped();
}

}  // namespace scoopwell
