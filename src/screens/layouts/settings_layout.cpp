/*
 * Builds the settings panel and the rolling credits. The panel is a column that grows with its
 * rows: name, four switches, a few buttons and a footer, made by helpers that connect them to the
 * view or to a script of their own. The corner buttons lie outside the panel in the safe zone,
 * which must exist before the header is added. The credits are layered instead, with the moving
 * text between the sky and the sand that hides its lower end.
 */
#include "screens/layouts/settings_layout.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/input_field.h"
#include "rewards/cohorts/trigger_cohort_menu.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/widgets.h"
#include "screens/settings/credits_view.h"
#include "screens/settings/edit_name_script.h"
#include "screens/settings/settings_view.h"
#include "screens/settings/switch_button.h"

namespace scoopwell {
namespace {

constexpr float kPanelWidth = 324;
constexpr float kRowWidth = 284;
constexpr float kRowHeight = 52;
constexpr float kRowSpacing = 8;
constexpr Vec2 kTrack{50, 28};
constexpr int kLongestName = 20;
// Used for the sky and for the fade in front of it, which must match for the text to vanish
// evenly.
constexpr Color kCreditsSky = Color::Hex(0x1B1F52);

// A button across the panel: a sign on a coloured disc, and a text beside it.
ButtonScript& AddRowButton(Node& panel, std::string name, std::string_view icon, Color color,
                           std::string text, float rightMargin = 14) {
  // Built without a text or icon, since both are placed differently here: the sign goes on a disc
  // on the face, and the text starts at 50, 9 units after the disc's end at 7 + 34.
  ButtonScript& button =
      AddButton(panel, std::move(name), at::Size(kRowWidth, kRowHeight), {kQuiet});
  Node& disc = AddShape(button.face->node(), "Disc", at::Left({34, 34}, 7), color, kRound).node();
  button.icon = &AddIcon(disc, icon, at::Fill(6));
  button.label->rectTransform().SetPlacement(at::Fill(50, 1, rightMargin, 2));
  button.label->style.align = Align::Left;
  button.label->style.size = 16;
  button.label->SetText(std::move(text));
  return button;
}

SwitchButton& AddSwitch(Node& panel, std::string name, const std::string& icon, Color color,
                        SettingsView& view, void (SettingsView::*tapped)()) {
  // The wide right margin keeps the text off the track: it is 50 + 14 = 64, while the track
  // reaches 59 units in from the edge.
  ButtonScript& button = AddRowButton(panel, std::move(name), icon, color, "", kTrack.x + 14);
  button.OnClick(&view, tapped);
  auto& shown = button.node().Add<SwitchButton>();
  shown.icon = button.icon;
  // A switch's sign comes in two pictures: `Sound` needs `Icons/Sound` and `Icons/SoundOff`.
  shown.onPicture = "Icons/" + icon;
  shown.offPicture = "Icons/" + icon + "Off";
  shown.label = button.label;
  shown.onColor = palette::kGreen;
  shown.offColor = kPlain.lip;
  shown.track = &AddShape(button.face->node(), "Track", at::Right(kTrack, 9), kWhite, kRound);
  const Placement knob = at::Center(Vec2(kTrack.y - 6));
  shown.knob = &AddShape(shown.track->node(), "Knob", knob, kWhite, kRound).rectTransform();
  // How far the knob goes to either side of the middle: (50 - 28) / 2 = 11. The knob is 22 wide,
  // so its edge gets 22 from the middle and stops 3 units short of the track's end at 25, the same
  // gap as above and below it.
  shown.travel = (kTrack.x - kTrack.y) / 2;
  return shown;
}

void AddNameRow(Node& panel) {
  Node& row = AddBox(panel, "Name", at::Size(kRowWidth, kRowHeight + 4));
  auto& script = row.Add<EditNameScript>();
  AddPicture(row, "Settings/Player", at::Left({52, 52}));

  // Shared by plate and field, so that typing takes place right over the name. Free on the left
  // are 52 for the portrait and 8 more, on the right 46 for the button and 8 more.
  const Placement place = at::Fill(60, 5, 54, 5);
  Node& plate = AddShape(row, "Plate", place, kWhite, 12).node();
  script.userLabel = &AddLabel(plate, "", at::Fill(12, 4, 12, 2), kHeading.Sized(20));
  script.userLabel->style.align = Align::Left;
  script.userLabel->style.richText = script.userLabel->style.wrap = false;
  script.field = &AddInputField(row, "name", place);
  script.field->characterLimit = kLongestName;
  script.field->editingEnded.Subscribe(&script, [&script](const auto&) { script.SaveField(); });
  AddIconButton(row, "rename", at::Right({46, 50}), "Edit", kInfo)
      .OnClick(&script, &EditNameScript::StartEdit);
}

void AddHeader(Node& panel, SettingsView& view) {
  Image& ribbon = AddPicture(panel, "Results/Ribbon", at::Top({300, 84}, -42));
  // Out of the column, as the ribbon straddles the panel's top edge with 42 of its 84 units above
  // it. The spacer at the end of this function moves the first row down instead.
  ribbon.node().Add<IgnoreLayout>();
  AddLabel(ribbon.node(), Localized("Settings"), at::Center({180, 40}, {0, 10}), kTitle.Sized(28));
  ButtonScript& close = AddIconButton(*view.container->Find("SafeZone"), "close",
                                      at::TopRight(kIconButton, {10, 12}), "Close");
  close.OnClick(&view, &ViewScript::HomeButtonTapped);
  AddBox(panel, "UnderRibbon", at::Size(kRowWidth, 14));
}

void AddFooter(Node& panel, SettingsView& view) {
  Node& footer = AddBox(panel, "Footer", at::Size(kRowWidth - 12, 18));
  view.IDLabel = &AddLabel(footer, "", at::Fill(0, 0, 70, 0), kCaption.Aligned(Align::Left));
  view.versionLabel = &AddLabel(footer, "", at::Right({66, 18}), kCaption.Aligned(Align::Right));
  // Testers hold a finger on the version.
  view.versionLabel->node().Add<TouchArea>();
  view.versionLabel->node().Add<TriggerCohortMenu>();
}

}  // namespace

void BuildSettingsView(Node& node) {
  using View = SettingsView;
  auto& view = AddView<View>(node, Backdrop::Dim);
  // Height 0 gives way to the height of the rows through `fitContent`.
  Node& panel = AddPanel(*view.container, "Panel", at::Center({kPanelWidth, 0}, {0, -20}));
  panel.Add<LayoutGroup>(
      Arrangement{.spacing = kRowSpacing, .padding = {0, 14}, .fitContent = true});
  AddAnimator(panel).defaultState = "Bounce";
  Node& zone = AddSafeZone(*view.container);

  AddHeader(panel, view);
  AddNameRow(panel);
  view.soundSwitch =
      &AddSwitch(panel, "sound", "Sound", palette::kBlue, view, &View::SoundButtonTapped);
  view.musicSwitch =
      &AddSwitch(panel, "music", "Music", palette::kPink, view, &View::MusicButtonTapped);
  view.vibrateSwitch =
      &AddSwitch(panel, "vibrate", "Vibrate", palette::kOrange, view, &View::VibrateButtonTapped);
  view.contrastSwitch =
      &AddSwitch(panel, "contrast", "Eye", palette::kBrown, view, &View::ContrastButtonTapped);
  // The view knows this row twice, as a switch and as a node.
  view.colorBlindButton = &view.contrastSwitch->node();

  AddRowButton(panel, "sign-in", "Trophy", palette::kGreen, Localized("Google Play Games"))
      .OnClick(&view, &View::GPGSButtonTapped);
  view.gdprButton = &AddRowButton(panel, "privacy", "Lock", kPlain.lip, Localized("Privacy"))
                         .OnClick(&view, &View::GDPRButtonTapped)
                         .node();
  AddRowButton(panel, "credits", "Info", palette::kRed, Localized("Credits"))
      .OnClick(&view, &View::CreditsButtonTapped);
  AddFooter(panel, view);

  view.adminButton = &AddIconButton(zone, "admin", at::TopLeft(kIconButton, {70, 12}), "Eye", kInfo)
                          .OnClick(&view, &View::AdminButtonTapped)
                          .node();
  view.levelPickerButton =
      &AddIconButton(zone, "level-picker", at::TopLeft(kIconButton, {10, 12}), "Skip", kInfo)
           .OnClick(&view, &View::LevelPickerButtonTapped)
           .node();
}

void BuildCreditsView(Node& node) {
  auto& view = AddView<CreditsView>(node);
  node.Add<TouchArea>(TouchArea::Drags::Yes);
  Node& screen = *view.container;
  AddShape(screen, "Sky", at::Fill(), kCreditsSky);
  AddPicture(screen, "Settings/Stars", at::Center({840, 840}));

  Node& frame = AddBox(screen, "Frame");
  view.scrollParent = &RectTransform::Of(frame);
  // Hangs by its top edge, so the text grows downwards from there as its height is fitted.
  view.textbody = &AddLabel(frame, "", at::Top({330, 0}).WithPivot({0.5f, 1}), {21, kWhite});
  view.textbody->fit = Text::Fit::Height;
  view.scrollContent = &view.textbody->rectTransform();
  // A child of the text, so it scrolls along with it.
  AddPicture(view.textbody->node(), "Logo", at::Top({220, 160}, -70));

  // The text rises from behind the sand and fades into the sky.
  AddPicture(screen, "Effects/Fade", at::TopBar(110), kCreditsSky).keepAspect = false;
  AddPicture(screen, "Settings/NightSand", at::BottomBar(132)).keepAspect = false;
  AddPicture(screen, "Settings/Sleepers", at::Bottom({190, 90}, 12));
  // Added last, to lie above the fade and the sand.
  AddIconButton(AddSafeZone(screen), "close", at::TopRight(kIconButton, {10, 12}), "Close")
      .OnClick(&view, &CreditsView::Hide);
}

}  // namespace scoopwell
