/*
 * Builds the main menu's logos and buttons and connects every button to the view. Buttons that
 * follow heavy bodies on the board are collected in view.buttons as they are made, with the centre
 * of the container as their first place. The insane button goes through a gate that decides
 * between the click and a tooltip, and the daily reward stands apart in the safe zone.
 */
#include "screens/layouts/main_menu_layout.h"

#include "screens/buttons/enabled_button.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/popup_layouts.h"
#include "screens/layouts/star_party_layout.h"
#include "screens/layouts/widgets.h"
#include "screens/menu/main_view.h"

namespace scoopwell {
namespace {

constexpr ButtonColors kInsane{Color::Hex(0x9466FF), Color::Hex(0x5B35B8), kWhite};

// Each button is as large as its heavy button on the board, and takes that size once it follows
// it; these are its sizes before, on a phone.
constexpr Vec2 kPlayButton{190, 62};
constexpr Vec2 kSideButton{116, 48};

// Of the tooltip of the insane button while it is locked, from the button.
constexpr Vec2 kToolTipOffset{0, 52};

ButtonScript& AddMenuButton(MainView& view, std::string name, Vec2 size, const ButtonLook& look) {
  ButtonScript& button = AddButton(*view.container, std::move(name), at::Center(size), look);
  // Puts the button among those that follow the board, in the order of the calls. AddCornerButton
  // does the same for the ones that have only an icon.
  view.buttons.push_back(&button);
  return button;
}

ButtonScript& AddCornerButton(MainView& view, std::string name, std::string icon) {
  ButtonScript& button =
      AddIconButton(*view.container, std::move(name), at::Center(kIconButton), std::move(icon));
  view.buttons.push_back(&button);
  return button;
}

void AddInsaneButton(MainView& view) {
  ButtonScript& button =
      AddMenuButton(view, "insane", kSideButton, {kInsane, Localized("Insane"), "Star"});
  // The gate recolours the face and label, so the look must have a text; an icon alone would leave
  // it no label.
  auto& gate = button.node().Add<EnabledButton>();
  gate.buttonImage = button.face;
  gate.enabledColor = kInsane.face;
  // Washed out a little over halfway towards cream, so the locked button still has a trace of its
  // violet.
  gate.disabledColor = Mix(kInsane.face, palette::kCream, 0.55f);
  gate.buttonText = button.label;
  // White in both states, so only the face tells them apart.
  gate.enabledTextColor = gate.disabledTextColor = kWhite;
  gate.toolTipTemplate = BuildToolTip;
  gate.toolTipKey = "InsaneLocked";
  gate.toolTipDefaultEnglish = "Reach a score of 200 to play the insane levels!";
  gate.toolTipOffset = kToolTipOffset;
  // A tap reaches the gate first, and the view hears only the gate's own clickEvent. Connecting
  // the view straight to the button would let a tap get past the lock.
  button.button->clicked.Subscribe(&gate, &EnabledButton::Click);
  gate.clickEvent.Subscribe(&view, &ViewScript::InsaneButtonTapped);
  view.insaneButton = &gate;
  view.insaneBadge = &AddBadge(button.rTRN->node(), "!").node;
  // Follows the badge, so the stars lie over it; both hang on the part that sinks with a press.
  view.insaneParty = &AddStarParty(button.rTRN->node(), at::Fill());
}

void AddDailyRewardButton(MainView& view, Node& zone) {
  // Not added to view.buttons, so it keeps its fixed place at the left and doesn't follow anything
  // on the board.
  ButtonScript& button =
      AddIconButton(zone, "daily-reward", at::TopLeft(kIconButton, {10, 80}), "Gift", kVideo);
  button.OnClick(&view, &MainView::DailyRewardbuttonTapped);
  view.dailyRewardButton = &button.node();
  view.dailyRewardBadge = &AddBadge(button.rTRN->node(), "1").node;
}

}  // namespace

void BuildMainView(Node& node) {
  auto& view = AddView<MainView>(node);
  // Behind the buttons, which fall onto them.
  // Their anchors stay at the lower left, where their signs' places on the screen count from.
  view.logo_scoop = &AddPicture(*view.container, "Logo/Scoop", at::BottomLeft({200, 76}));
  view.logo_well = &AddPicture(*view.container, "Logo/Well", at::BottomLeft({170, 60}));
  view.logo_scoop_china = &AddPicture(*view.container, "Logo", at::BottomLeft({200, 132}));
  for (Image* logo : {view.logo_scoop, view.logo_well, view.logo_scoop_china}) {
    // Moves only the pivot to the middle, so a position now means the logo's centre: one of 200 by
    // 76 placed at (300, 400) spans 200 to 400 across and 362 to 438 up.
    logo->rectTransform().SetPlacement(logo->rectTransform().placement().WithPivot(Vec2(0.5f)));
  }

  AddMenuButton(view, "play", kPlayButton, {kPrimary, Localized("Play"), "Play"})
      .OnClick(&view, &MainView::PlayButtonTapped);
  // The view keeps the node itself, beside the entry in view.buttons, so it can reach this button
  // by name.
  view.skinsButton =
      &AddMenuButton(view, "skins", kSideButton, {kInfo, Localized("Skins"), "Skins"})
           .OnClick(&view, &MainView::SkinsButtonTapped)
           .node();
  AddMenuButton(view, "stages", kSideButton, {kPlain, Localized("Stages"), "Stages"})
      .OnClick(&view, &ViewScript::StageButtonTapped);
  AddCornerButton(view, "settings", "Settings").OnClick(&view, &ViewScript::SettingsButtonTapped);
  AddInsaneButton(view);
  AddCornerButton(view, "editor", "Edit").OnClick(&view, &MainView::LevelEditorButtonTapped);

  // Built last, so the safe zone and its button lie in front of the logos and the other buttons.
  AddDailyRewardButton(view, AddSafeZone(*view.container));
}

}  // namespace scoopwell
