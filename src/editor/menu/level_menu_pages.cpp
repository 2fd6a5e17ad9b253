/*
 * Shows the level editor's menu as canvas pages: BuildLevelMenuPages makes the fixed nodes, and
 * the other methods show, hide and fill them. The chosen tab, the stage, the rows and the flags
 * for work under way belong to LevelEditorMenu, so a handler here changes that state first and
 * then redraws from it. ShowCurrentPage chooses between the update, disclaimer, login and level
 * pages, and SetupLevelMenuPage chooses the tab. Rows arrive late: LoadLevels starts a parse that
 * runs over several frames and ends by calling ShowLevels, which fills activeLayout. That layout
 * must therefore be set before a load starts.
 */
#include "editor/menu/level_menu_pages.h"

#include "core/game_manager.h"
#include "data/local_db.h"
#include "editor/menu/level_editor_menu.h"
#include "editor/menu/scroll_list.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/buttons/button_script.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/picker_layouts.h"
#include "screens/layouts/widgets.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr Vec2 kRowSize{300, 44};
constexpr float kRowSpacing = 8;
// The height of a list's frame: it shows the newest rows, and a drag brings the rest.
constexpr float kListHeight = 310;
constexpr float kHeadingHeight = 26;
constexpr float kMarkSize = 26;
// Four tabs and their gaps take 4 * 77 + 3 * 4 = 320 of the panel's 340.
constexpr Vec2 kTabSize{77, 44};
constexpr float kTabSpacing = 4;
// One size for every tab's name, small enough for the longest on one line; larger when only the
// two wide tabs show.
constexpr float kTabTextSize = 13;
constexpr float kWideTabTextSize = 17;
constexpr float kTabTextMargin = 4;
// How far the fast-forward button goes.
constexpr int kStageLeap = 10;

LevelEditorMenu& Menu() { return *LevelEditorMenu::instance; }

// A tab or a picker: the one chosen can't be pressed, and shows it in green rather than paling.
ButtonScript& AddChoice(Node& parent, const char* name, Vec2 size, const char* text) {
  ButtonScript& choice = AddButton(parent, name, at::Center(size), {kQuiet, text});
  // The veil is what would pale a button that can't be pressed. A button without such a node is
  // left as it is.
  if (Node* veil = choice.node().Find("Content/Veil")) veil->SetActive(false);
  return choice;
}

// Turning the chosen one off also means that a second tap on it can't load the same list again.
void MarkChosen(ButtonScript& choice, bool chosen) {
  choice.button->interactable = !chosen;
  choice.face->color = chosen ? palette::kGreen : palette::kSand;
  choice.label->color = chosen ? kWhite : palette::kBrown;
}
LocalDB& Db() { return *GameManager::instance->localDB; }

}  // namespace

void LevelMenuPages::OnCreate() {
  // LevelEditorMenu finds the pages through this pointer, and tests it before it hands over parsed
  // rows.
  instance = this;
  ViewScript::OnCreate();
}

// Skips pages that have not been built. Given null, it hides all four.
void LevelMenuPages::ShowOnly(Node* page) {
  for (Node* each : {updatePage, disclaimerPage, loginPage, levelMenuPage}) {
    if (each) each->SetActive(each == page);
  }
}

// The order of the tests is the order of precedence: a needed update hides everything else, and
// the disclaimer comes before the login.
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
  // Being signed in is not enough: an account that is neither wizard nor admin gets the login page
  // as well.
  if (!Db().IsSignedIn() || (!Db().isWizard && !Db().isAdmin)) return ShowLoginPage();
  SetupLevelMenuPage();
}

void LevelMenuPages::ShowDisclaimer() {
  ShowOnly(disclaimerPage);
  disclaimerButton->SetOn(false);
  // Set here directly, so that the button is off even if the box was already unticked and has no
  // change to report.
  acceptButton->button->interactable = false;
}

void LevelMenuPages::ToggleDisclaimer(bool ticked) { acceptButton->button->interactable = ticked; }

// Both flags are set before the page is drawn again. Were showDisclaimer left on, the next
// ShowCurrentPage would come back to the disclaimer. The level page is set up after NewLevel so
// that its buttons show the state NewLevel leaves behind.
void LevelMenuPages::AcceptButtonTapped() {
  Preferences::Get().SetInt("accepted_disclaimer", 1);
  LevelEditorMenu& menu = Menu();
  menu.acceptedDisclaimer = true;
  menu.showDisclaimer = false;
  menu.NewLevel();
  SetupLevelMenuPage();
}

// Takes its button, texts and problem line from the menu's state, so calling it again after a
// login attempt brings the page up to date. The password field is emptied each time.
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
  // Stops a second tap while the login runs. ShowLoginPage sets the button again from loggingIn.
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

void LevelMenuPages::MyLevelsButtonTapped() { ShowTab(LevelEditorMenu::SearchSelection::myLevels); }

void LevelMenuPages::ShowroomButtonTapped() { ShowTab(LevelEditorMenu::SearchSelection::showRoom); }

void LevelMenuPages::AllStagesButtonTapped() { ShowTab(LevelEditorMenu::SearchSelection::stages); }

void LevelMenuPages::AdminButtonTapped() { ShowTab(LevelEditorMenu::SearchSelection::advanced); }

// The choice is stored first because SetupLevelMenuPage reads it from the menu, and may turn it
// back to My Levels for someone who is no admin.
void LevelMenuPages::ShowTab(LevelEditorMenu::SearchSelection tab) {
  Menu().searchSelection = tab;
  SetupLevelMenuPage();
}

// My Levels and Showroom each have their own button and problem line. Both pairs are updated
// together, so a change of tab never shows an old state.
void LevelMenuPages::ShowNewLevelState() {
  const LevelEditorMenu& menu = Menu();
  for (ButtonScript* button : newLevelButtons) {
    button->button->interactable = !menu.creatingLevel;
    button->label->SetText(menu.creatingLevel ? "Creating your level..." : "New Level");
  }
  for (Text* label : newLevelProblemLabels) label->SetText(menu.problem);
}

void LevelMenuPages::SetupLevelMenuPage() {
  Log("LevelEditorUI: SetupLevelMenuPage");
  ShowOnly(levelMenuPage);
  ShowNewLevelState();
  LevelEditorMenu& menu = Menu();
  using Tab = LevelEditorMenu::SearchSelection;
  struct Page {
    Tab tab;
    ButtonScript* button;
    Node* page;
    Node* layout;
  };
  const Page pages[] = {{Tab::myLevels, myLevelsButton, myLevelsPage, myLevelsLayout},
                        {Tab::showRoom, showroomButton, showroomPage, showroomLayout},
                        {Tab::stages, allStagesButton, allStagesPage, allStagesLayout},
                        {Tab::advanced, adminButton, adminPage, adminLayout}};
  const bool admin = Db().isAdmin;
  // Must come before the loop below, which marks the current tab and picks its layout from this
  // value. Without it, someone who is no longer an admin could be left on a page whose tab is
  // hidden.
  if (!admin && (menu.searchSelection == Tab::stages || menu.searchSelection == Tab::advanced)) {
    menu.searchSelection = Tab::myLevels;
  }
  // Clears the list being left while activeLayout still points to it; the loop then moves the
  // pointer on. It is null the first time.
  if (activeLayout) activeLayout->DestroyChildren();
  for (const Page& each : pages) {
    const bool current = each.tab == menu.searchSelection;
    const bool offered = admin || each.tab == Tab::myLevels || each.tab == Tab::showRoom;
    each.button->node().SetActive(offered);
    // Two tabs fill the same row as four: each is 2 * 77 + 4 = 158 wide, and 158 + 4 + 158 = 320.
    const float width = admin ? kTabSize.x : 2 * kTabSize.x + kTabSpacing;
    each.button->node().Get<RectTransform>()->SetSize({width, kTabSize.y});
    each.button->label->style.size = admin ? kTabTextSize : kWideTabTextSize;
    MarkChosen(*each.button, current);
    each.page->SetActive(current);
    if (current) activeLayout = each.layout;
  }
  switch (menu.searchSelection) {
    case Tab::myLevels:
    case Tab::showRoom:
      // Stands in until the parse ends, when ShowLevels clears the layout and adds the rows.
      AddLabel(*activeLayout, "Loading...", at::Size(300, 44));
      // The rows follow when the list has been read.
      return menu.LoadLevels();
    case Tab::stages:
      return UpdateStagePage();
    case Tab::advanced:
      // The list waits for a search.
      return menu.StopParsing();
  }
}

// Redraws the whole stage page from the menu's state, and is called after each change of picker or
// stage and when a download ends.
void LevelMenuPages::UpdateStagePage() {
  LevelEditorMenu& menu = Menu();
  // Reads the stages again, brings the index into range and makes the levels stale. A picker id
  // below 1 becomes 1, the default picker.
  menu.BrowsePicker(std::max(menu.pickerID(), 1));
  MarkChosen(*defaultStageButton, menu.pickerID() <= 1);
  MarkChosen(*insaneStageButton, menu.pickerID() == 2);
  activeLayout->DestroyChildren();
  if (menu.stages().empty()) {
    stageNameLabel->SetText("");
    downloadButton->button->interactable = false;
    downloadLabel->SetText("");
    AddLabel(*activeLayout, "No levels found.", at::Size(300, 44));
    return;
  }
  // In range, because the list isn't empty here and BrowsePicker has just clamped the index.
  const rows::Stage& stage = menu.stages()[menu.stageIndex()];
  stageNameLabel->SetText(fmt::format("{}. {}", menu.stageIndex() + 1, stage.title));
  AddLabel(*activeLayout, "Loading...", at::Size(300, 44));
  // LoadLevels counts the stage's solutions before it returns, though the rows come later. The
  // download button below depends on that count, so it has to be set after this call.
  menu.LoadLevels();
  const bool enough = menu.stageSolutions >= LevelEditorMenu::kEnoughSolutions;
  // Off both when there are enough solutions and while a download runs. The label then tells
  // which: the count, or "Downloading...".
  downloadButton->button->interactable = !enough && !menu.downloadingSolutions();
  if (menu.downloadingSolutions()) {
    downloadLabel->SetText("Downloading...");
  } else {
    downloadLabel->SetText(enough ? fmt::format("{} solutions", menu.stageSolutions)
                                  : "Download\nsolutions");
  }
}

void LevelMenuPages::StageButtonTapped(int picker_id) {
  // Going to index 0 first makes the new picker open at its first stage, since BrowsePicker keeps
  // the index it finds.
  Menu().BrowseStage(0);
  Menu().BrowsePicker(picker_id);
  UpdateStagePage();
}

void LevelMenuPages::StageForwardButtonTapped() {
  const LevelEditorMenu& menu = Menu();
  // On the last stage the index stays put, and the page is merely drawn again.
  if (menu.stageIndex() + 1 < std::ssize(menu.stages())) Menu().BrowseStage(menu.stageIndex() + 1);
  UpdateStagePage();
}

void LevelMenuPages::StageBackButtonTapped() {
  if (Menu().stageIndex() > 0) Menu().BrowseStage(Menu().stageIndex() - 1);
  UpdateStagePage();
}

void LevelMenuPages::StageFastForwardButtonTapped() {
  const LevelEditorMenu& menu = Menu();
  const int last = static_cast<int>(std::ssize(menu.stages())) - 1;
  const int index = menu.stageIndex();
  // With 25 stages the last index is 24: from 3 it goes to 13, from 14 to 24, and from 20, with
  // fewer than ten ahead, also to 24. An empty list gives -1, which BrowseStage turns into 0.
  Menu().BrowseStage(last - index >= kStageLeap ? index + kStageLeap : last);
  UpdateStagePage();
}

// DownloadSolutions raises its flag at once, so the redraw that follows already shows
// "Downloading...". When the requests are done, the menu calls UpdateStagePage again if this page
// is still showing.
void LevelMenuPages::DownloadButtonTapped() {
  if (Menu().stages().empty()) return;
  Menu().DownloadSolutions();
  UpdateStagePage();
}

// Looks on the device only, unlike the window's search, which goes on to ask the server. The
// answer comes through ShowLevels, and a text that is no number ends as "No levels found."
void LevelMenuPages::SearchButtonTapped() {
  activeLayout->DestroyChildren();
  Menu().FindLocalLevel(inputLevelField->text());
}

// Called by the menu when a parse has ended. There is no layout until SetupLevelMenuPage has run,
// and then nothing is drawn. Clearing first removes the "Loading..." label, which would otherwise
// stay above the rows.
void LevelMenuPages::ShowLevels() {
  if (!activeLayout) return;
  activeLayout->DestroyChildren();
  AddRows();
}

// Adds to activeLayout without clearing it, so ShowLevels must empty it first. Unlike the window's
// list, this makes a button for every row, in view or not.
void LevelMenuPages::AddRows() {
  const LevelEditorMenu& menu = Menu();
  using Tab = LevelEditorMenu::SearchSelection;
  const Tab tab = menu.searchSelection;
  const std::vector<LevelEditorMenu::LevelInfo>& rows = menu.levelInfoList();
  if (rows.empty()) {
    AddLabel(*activeLayout,
             tab != Tab::myLevels ? "No levels found."
                                  : "Welcome to the Level Editor.\n\nStart creating your first "
                                    "level by tapping 'New Level' below.",
             at::Size(300, 120));
  }
  std::string day;
  for (const LevelEditorMenu::LevelInfo& row : rows) {
    // Compares with the row before only, so it relies on levels of one day standing together. Days
    // 05, 05, 04 give headings above the first and third rows; a day that came back later would
    // get a second heading.
    if (tab == Tab::showRoom && row.dayString != day) {
      day = row.dayString;
      AddLabel(*activeLayout, menu.DayHeading(row.dayString), at::Size(300, kHeadingHeight),
               kHeading);
    }
    std::string text = row.stateString;
    if (tab == Tab::showRoom) text = row.timeString + " • " + row.creator;
    if (tab == Tab::stages) text = row.creator;
    // In a stage's list the third level might read "3.  1207   Ada": number, id and creator. The
    // other tabs begin with the id.
    const std::string number = tab == Tab::stages ? row.numberField + "  " : "";
    ButtonScript& button = AddButton(
        *activeLayout, "level " + std::to_string(row.level_id), at::Size(kRowSize.x, kRowSize.y),
        {kQuiet, number + std::to_string(row.level_id) + "   " + text});
    // The handler keeps its own copy of the id, because `row` refers into the menu's list, which
    // the next parse clears while this button may still be there.
    const int level_id = row.level_id;
    button.OnClick(this, [level_id] { LevelEditorMenu::instance->OpenLevel(level_id); });
    if (row.solved) {
      // The two marks have separate places: the balloon takes 10 to 36 from the right, so the
      // solved mark at 40 clears it by 4.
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

// Lays all the pages over one another in a single panel and stores pointers to the parts that
// change; ShowOnly and SetupLevelMenuPage decide which are seen. Labels made with an empty text
// get theirs when their page is shown.
void BuildLevelMenuPages(Node& node) {
  auto& pages = AddView<LevelMenuPages>(node);
  // The board is cleared while the menu is open: the day's sky stands behind it instead.
  AddDayBackdrop(*pages.container);
  Node& zone = AddSafeZone(*pages.container);
  Node& panel = AddPanel(zone, "Popup", at::Center({340, 600}));
  AddLabel(panel, "Level Editor", at::Top({300, 44}, 14), kHeading);
  // Belongs to the panel and not to a page, so it is there whichever page shows.
  AddButton(panel, "back", at::Bottom({140, 48}, 16), {kPlain, Localized("Back"), "Back"})
      .OnClick(&pages, &LevelMenuPages::BackButtonTapped);

  pages.updatePage = &AddBox(panel, "UpdatePage");
  pages.updateLabel = &AddLabel(*pages.updatePage, "", at::Center({300, 120}));

  pages.disclaimerPage = &AddBox(panel, "DisclaimerPage");
  AddLabel(*pages.disclaimerPage, std::string(LevelEditorMenu::kDisclaimer),
           at::Top({300, 200}, 70));
  // The box says what ticking it means, as the window's form does.
  Node& accept = AddRow(*pages.disclaimerPage, "Accept", at::Top({190, 44}, 290), 12);
  pages.disclaimerButton = &AddToggle(accept, "accept", at::Center({44, 44}));
  AddLabel(accept, "I accept", at::Center({134, 44}),
           kBody.Colored(palette::kBrown).Aligned(Align::Left));
  // Ticking the box is what makes the OK button below usable.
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
  Node& tabs = AddRow(*pages.levelMenuPage, "Tabs",
                      at::Top({4 * kTabSize.x + 3 * kTabSpacing, kTabSize.y}, 64), kTabSpacing);
  // Makes a tab, ties it to its handler and keeps its name on one line with narrow margins.
  // SetupLevelMenuPage later sets the width and text size.
  const auto addTab = [&](const char* name, const char* text, void (LevelMenuPages::*tapped)()) {
    ButtonScript& tab = AddChoice(tabs, name, kTabSize, text);
    tab.OnClick(&pages, tapped);
    tab.label->style.wrap = false;
    RectTransform::Of(tab.label->node())
        .SetPlacement(at::Fill(kTabTextMargin, 1, kTabTextMargin, 2));
    return &tab;
  };
  pages.myLevelsButton = addTab("my-levels", "My Levels", &LevelMenuPages::MyLevelsButtonTapped);
  pages.showroomButton = addTab("showroom", "Showroom", &LevelMenuPages::ShowroomButtonTapped);
  pages.allStagesButton =
      addTab("all-stages", "All Stages", &LevelMenuPages::AllStagesButtonTapped);
  pages.adminButton = addTab("admin", "Admin", &LevelMenuPages::AdminButtonTapped);

  // Each page's list, `top` down from the panel's top edge.
  const auto addList = [&](Node& page, float top, float height) {
    return &ScrollList::Add(page, at::Top({kRowSize.x, height}, top), kRowSpacing);
  };
  const auto addNewLevel = [&](Node& page) {
    // Sits 76 up from the bottom, clear of the Back button, which reaches 16 + 48 = 64. The
    // problem line at 134 starts just above this button's top edge at 128.
    pages.newLevelButtons.push_back(
        &AddButton(page, "new-level", at::Bottom({300, 52}, 76), {kPrimary, "New Level", "Plus"})
             .OnClick(&pages, &LevelMenuPages::NewLevelButtonTapped));
    pages.newLevelProblemLabels.push_back(
        &AddLabel(page, "", at::Bottom({300, 36}, 134), kCaption));
  };
  pages.myLevelsPage = &AddBox(*pages.levelMenuPage, "MyLevelsPage");
  // The tabs end at 64 + 44 = 108, so the list starts 10 below them and ends at 118 + 310 = 428.
  // The problem line starts at 600 - 134 - 36 = 430, so a taller list would run into it.
  pages.myLevelsLayout = addList(*pages.myLevelsPage, 118, kListHeight);
  addNewLevel(*pages.myLevelsPage);
  pages.showroomPage = &AddBox(*pages.levelMenuPage, "ShowroomPage");
  pages.showroomLayout = addList(*pages.showroomPage, 118, kListHeight);
  addNewLevel(*pages.showroomPage);

  pages.allStagesPage = &AddBox(*pages.levelMenuPage, "AllStagesPage");
  Node& pickers = AddRow(*pages.allStagesPage, "Pickers", at::Top({300, 44}, 114), 8);
  pages.defaultStageButton = &AddChoice(pickers, "default-stages", {146, 44}, "Default");
  // `pages` refers to the view itself, so the captured reference holds after this function
  // returns, for as long as the view lives.
  pages.defaultStageButton->OnClick(&pages, [&pages] { pages.StageButtonTapped(1); });
  pages.insaneStageButton = &AddChoice(pickers, "insane-stages", {146, 44}, "Insane");
  pages.insaneStageButton->OnClick(&pages, [&pages] { pages.StageButtonTapped(2); });
  // The parts fill the row exactly: 44 + 150 + 44 + 44 and three gaps of 6 make 300. Another
  // button would need a narrower name.
  Node& browse = AddRow(*pages.allStagesPage, "Browse", at::Top({300, 44}, 162), 6);
  AddIconButton(browse, "stage-back", at::Center({44, 44}), "Back", kQuiet)
      .OnClick(&pages, &LevelMenuPages::StageBackButtonTapped);
  pages.stageNameLabel = &AddLabel(browse, "", at::Center({150, 44}));
  AddIconButton(browse, "stage-forward", at::Center({44, 44}), "Forward", kQuiet)
      .OnClick(&pages, &LevelMenuPages::StageForwardButtonTapped);
  AddIconButton(browse, "stage-fast-forward", at::Center({44, 44}), "FastForward", kQuiet)
      .OnClick(&pages, &LevelMenuPages::StageFastForwardButtonTapped);
  // Shorter than the other lists, as two more rows stand above it: it ends at 212 + 258 = 470, and
  // the download button starts at 472.
  pages.allStagesLayout = addList(*pages.allStagesPage, 212, 258);
  pages.downloadButton =
      &AddButton(*pages.allStagesPage, "download", at::Bottom({200, 52}, 76), {kPlain, "Download"});
  pages.downloadButton->OnClick(&pages, &LevelMenuPages::DownloadButtonTapped);
  // This is the button's own label, so what UpdateStagePage writes there replaces "Download" on
  // the button.
  pages.downloadLabel = pages.downloadButton->label;

  pages.adminPage = &AddBox(*pages.levelMenuPage, "AdminPage");
  Node& search = AddRow(*pages.adminPage, "Search", at::Top({300, 48}, 116), 8);
  pages.inputLevelField = &AddInputField(search, "level-id", at::Center({200, 48}), "Level ID");
  AddButton(search, "search", at::Center({92, 48}), {kQuiet, "Search"})
      .OnClick(&pages, &LevelMenuPages::SearchButtonTapped);
  // Starts lower, under the search row, and can keep the full height because this page has no New
  // Level button: it ends at 486, above the Back button at 536.
  pages.adminLayout = addList(*pages.adminPage, 176, kListHeight);
}

}  // namespace scoopwell
