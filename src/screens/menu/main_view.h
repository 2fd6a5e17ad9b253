// The main menu that stands in for the stage world when that is switched off. The menu level lies
// behind it: its heavy buttons and the two words of the title fall and tumble with the level's
// physics, and this view keeps its own buttons and the title pictures glued to them on screen.
//
// Button indices are those of the menu level's heavy buttons: 0 play, 1 skins, 2 stages (not in
// the regional edition), 3 settings, 4 insane levels, 5 the level editor.
#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "screens/view_script.h"

namespace scoopwell {

class ButtonScript;
class EnabledButton;
class Image;
class StarParty;

class MainView : public ViewScript {
 public:
  static constexpr int kSkinsButton = 1;
  static constexpr int kStagesButton = 2;
  static constexpr int kSettingsButton = 3;
  static constexpr int kInsaneButton = 4;
  static constexpr int kLevelEditorButton = 5;

  static inline Ref<MainView> instance;

  void OnCreate() override;
  void OnStart() override;
  void Show() override;

  void ShowLevelEditorButtonForWizards();
  void ShowInsanePopup();
  void OkTapped();

  // Whether the menu offers that button: a heavy button without one stays out of the level. The
  // editor's button is offered once `Show` has found it available.
  bool IsOffered(int index) const;
  // Puts the button in its corner of the screen, and answers with that place on the board.
  Vec3 GetButtonPos(int index);
  // Each frame, the button or picture takes the place and turn of its object on the board.
  void UpdateButton(const Node& gameObj, int index);
  // White for an index that the menu lacks.
  Color GetButtonColor(int index) const;
  void UpdateLogoScoop(const Node& gameObj);
  void UpdateLogoWell(const Node& gameObj);
  void UpdateLogoChina(const Node& gameObj);

  void PlayButtonTapped();
  void SkinsButtonTapped();
  void DailyRewardbuttonTapped();
  void LevelEditorButtonTapped();

  // --- Set by the layout

  // By index; each lies straight on `container`.
  std::vector<ButtonScript*> buttons;
  EnabledButton* insaneButton = nullptr;
  Node* skinsButton = nullptr;
  StarParty* insaneParty = nullptr;
  Image* logo_scoop = nullptr;
  Image* logo_well = nullptr;
  Image* logo_scoop_china = nullptr;
  Node* insaneBadge = nullptr;
  // Shown by the daily reward view for the players that it is meant for.
  Node* dailyRewardButton = nullptr;
  Node* dailyRewardBadge = nullptr;

 private:
  bool HasButton(int index) const { return index >= 0 && index < std::ssize(buttons); }
  // `size` is the object's on the board; the picture keeps its own anchors.
  void Follow(Node& follower, const Node& gameObj, Vec2 size, bool anchorAtCorner);
};

}  // namespace scoopwell
