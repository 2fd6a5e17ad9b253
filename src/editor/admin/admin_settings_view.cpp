/*
 * Keeps a button for each override and turns its stored state into values that are ready to use:
 * an entry within its list, a colour or a theme. The stepping methods go through Step, which turns
 * the override on and wraps the entry. The tutorial hand's mode is also copied into tutHand, so a
 * change to its button has to be followed by UpdateTutorialHand.
 */
#include "editor/admin/admin_settings_view.h"

#include "core/camera/optimize_fps.h"
#include "core/game_manager.h"
#include "core/model/theme.h"
#include "core/prefab_manager.h"
#include "play/ball/ball_script.h"
#include "rewards/skins/skin.h"
#include "screens/game/tutorial_hand_script.h"

namespace scoopwell {
namespace {

// An override that was off starts from the entry that it shows while off, mostly the first.
void Step(AdminButtonScript& button, int count, int step, int whileOff = 0) {
  const int from = button.changed() ? button.ChosenOf(count).value_or(0) : whileOff;
  button.SetChanged(true);
  // The remainder of a negative number is negative in C++, hence the second one: from 0 a step of
  // -1 among 5 gives -1, then 4.
  button.SetIndex(((from + step) % count + count) % count);
}

}  // namespace

void AdminSettingsView::OnCreate() {
  instance = this;
  // The button pointers are null until this has run, and the next statement already uses one.
  InitButtons();
  // The hand itself may not be made yet.
  tutHand = static_cast<TutHand>(tutorialButton->ChosenOf(CountOf<TutHand>()).value_or(0));
}

void AdminSettingsView::Show() {
  shown = true;
  UpdateTutorialHand();
}

void AdminSettingsView::UpdateTutorialHand() {
  // With the override off there is no chosen entry, and 0 is TutHand::Off.
  tutHand = static_cast<TutHand>(tutorialButton->ChosenOf(CountOf<TutHand>()).value_or(0));
  if (tutHand == TutHand::Off && TutorialHandScript::instance) TutorialHandScript::instance->Hide();
}

void AdminSettingsView::InitButtons() {
  // Each pair refers to the member pointer itself, so the loop below fills in the members. The
  // names begin the preference keys: renaming one loses the setting stored under it.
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

std::vector<AdminButtonScript*> AdminSettingsView::AllButtons() const {
  // "Reset all" reaches only the buttons listed here, so a new one belongs in this list as well as
  // in InitButtons.
  return {themeButton,       coldButton,       sandColorButton,  bevelColorButton, topColorButton,
          bottomColorButton, frameColorButton, ballColorButton1, ballColorButton2, ballColorButton3,
          bevelDepthButton,  skinButton,       faceButton,       UIButton,         solutionsButton,
          gravelButton,      tutorialButton,   qualityButton};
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
  // The colours are asked of a real ball, made for the purpose and destroyed again. The open
  // window does this on each draw for each of the three colours that is not overridden.
  Node* ball = PrefabManager::instance->GetInstance("Balls/" + skin);
  if (!ball) return BallPalette().ColorOf(colorIndex);
  const Color color = ball->Get<BallScript>()->GetBallColor(colorIndex);
  ball->Destroy();
  return color;
}

int AdminSettingsView::themeCount() {
  const GameManager* game = GameManager::instance;
  return game && game->themePack ? static_cast<int>(game->themePack->themeList.size()) : 1;
}

void AdminSettingsView::StepTheme(int step) {
  Step(*themeButton, themeCount(), step);
  // A new theme brings its own colours.
  for (AdminButtonScript* colour :
       {sandColorButton, topColorButton, bottomColorButton, frameColorButton}) {
    // Only the override is turned off; the stored colour stays. The bevel and ball colours are not
    // in the list and outlast a change of theme.
    colour->SetChanged(false);
  }
}

void AdminSettingsView::StepSkin(int step) { Step(*skinButton, kSkinCount, step); }
// From an override that is off, a step of 1 gives Off, entry 1, and a step of -1 wraps to Lumps,
// entry 4.
void AdminSettingsView::StepGravel(int step) { Step(*gravelButton, CountOf<GravelType>(), step); }

void AdminSettingsView::StepTutorial(int step) {
  Step(*tutorialButton, CountOf<TutHand>(), step);
  UpdateTutorialHand();
}

void AdminSettingsView::StepQuality(int step) {
  // Quality counts up from High, so the next one down is two steps on.
  const Quality current = OptimizeFPS::instance ? OptimizeFPS::instance->quality : Quality::High;
  // Two steps on among three entries lead from 0 to 2, 1 and back to 0; one step on is the way
  // back. While the override is off, the quality in use is the start, so it is read before Step
  // changes the button.
  Step(*qualityButton, 3, step > 0 ? 2 : 1, static_cast<int>(current));
  if (OptimizeFPS::instance) {
    OptimizeFPS::instance->UpdateForQuality(static_cast<Quality>(qualityButton->index()));
  }
}

void AdminSettingsView::StepBevel(int step) {
  // The depths are listed from the default down, the deepest last: ">" walks the list backwards,
  // so that it leads from the default to 10 and then up again from 1.
  Step(*bevelDepthButton, static_cast<int>(bevelDepth.size()), -step);
}

void AdminSettingsView::ResetAllButtonTapped() {
  for (AdminButtonScript* button : AllButtons()) button->SetChanged(false);
  // Brings tutHand back to Off and hides a hand that is still showing.
  UpdateTutorialHand();
}

int AdminSettingsView::themeIndex() const {
  return themeButton->ChosenOf(themeCount()).value_or(0);
}

const Theme* AdminSettingsView::PreviewTheme() const {
  const GameManager* game = GameManager::instance;
  if (!game || !game->themePack || game->themePack->themeList.empty()) return nullptr;
  // The list is not empty here, so themeIndex() is within it and at() cannot throw. The pointer
  // leads into the pack's own list and is valid only as long as that is.
  return &game->themePack->themeList.at(static_cast<std::size_t>(themeIndex()));
}

bool AdminSettingsView::PreviewIsCold() const {
  const Theme* theme = PreviewTheme();
  // The inequality works as an exclusive or: a cold theme with the override on gives warm, a warm
  // one gives cold. The button's index plays no part.
  return theme && theme->isCold != coldButton->changed();
}

int AdminSettingsView::skinIndex() const { return skinButton->ChosenOf(kSkinCount).value_or(0); }

}  // namespace scoopwell
