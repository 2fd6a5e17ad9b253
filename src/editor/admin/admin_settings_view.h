// An administrator's overrides of the game's look and of a few behaviours. It exists in every game
// scene; readers look at it when they run, so a change shows at the next level build.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/admin/admin_button_script.h"
#include "platform/base/named_enum.h"
#include "platform/ui/immediate/immediate_gui.h"

namespace scoopwell {

struct Theme;

// When the tutorial hand follows the pointer, for filming the game.
SCOOPWELL_NAMED_ENUM(TutHand, Off, Pressed, Always);
// What a cut throws up.
SCOOPWELL_NAMED_ENUM(GravelType, On, Off, Sand, Dust, Lumps);

// Its window is one of the immediate-mode toolkit's, opened from the settings screen.
class AdminSettingsView : public ImmediateGui {
 public:
  static inline Ref<AdminSettingsView> instance;

  // Showing it also puts away the tutorial hand, unless its override has the hand follow the
  // pointer.
  void Show();
  void Hide() { shown = false; }
  bool shown = false;

  // The themes to choose from; 1 before the theme pack has loaded.
  static int themeCount();
  // The theme that the theme override shows: its own entry while on, else the first.
  int themeIndex() const;
  // That theme, none before the theme pack has loaded; and whether the preview shows its sand
  // cold, which the cold override swaps.
  const Theme* PreviewTheme() const;
  bool PreviewIsCold() const;
  // Each turns its override on and steps its entry.
  void StepTheme(int step);
  void StepSkin(int step);
  void StepGravel(int step);
  void StepTutorial(int step);
  // High, then Low, then Medium, as the quality steps down and wraps.
  void StepQuality(int step);
  void StepBevel(int step);
  void ResetAllButtonTapped();

  static bool UI_is_turned_off() { return instance && instance->UIButton->changed(); }

  // Only the first three ball colours can be overridden.
  std::optional<Color> BallColorOverride(int colorIndex) const;
  // The override, or else the colour as the administrator's skin shows it.
  Color GetBallColor(int colorIndex) const;
  // Above 0 it replaces the player's skin.
  int skinIndex() const;

  void OnCreate() override;

  std::vector<AdminButtonScript*> AllButtons() const;

  bool camTiltOn = false;
  TutHand tutHand = TutHand::Off;
  // What `bevelDepthButton` chooses from.
  std::vector<float> bevelDepth{7, 5, 3, 1, 10};

  AdminButtonScript* themeButton = nullptr;
  // Swaps the theme's warm and cold sand.
  AdminButtonScript* coldButton = nullptr;
  AdminButtonScript* sandColorButton = nullptr;
  AdminButtonScript* bevelColorButton = nullptr;
  AdminButtonScript* topColorButton = nullptr;
  AdminButtonScript* bottomColorButton = nullptr;
  AdminButtonScript* frameColorButton = nullptr;
  AdminButtonScript* ballColorButton1 = nullptr;
  AdminButtonScript* ballColorButton2 = nullptr;
  AdminButtonScript* ballColorButton3 = nullptr;
  AdminButtonScript* bevelDepthButton = nullptr;
  AdminButtonScript* skinButton = nullptr;
  // Takes a ball's face away, or gives it one.
  AdminButtonScript* faceButton = nullptr;
  // Hides the controls.
  AdminButtonScript* UIButton = nullptr;
  // Makes solutions free.
  AdminButtonScript* solutionsButton = nullptr;
  AdminButtonScript* gravelButton = nullptr;
  AdminButtonScript* tutorialButton = nullptr;
  AdminButtonScript* qualityButton = nullptr;

 protected:
  void Build() override;

 private:
  void InitButtons();
  // The hand follows the override's entry while it is on; off, it is put away at once.
  void UpdateTutorialHand();
  void SetupSandPreview(Color tint);
  void SetupColorRow(const char* label, AdminButtonScript& button, Color own);
  void SetupToggleRow(AdminButtonScript& button, const char* on, const char* off);

  // The text of each colour field while it is being typed.
  std::map<const AdminButtonScript*, std::string> colorTexts_;
  // The height of the rows when last drawn, in window units; 0 before the first time.
  float contentHeight_ = 0;
};

}  // namespace scoopwell
