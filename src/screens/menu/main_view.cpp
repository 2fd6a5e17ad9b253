/*
 * Decides which menu buttons and title pictures are visible from the score, the preferences and
 * the edition, and lays them over moving objects of the level. `Show` settles visibility first,
 * and `IsOffered` answers the same question for a button index. Positions pass both ways:
 * `GetButtonPos` turns a screen corner into a place on the board, while `UpdateButton` and the
 * logo updates go through `Follow` to turn an object's place on the board into canvas units. Taps
 * are handed on to other views and managers.
 */
#include "screens/menu/main_view.h"

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "play/obstacles/heavy_button_script.h"
#include "play/obstacles/logo_scripts.h"
#include "rewards/daily/daily_reward_view.h"
#include "rewards/skins/skins_view.h"
#include "screens/buttons/button_script.h"
#include "screens/buttons/enabled_button.h"
#include "screens/effects/star_party.h"
#include "screens/popups/popup_view.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Set to 1 before the popup opens, so the congratulation comes up once even if the player quits
// without tapping OK.
constexpr std::string_view kInsanePopupKey = "showedInsanePopup";
// Only read: the badge keeps calling until some later version says it has been seen.
constexpr std::string_view kInsaneSeenKey = "has_seen_insane2";
constexpr int kInsanePicker = 2;

// From the corner of the screen to the centre of a round button, in canvas units.
constexpr float kCornerInset = 35;

// The same rule as the stage world's button.
bool ShowsLevelEditor() {
  const bool show = StartView::LevelEditorButtonVisible();
  Log("editor available:{}", show);
  return show;
}

}  // namespace

void MainView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
  if (dailyRewardButton) dailyRewardButton->SetActive(false);
}

void MainView::OnStart() {
  // With the start view switched on, this menu does not show itself at the start.
  if (!GameGlobals::startViewOn) Show();
}

void MainView::Show() {
  ViewScript::Show();
  // Has to run before anyone asks `IsOffered` about the editor's button, because that answer is
  // read from the button's active state, which is set here.
  ShowLevelEditorButtonForWizards();

  const int score = PlayerData::score();
  insaneButton->node().SetActive(IsOffered(kInsaneButton));
  // Visibility and use have separate limits. With a show limit of 20 and an unlock limit of 40,
  // say, a score of 30 shows the button greyed to taps, and 40 opens it.
  insaneButton->SetInteractable(score >= GameGlobals::unlockInsaneLimit);
  skinsButton->SetActive(IsOffered(kSkinsButton));

  const int completedInsaneLevels = LocalDB::instance->GetNumberOfSolvedLevels(kInsanePicker);
  Log("completedInsaneLevels:{}", completedInsaneLevels);
  // All three must hold: the levels are unlocked, the seen mark is not 1, and enough insane levels
  // have been solved.
  insaneBadge->SetActive(score >= GameGlobals::unlockInsaneLimit &&
                         Preferences::Get().GetInt(kInsaneSeenKey) != 1 &&
                         completedInsaneLevels >= GameGlobals::insaneBadgeLevelLimit);
  ShowInsanePopup();

  const bool china = GameManager::IsChinaApp();
  if (HasButton(kStagesButton)) buttons[kStagesButton]->node().SetActive(IsOffered(kStagesButton));
  logo_scoop->node().SetActive(!china);
  logo_well->node().SetActive(!china);
  logo_scoop_china->node().SetActive(china);
}

void MainView::ShowLevelEditorButtonForWizards() {
  if (!HasButton(kLevelEditorButton)) return;
  buttons[kLevelEditorButton]->node().SetActive(ShowsLevelEditor());
}

void MainView::ShowInsanePopup() {
  // Below the unlock limit nothing is stored, so the popup is still due when the player reaches it
  // later.
  if (PlayerData::score() < GameGlobals::unlockInsaneLimit) return;
  if (Preferences::Get().GetInt(kInsanePopupKey) == 1) return;
  Preferences::Get().SetInt(kInsanePopupKey, 1);
  const auto localized = LocalizationManager::GetLocalizedValue;
  PopupView::instance->Setup(
      localized("INSANE LEVELS", "INSANE LEVELS"),
      localized("InsanePopupBody",
                "Congratulations! You have unlocked the super hard 'insane levels'! Good Luck!"),
      localized("OK", "OK"), std::nullopt, Bind(this, &MainView::OkTapped), "Insane", {}, true);
}

void MainView::OkTapped() {
  // Sets both states directly, without asking the score again, since the popup that leads here has
  // already checked the unlock limit.
  insaneButton->node().SetActive(true);
  insaneButton->SetInteractable(true);
  insaneParty->Show();
}

bool MainView::IsOffered(int index) const {
  switch (index) {
    case kSkinsButton:
      return SkinsView::IsSkinsCohort();
    case kStagesButton:
      return !GameManager::IsChinaApp();
    case kInsaneButton:
      return PlayerData::score() >= GameGlobals::showInsaneLimit;
    // Reads the state that `ShowLevelEditorButtonForWizards` left on the button. A layout without
    // that button answers false.
    case kLevelEditorButton:
      return HasButton(index) && buttons[index]->node().active();
    default:
      return true;
  }
}

Vec3 MainView::GetButtonPos(int index) {
  if (!HasButton(index)) return {};
  RectTransform& place = RectTransform::Of(buttons[index]->node());
  // The editor's button goes to the upper left corner, so its inset runs right and down. The
  // others share the upper right corner, where it runs left and down.
  if (index == kLevelEditorButton) {
    place.SetAnchors({0, 1}, {0, 1});
    place.SetAnchoredPosition({kCornerInset, -kCornerInset});
  } else {
    if (index == kSettingsButton) Log("Settings button:{}", place.anchoredPosition().y);
    place.SetAnchors({1, 1}, {1, 1});
    place.SetAnchoredPosition({-kCornerInset, -kCornerInset});
  }
  const Camera& camera = *Camera::main();
  // The depth is the camera's z negated: a camera at z = -10 passes 10, its distance from the
  // board's plane at z = 0.
  return camera.ScreenToWorld({XY(place.node().position()), -camera.node().position().z});
}

void MainView::Follow(Node& follower, const Node& gameObj, Vec2 size, bool anchorAtCorner) {
  const Camera& camera = *Camera::main();
  const Vec3 at(XY(gameObj.position()), 0);
  const Vec3 screen = camera.WorldToScreen(at);
  // Measures the scale by projecting a second point one board unit to the right. If the two land
  // 100 pixels apart and the canvas scale factor is 2, an object 3 units wide becomes 3 * 100 / 2
  // = 150 canvas units.
  const float pixelsPerUnit =
      glm::distance(XY(camera.WorldToScreen(at + Vec3(1, 0, 0))), XY(screen));
  RectTransform& place = RectTransform::Of(follower);
  // `GetButtonPos` leaves a button anchored to an upper corner. Screen positions count from the
  // lower left, so the anchors must be moved there before the position is set.
  if (anchorAtCorner) place.SetAnchors({0, 0}, {0, 0});
  place.SetSize(size * pixelsPerUnit / Canvas::scaleFactor());
  place.SetAnchoredPosition(XY(screen) / Canvas::scaleFactor());
  follower.SetAngle(gameObj.angle());
}

void MainView::UpdateButton(const Node& gameObj, int index) {
  if (!HasButton(index)) return;
  const auto* bar = gameObj.Get<HeavyButtonScript>();
  // An object without a `HeavyButtonScript` gives an empty size; place and angle are still
  // followed.
  Follow(buttons[index]->node(), gameObj, bar ? bar->Size() : Vec2(), true);
}

Color MainView::GetButtonColor(int index) const {
  // A button that exists but has no face picture also counts as white.
  if (!HasButton(index) || !buttons[index]->face) return kWhite;
  return buttons[index]->face->color;
}

void MainView::UpdateLogoScoop(const Node& gameObj) {
  Follow(logo_scoop->node(), gameObj, LogoScript::SizeOf(gameObj), false);
}

void MainView::UpdateLogoWell(const Node& gameObj) {
  Follow(logo_well->node(), gameObj, LogoScript::SizeOf(gameObj), false);
}

void MainView::UpdateLogoChina(const Node& gameObj) {
  Follow(logo_scoop_china->node(), gameObj, LogoScript::SizeOf(gameObj), false);
}

void MainView::PlayButtonTapped() { GameManager::instance->PlayButtonTapped(); }

void MainView::SkinsButtonTapped() { SkinsView::instance->SkinsButtonTapped(); }

void MainView::DailyRewardbuttonTapped() { DailyRewardViewScript::instance->Show(); }

void MainView::LevelEditorButtonTapped() {
  UIManager::StateDidChange(GameState::levelEditorMenuView);
}

}  // namespace scoopwell
