#include "editor/admin/admin_settings_view.h"

#include "core/prefab_manager.h"
#include "play/ball/ball_script.h"
#include "rewards/skins/skin.h"

namespace scoopwell {

void AdminSettingsView::OnCreate() {
  instance = this;
  InitButtons();
  tutHand = static_cast<TutHand>(tutorialButton->ChosenOf(CountOf<TutHand>()).value_or(0));
}

void AdminSettingsView::InitButtons() {
  const std::pair<AdminButtonScript*&, const char*> buttons[] = {
      {themeButton, "adminTheme"},
      {coldButton, "adminCold"},
      {sandColorButton, "adminSand"},
      {bevelColorButton, "adminBevel"},
      {topColorButton, "adminTop"},
      {bottomColorButton, "adminBottom"},
      {frameColorButton, "adminFrame"},
      {ballColorButton1, "adminBall1"},
      {ballColorButton2, "adminBall2"},
      {ballColorButton3, "adminBall3"},
      {bevelDepthButton, "adminBevelDepth"},
      {skinButton, "adminSkin"},
      {faceButton, "adminFace"},
      {UIButton, "adminUI"},
      {solutionsButton, "adminSolutions"},
      {gravelButton, "adminGravel"},
      {tutorialButton, "adminHand"},
      {qualityButton, "adminQuality"},
  };
  for (const auto& [button, settingName] : buttons) {
    button = &node().AddChild(settingName).Add<AdminButtonScript>(settingName);
    button->Init();
  }
}

std::optional<Color> AdminSettingsView::BallColorOverride(int colorIndex) const {
  const AdminButtonScript* buttons[] = {ballColorButton1, ballColorButton2, ballColorButton3};
  if (colorIndex < 0 || colorIndex >= std::ssize(buttons)) return std::nullopt;
  const AdminButtonScript& button = *buttons[colorIndex];
  return button.changed() ? std::optional(button.color()) : std::nullopt;
}

Color AdminSettingsView::GetBallColor(int colorIndex) const {
  if (const std::optional<Color> chosen = BallColorOverride(colorIndex)) return *chosen;
  const std::string skin(SkinName(static_cast<Skin>(skinIndex())));
  Node* ball = PrefabManager::instance->GetInstance("Balls/" + skin);
  if (!ball) return BallPalette().ColorOf(colorIndex);
  const Color color = ball->Get<BallScript>()->GetBallColor(colorIndex);
  ball->Destroy();
  return color;
}

int AdminSettingsView::skinIndex() const { return skinButton->ChosenOf(kSkinCount).value_or(0); }

}  // namespace scoopwell
