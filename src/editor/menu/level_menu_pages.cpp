#include "editor/menu/level_menu_pages.h"

#include "core/game_manager.h"
#include "data/local_db.h"
#include "editor/menu/level_editor_menu.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "screens/buttons/button_script.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/widgets.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr Vec2 kRowSize{300, 44};
constexpr float kRowSpacing = 8;
// The list's height: it shows the newest rows that fit.
constexpr float kListHeight = 340;
constexpr float kHeadingHeight = 26;
constexpr float kMarkSize = 26;

LevelEditorMenu& Menu() { return *LevelEditorMenu::instance; }
LocalDB& Db() { return *GameManager::instance->localDB; }

}  // namespace

void LevelMenuPages::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void LevelMenuPages::ShowOnly(Node* page) {
  for (Node* each : {updatePage, disclaimerPage, loginPage, levelMenuPage}) {
    if (each) each->SetActive(each == page);
  }
}

void LevelMenuPages::ShowCurrentPage() {
  Log("LevelEditorUI");
  if (!active) Show();
  const LevelEditorMenu& menu = Menu();
  if (menu.updateAvailable) {
    Log("LevelEditorUI: UpdateAvailable");
    updateLabel->SetText("You need to update to version " +
                         Db().GetAppConfigString("app_store_version", ""));
    return ShowOnly(updatePage);
  }
  if (menu.showDisclaimer) {
    Log("LevelEditorUI: ShowDisclaimer");
    return ShowDisclaimer();
  }
  Log("GameManager.instance.localDB.user_id: {}, {}", Db().user_id, Db().isWizard);
  if (!Db().IsSignedIn() || (!Db().isWizard && !Db().isAdmin)) return ShowLoginPage();
  SetupLevelMenuPage();
}

void LevelMenuPages::ShowDisclaimer() {
  ShowOnly(disclaimerPage);
  disclaimerButton->SetOn(false);
  acceptButton->button->interactable = false;
}

void LevelMenuPages::ToggleDisclaimer(bool ticked) { acceptButton->button->interactable = ticked; }

void LevelMenuPages::AcceptButtonTapped() {
  Preferences::Get().SetInt("accepted_disclaimer", 1);
  LevelEditorMenu& menu = Menu();
  menu.acceptedDisclaimer = true;
  menu.showDisclaimer = false;
  menu.NewLevel();
  SetupLevelMenuPage();
}

void LevelMenuPages::ShowLoginPage() {
  Log("LevelEditorUI: ShowLoginPage");
  ShowOnly(loginPage);
  const LevelEditorMenu& menu = Menu();
  loginButton->button->interactable = !menu.loggingIn;
  loginButton->label->SetText(menu.loggingIn ? "Logging in... " : "Login");
  loginDescription->SetText(menu.LoginDescription());
  problemLabel->SetText(menu.problem);
  passwordField->SetText("");
}

void LevelMenuPages::SubmitLogin() {
  LevelEditorMenu& menu = Menu();
  menu.username = usernameField->text();
  menu.password = passwordField->text();
  // The field forgets the password as soon as it has been handed over.
  passwordField->SetText("");
  menu.SubmitLogin();
  loginButton->button->interactable = false;
  loginButton->label->SetText("Logging in... ");
}

void LevelMenuPages::NewLevelButtonTapped() {
  if (Menu().acceptedDisclaimer) {
    Menu().NewLevel();
  } else {
    ShowDisclaimer();
  }
}

void LevelMenuPages::MyLevelsButtonTapped() {
  Menu().searchSelection = LevelEditorMenu::SearchSelection::myLevels;
  SetupLevelMenuPage();
}

void LevelMenuPages::ShowroomButtonTapped() {
  Menu().searchSelection = LevelEditorMenu::SearchSelection::showRoom;
  SetupLevelMenuPage();
}

void LevelMenuPages::SetupLevelMenuPage() {
  Log("LevelEditorUI: SetupLevelMenuPage");
  ShowOnly(levelMenuPage);
  LevelEditorMenu& menu = Menu();
  const bool showroom = menu.searchSelection == LevelEditorMenu::SearchSelection::showRoom;
  myLevelsButton->button->interactable = showroom;
  showroomButton->button->interactable = !showroom;
  list->DestroyChildren();
  AddLabel(*list, "Loading...", at::Size(300, 44));
  // The rows follow when the list has been read.
  menu.LoadLevels();
}

void LevelMenuPages::ShowLevels() {
  const LevelEditorMenu& menu = Menu();
  const bool showroom = menu.searchSelection == LevelEditorMenu::SearchSelection::showRoom;
  list->DestroyChildren();
  const std::vector<LevelEditorMenu::LevelInfo>& rows = menu.levelInfoList();
  if (rows.empty()) {
    AddLabel(*list,
             showroom ? "No levels found."
                      : "Welcome to the Level Editor.\n\nStart creating your first level "
                        "by tapping 'New Level' below.",
             at::Size(300, 120));
  }
  std::string day;
  float height = -kRowSpacing;
  for (const LevelEditorMenu::LevelInfo& row : rows) {
    const bool heading = showroom && row.dayString != day;
    height += kRowSize.y + kRowSpacing + (heading ? kHeadingHeight + kRowSpacing : 0);
    if (height > kListHeight) break;
    if (heading) {
      day = row.dayString;
      AddLabel(*list, menu.DayHeading(row.dayString), at::Size(300, kHeadingHeight), kHeading);
    }
    const std::string text = showroom ? row.timeString + " • " + row.creator : row.stateString;
    ButtonScript& button =
        AddButton(*list, "level " + std::to_string(row.level_id), at::Size(kRowSize.x, kRowSize.y),
                  {kQuiet, std::to_string(row.level_id) + "   " + text});
    const int level_id = row.level_id;
    button.OnClick(this, [level_id] { LevelEditorMenu::instance->OpenLevel(level_id); });
    if (row.solved) {
      AddPicture(button.node(), "Editor/SolvedMark", at::Right({kMarkSize, kMarkSize}, 40));
    }
    if (Db().HasUnreadFeedback(level_id)) {
      AddPicture(button.node(), "Editor/ChatBalloon", at::Right({kMarkSize, kMarkSize}, 10));
    }
  }
}

void LevelMenuPages::BackButtonTapped() {
  Hide();
  Menu().Hide();
  UIManager::instance->BackButtonTapped();
}

void BuildLevelMenuPages(Node& node) {
  auto& pages = AddView<LevelMenuPages>(node, Backdrop::Dim);
  Node& zone = AddSafeZone(*pages.container);
  Node& panel = AddPanel(zone, "Popup", at::Center({340, 600}));
  AddLabel(panel, "Level Editor", at::Top({300, 44}, 14), kHeading);
  AddButton(panel, "back", at::Bottom({140, 48}, 16), {kPlain, Localized("Back"), "Back"})
      .OnClick(&pages, &LevelMenuPages::BackButtonTapped);

  pages.updatePage = &AddBox(panel, "UpdatePage");
  pages.updateLabel = &AddLabel(*pages.updatePage, "", at::Center({300, 120}));

  pages.disclaimerPage = &AddBox(panel, "DisclaimerPage");
  AddLabel(*pages.disclaimerPage, std::string(LevelEditorMenu::kDisclaimer),
           at::Top({300, 200}, 70));
  pages.disclaimerButton = &AddToggle(*pages.disclaimerPage, "accept", at::Top({44, 44}, 290));
  pages.disclaimerButton->changed.Subscribe(&pages, &LevelMenuPages::ToggleDisclaimer);
  pages.acceptButton =
      &AddButton(*pages.disclaimerPage, "ok", at::Top({200, 52}, 350), {kPrimary, Localized("OK")});
  pages.acceptButton->OnClick(&pages, &LevelMenuPages::AcceptButtonTapped);

  pages.loginPage = &AddBox(panel, "LoginPage");
  pages.usernameField = &AddInputField(*pages.loginPage, "email", at::Top({300, 48}, 70), "E-mail");
  pages.passwordField =
      &AddInputField(*pages.loginPage, "password", at::Top({300, 48}, 130), "Password");
  pages.passwordField->isPassword = true;
  pages.loginButton =
      &AddButton(*pages.loginPage, "login", at::Top({200, 52}, 192), {kPrimary, "Login"});
  pages.loginButton->OnClick(&pages, &LevelMenuPages::SubmitLogin);
  pages.problemLabel = &AddLabel(*pages.loginPage, "", at::Top({300, 40}, 250));
  pages.loginDescription = &AddLabel(*pages.loginPage, "", at::Top({300, 150}, 294));

  pages.levelMenuPage = &AddBox(panel, "LevelMenuPage");
  Node& tabs = AddRow(*pages.levelMenuPage, "Tabs", at::Top({300, 44}, 64), 8);
  pages.myLevelsButton =
      &AddButton(tabs, "my-levels", at::Center({146, 44}), {kQuiet, "My Levels"});
  pages.myLevelsButton->OnClick(&pages, &LevelMenuPages::MyLevelsButtonTapped);
  pages.showroomButton = &AddButton(tabs, "showroom", at::Center({146, 44}), {kQuiet, "Showroom"});
  pages.showroomButton->OnClick(&pages, &LevelMenuPages::ShowroomButtonTapped);
  pages.list =
      &AddColumn(*pages.levelMenuPage, "List", at::Top({300, kListHeight}, 118), kRowSpacing);
  pages.list->Get<LayoutGroup>()->arrangement.align = {0.5f, 1};
  AddButton(*pages.levelMenuPage, "new-level", at::Bottom({300, 52}, 76),
            {kPrimary, "New Level", "Plus"})
      .OnClick(&pages, &LevelMenuPages::NewLevelButtonTapped);
}

}  // namespace scoopwell
