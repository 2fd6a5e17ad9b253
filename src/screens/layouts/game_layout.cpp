/*
 * Lays out the controls over the board and wires each one to its script and to GameView. The
 * helpers build one control each and return its script, whose pointers BuildGameView keeps in the
 * view. Captions that are empty here get their text from the scripts at run time. The back button,
 * safe zone and solution counter are open to other screens, so they take a general view or button
 * and depend on nothing in GameView.
 */
#include "screens/layouts/game_layout.h"

#include "core/camera/safe_zone.h"
#include "screens/buttons/hide_ui.h"
#include "screens/game/game_view.h"
#include "screens/game/hint_button_script.h"
#include "screens/game/level_plate_script.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/game/skip_button.h"
#include "screens/game/tutorial_hand_script.h"
#include "screens/game/undo_button_script.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr Vec2 kCornerMargin{12, 10};

// For filming the game: the control stays, but can't be seen.
void LetAdminHide(Node& control) {
  auto& hider = control.Add<HideUI>();
  hider.images = control.GetAllInChildren<Image>(Search::All);
  hider.labels = control.GetAllInChildren<Text>(Search::All);
}

UndoButtonScript& AddUndoButton(Node& parent) {
  auto& button = AddIconButton(parent, "undo", at::BottomLeft(kIconButton, kCornerMargin), "Undo");
  // Hung on the part that sinks, so the badge goes down with the button. Coming after the veil, it
  // keeps its full colour while the button is paled.
  const Badge badge = AddBadge(button.rTRN->node(), "", palette::kBlue);
  // Sits on the same node as the Button, so it gets the pointer events too. It needs them to lead
  // to the shop while the button is not interactable and gives no click.
  auto& undo = button.node().Add<UndoButtonScript>();
  undo.button = button.button;
  undo.label = &badge.label;
  undo.animator = button.animator;
  undo.badgeAnimator = &badge.animator;
  button.OnClick(&undo, &UndoButtonScript::Tapped);
  return undo;
}

Button& AddSolutionButton(Node& parent, GameView& view) {
  auto& button =
      AddIconButton(parent, "solution", at::BottomRight(kIconButton, kCornerMargin), "Bulb");
  button.OnClick(&view, &GameView::HintButtonTapped);
  button.icon->color = kWhite;
  // Needs a UIManager above the parent, as BuildGameCanvas provides; the result is dereferenced at
  // once.
  UIManager& ui = *parent.GetInParents<UIManager>();
  auto& hint = button.node().Add<HintButtonScript>();
  hint.animator = button.animator;
  // Fills two pointers of the UIManager through references, which is how it reaches the number and
  // the mark on this button.
  hint.badgeAnimator = &AddSolutionCounter(button, ui.solutionsLabel, ui.solutionsIcon).animator;
  return *button.button;
}

// It hangs beside the restart button and shrinks towards it.
SkipButton& AddSkipButton(Node& parent) {
  const Vec2 size{140, kIconButton.y};
  // The corner margin, the restart button's width and a gap of 10. Being placed from the right,
  // the body keeps its right edge when its left one moves in.
  const Vec2 margin = kCornerMargin + Vec2(kIconButton.x + 10, 0);
  // A bar without height that carries the script and the slide. The button is its child, so the
  // script's node stays active when the body is switched off.
  Node& slide = AddBox(parent, "SkipSlide", at::TopBar(0));
  auto& skip = slide.Add<SkipButton>();
  slide.Add<TouchArea>(TouchArea::Drags::Yes);
  auto& button = AddIconButton(slide, "skip", at::TopRight(size, margin), "Video", kVideo);
  // Moved from the centre to the right edge, where it stays put during the shrink.
  button.icon->rectTransform().SetPlacement(at::Right({30, 30}, 11.5f));
  // Made by hand because an icon button comes without a label. Its width is fixed, so the shrink
  // shifts it rather than squeezing it.
  button.label =
      &AddLabel(button.face->node(), "", at::Left({80, 40}, 14), {21, kVideo.ink, kVideo.lip});
  button.OnClick(&skip, &SkipButton::SkipButtonTapped);

  skip.trn = &RectTransform::Of(slide);
  skip.buttonTRN = &RectTransform::Of(button.node());
  skip.label = button.label;
  // On the label alone, so the fade leaves the icon in view.
  skip.caption = &button.label->node().Add<CanvasGroup>();
  return skip;
}

// At the bottom, because the skip button may slide in at the same moment.
LevelPlateScript& AddLevelPlate(Node& parent) {
  Node& panel = AddPanel(parent, "LevelPlate", at::Bottom({216, 62}, 14));
  panel.Add<CanvasGroup>();
  auto& plate = panel.Add<LevelPlateScript>();
  // In order of difficulty; the first one stands in until the plate is filled.
  plate.sprites = {"Difficulty/Easy", "Difficulty/Medium", "Difficulty/Hard", "Difficulty/Insane"};
  plate.difficultyImage = &AddPicture(panel, plate.sprites[0], at::Left({46, 46}, 10));
  plate.levelLabel = &AddLabel(panel, "", at::Fill(58, 5, 14, 24), kHeading.Sized(24));
  plate.difficultyLabel = &AddLabel(panel, "", at::Fill(58, 37, 14, 7), kCaption);
  return plate;
}

// Under the top bar, above the pile that the balls of the game start in; at the end it moves to the
// foot of the screen, clear of the result.
MinigamePanelScript& AddMinigamePanel(Node& parent) {
  constexpr Vec2 kSize{168, 80};
  Node& panel = AddPanel(parent, "MinigamePanel", at::Top(kSize, 68));
  panel.Add<CanvasGroup>();
  auto& script = panel.Add<MinigamePanelScript>();
  // The same place as the panel is built at; both are kept so that the script can move it between
  // them.
  script.inPlay = at::Top(kSize, 68);
  script.atResult = at::Bottom(kSize, 40);
  AddIcon(panel, "Clock", at::TopLeft({24, 24}, {16, 8}), palette::kOrange);
  script.timeLabel = &AddLabel(panel, "00:30", at::TopBar(36, {28, 3}), kHeading.Sized(30));
  // In a panel 80 high this row runs from 38 to 60 and the best score from 60 to 75, so the two
  // meet without overlapping.
  script.scoreLabel = &AddLabel(panel, "", at::Fill(10, 38, 10, 20), kHeading.Sized(18));
  script.bestLabel = &AddLabel(panel, "", at::Fill(10, 60, 10, 5), kCaption);
  script.scoreAnimator = &AddAnimator(script.scoreLabel->node());
  script.timeAnimator = &AddAnimator(script.timeLabel->node());
  // Off until a minigame is played, so ordinary levels don't show it.
  panel.SetActive(false);
  return script;
}

}  // namespace

Node& AddSafeZone(Node& parent) {
  Node& zone = AddBox(parent, "SafeZone");
  zone.Add<SafeZone>();
  return zone;
}

ButtonScript& AddBackButton(Node& safeZone, ViewScript& view) {
  return AddIconButton(safeZone, "back", at::TopLeft(kIconButton, kCornerMargin), "Back")
      .OnClick(&view, &ViewScript::BackButtonTapped);
}

// Sets both of the caller's pointers. The mark fills the same badge as the number, and neither is
// hidden here; showing the right one is up to the holder of the pointers.
Badge AddSolutionCounter(ButtonScript& button, Text*& label, Node*& unlockedMark) {
  const Badge badge = AddBadge(button.rTRN->node(), "", palette::kBlue);
  label = &badge.label;
  unlockedMark = &AddIcon(badge.node, "Check", at::Fill(6)).node();
  return badge;
}

void BuildGameView(Node& node) {
  auto& view = AddView<GameView>(node);
  Node& zone = AddSafeZone(*view.container);
  auto& back = AddBackButton(zone, view);
  auto& restart =
      AddIconButton(zone, "restart", at::TopRight(kIconButton, kCornerMargin), "Restart");
  view.restartButtonAnim = restart.OnClick(&view, &GameView::RestartButtonTapped).animator;
  view.undoButton = &AddUndoButton(zone);
  view.solutionButton = &AddSolutionButton(zone, view);
  // Runs after the four controls are complete, badges included. The skip button, plate and
  // minigame panel are not in the list, so they stay visible.
  for (Node* control :
       {&back.node(), &restart.node(), &view.undoButton->node(), &view.solutionButton->node()}) {
    LetAdminHide(*control);
  }

  view.skipButton = &AddSkipButton(zone);
  view.levelPlate = &AddLevelPlate(zone);
  view.miniGamePanel = &AddMinigamePanel(zone);
  view.hintDebugText =
      &AddLabel(zone, "", at::BottomRight({36, 24}, {68, 14}), kOutlined.Sized(14));
}

void BuildTutorialHand(Node& node) {
  constexpr Vec2 kSize{96, 112};
  // Where the pictures have the fingertip.
  constexpr Vec2 kTip{0.3f, 0.78f};
  RectTransform::Of(node);
  auto& script = node.Add<TutorialHandScript>();
  script.hand1 = "Tutorial/HandOpen";
  script.hand2 = "Tutorial/HandPressing";
  // With the pivot on the fingertip, 28.8 across and 87.36 up in a picture of 96 by 112, setting
  // the position puts the fingertip there, whatever the scale.
  script.hand = &AddPicture(node, script.hand1, {.pivot = kTip, .sizeDelta = kSize});
  // The picture's transform, not the script's own, so hiding the hand leaves the script's node
  // active.
  script.handTRN = &script.hand->rectTransform();
}

}  // namespace scoopwell
