/*
 * Draws the designer's menu as an immediate window and carries its two server requests, signing in
 * and making a level. `Show` resets the state, then either leaves the window on or hands over to
 * the canvas pages; while the window is on, `Build` picks one page from the flags on every pass.
 * Requests set a flag such as `loggingIn` or `creatingLevel`, and their callbacks clear it, fill
 * `problem` on failure and refresh the canvas form, since only the window redraws by itself. A
 * successful sign-in starts a new sync, and a successful new level is stored locally, opened in
 * the editor and ends with `Hide`.
 */
#include "editor/menu/level_editor_menu.h"

#include <imgui.h>

#include <array>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/level_text.h"
#include "core/solution/solution.h"
#include "core/solution/solution_text.h"
#include "core/solution/string_compressor.h"
#include "data/account/account.h"
#include "data/db/designer_cursors.h"
#include "data/local_db.h"
#include "data/server/qb_post_server.h"
#include "data/sync/content_sync.h"
#include "editor/level_editor.h"
#include "editor/menu/level_menu_pages.h"
#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/base/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/immediate/widgets.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr std::string_view kDisclaimerKey = "accepted_disclaimer";
// ImGui takes the window's id from "###" onwards, so the title before it can change without making
// a new window.
constexpr char kWindowTitle[] = "Level Menu###LevelMenu";
// How far back a sign-in syncs the levels of the developer's account, and of any other designer.
constexpr int kDeveloperSyncDays = 500;
constexpr int kDesignerSyncDays = 20;
// The share of the screen's width that the window takes.
constexpr float kWindowShare = 0.9f;
constexpr ImU32 kSkyTop = IM_COL32(0x8F, 0xD3, 0xF4, 0xFF);
constexpr ImU32 kSkyBottom = IM_COL32(0xF6, 0xD9, 0x9C, 0xFF);

// Dereferences without a check: the game manager must exist before the menu is used.
GameManager& Game() { return *GameManager::instance; }

}  // namespace

void LevelEditorMenu::OnCreate() {
  // The first menu created stays the shared one; a later one does not replace it.
  if (!instance) instance = this;
}

void LevelEditorMenu::Show() {
  menuEnabled = true;
  LocalDB& db = *Game().localDB;
  if (db.isWizard || db.isAdmin) {
    db.sync().SyncMyLevels();
    db.sync().SyncShowroom();
  } else {
    Log("User is not logged in as wizard yet");
  }
  // An empty optional means the list has to be read again, unlike a list that was read and had no
  // rows.
  levels_.reset();
  const DateTime now = WallClock::Get().Now();
  today_ = now.ToDateString();
  yesterday_ = now.AddSeconds(-DateTime::kSecondsPerDay).ToDateString();
  updateAvailable = db.IsUpdateAvailable();
  acceptedDisclaimer = Preferences::Get().GetInt(kDisclaimerKey, 0) == 1;
  includeMyPublished_ = Preferences::Get().GetInt("include-my-published1", 1);
  problem.clear();
  if (GameGlobals::levelEditorUI && LevelMenuPages::instance) {
    // The canvas pages take the window's place: with the flag off, `Build` returns at once, so the
    // two are not drawn together.
    menuEnabled = false;
    LevelMenuPages::instance->ShowCurrentPage();
  }
}

void LevelEditorMenu::ShowNewLevelState() {
  if (LevelMenuPages::instance) LevelMenuPages::instance->ShowNewLevelState();
}

void LevelEditorMenu::RefreshPages() {
  // Pages that are not on show are left alone, so a late server reply cannot bring them up.
  if (GameGlobals::levelEditorUI && LevelMenuPages::instance && LevelMenuPages::instance->active) {
    LevelMenuPages::instance->ShowCurrentPage();
  }
}

std::string LevelEditorMenu::LoginDescription() const {
  const LocalDB& db = *Game().localDB;
  return fmt::format(
      "You need to login to access the Level Editor. \nContact {} if you do not have an "
      "account, and let us know your user-ID: {}",
      db.GetAppConfigString("designer_contact", "the studio"), db.user_id);
}

void LevelEditorMenu::Hide() {
  menuEnabled = false;
  // Row building runs over several frames and has to be stopped here, or it would go on behind a
  // closed menu.
  StopParsing();
  password.clear();
  if (LevelMenuPages::instance && LevelMenuPages::instance->active) {
    LevelMenuPages::instance->Hide();
  }
}

void LevelEditorMenu::SetupWindowRect() {
  const Vec2 screen = Device::Get().screenSize;
  const float aspect = screen.x / screen.y;
  // Screens narrower than 1:2 get a fixed width of 375; wider ones get a fixed height of 750. Both
  // meet at 0.5, where 0.5 * 750 is 375. A 768 by 1024 screen has aspect 0.75 and so measures
  // 562.5 by 750.
  nativeWidth_ = aspect < 0.5f ? 375 : aspect * 750;
  nativeHeight_ = nativeWidth_ / aspect;
  frame.scale = screen.x * kWindowShare / nativeWidth_;
  frame.offset = {10, screen.x * 0.05f / nativeWidth_};
}

void LevelEditorMenu::Build() {
  if (!menuEnabled) return;
  SetupWindowRect();
  // The board is cleared while the menu is open: a warm sky stands behind it instead, from edge
  // to edge of the screen, margins included.
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  // Solves `corner * scale + offset = 0`, the place that lands on the screen's own corner. With an
  // offset of 10 and a scale of 0.8, x is -12.5.
  const ImVec2 corner{-frame.offset.x / frame.scale, -frame.offset.y / frame.scale};
  ImDrawList& background = *ImGui::GetBackgroundDrawList();
  // The corner has negative coordinates, which the background list's usual clip, starting at 0,
  // would cut away.
  background.PushClipRect(corner, screen);
  background.AddRectFilledMultiColor(corner, screen, kSkyTop, kSkyTop, kSkyBottom, kSkyBottom);
  background.PopClipRect();
  const float top = 75;
  ImGui::SetNextWindowPos({0, top}, ImGuiCond_Always);
  ImGui::SetNextWindowSize({nativeWidth_, nativeHeight_ - top - 20}, ImGuiCond_Always);
  ImGui::Begin(kWindowTitle, nullptr,
               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                   ImGuiWindowFlags_NoSavedSettings);
  LocalDB& db = *Game().localDB;
  // The order decides which page wins: an outdated app shows only the notice, and a pending
  // disclaimer comes before the sign-in. Being signed in is not enough for the lists; the account
  // must also be a wizard or an admin.
  if (updateAvailable) {
    imgui::WrappedLabel(
        "You need to update to version " + db.GetAppConfigString("app_store_version", ""), 300);
  } else if (showDisclaimer) {
    ShowDisclaimerPage();
  } else if (!db.IsSignedIn() || (!db.isWizard && !db.isAdmin)) {
    ShowLogin();
  } else {
    SetupLevelMenu();
  }
  imgui::Space(10);
  if (imgui::Button("Back", 90)) {
    // `Hide` only changes state, so the window begun above is still closed by `ImGui::End`, which
    // every `Begin` needs.
    Hide();
    UIManager::instance->BackButtonTapped();
  }
  ImGui::End();
}

void LevelEditorMenu::ShowDisclaimerPage() {
  imgui::Label("Disclaimer");
  imgui::Space(10);
  bool ticked = acceptedDisclaimer;
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 330);
  // The toggle reports a change, and only a change to ticked is stored. Un-ticking blocks "OK" for
  // now, but the next `Show` reads the stored 1 and starts ticked.
  if (imgui::Toggle("I accept##disclaimer", ticked) && ticked) {
    // Un-ticking later takes nothing back.
    Preferences::Get().SetInt(kDisclaimerKey, 1);
  }
  acceptedDisclaimer = ticked;
  imgui::WrappedLabel(kDisclaimer, 330);
  ImGui::PopTextWrapPos();
  imgui::Space(10);
  // The button comes first in the condition so that it is drawn even before the box is ticked; a
  // tap then has no effect.
  if (imgui::PrimaryButton("OK", 330, 30) && acceptedDisclaimer) {
    showDisclaimer = false;
    NewLevel();
  }
}

void LevelEditorMenu::ShowLogin() {
  imgui::Space(10);
  imgui::Label("Name:", 80);
  imgui::SameLine();
  imgui::TextEntry("Name", username, 200);
  imgui::Label("Password:", 80);
  imgui::SameLine();
  imgui::TextEntry("Password", password, 200, /*masked=*/true);
  imgui::Space(6);
  // The label replaces the button while a request is under way, so a second one cannot be sent
  // from here.
  if (loggingIn) {
    imgui::Label("Logging in... ");
  } else if (imgui::PrimaryButton("Login", 130)) {
    SubmitLogin();
  }
  if (!problem.empty()) imgui::WrappedLabel(problem, 330);
  imgui::Space(10);
  imgui::WrappedLabel(LoginDescription(), 340);
}

void LevelEditorMenu::SubmitLogin() {
  WWWFormWithChecksum form;
  form.AddField("email", username);
  form.AddField("password", password);
  // The password serves this request only.
  password.clear();
  loggingIn = true;
  problem.clear();
  QBPostServer::Post(
      Game().localDB->server_url + "login_with_email.php", std::move(form),
      Bind(this, &LevelEditorMenu::DidLogin),
      Bind(this, [this](const WebRequest&, const WWWFormWithChecksum&) { LoginFailed(); }));
}

void LevelEditorMenu::LoginFailed() {
  // The flag is cleared on both outcomes, as the login button stays away while it is set.
  loggingIn = false;
  problem = "Could not reach the server. Please try again.";
  RefreshPages();
}

void LevelEditorMenu::DidLogin(const Reply& reply, const WWWFormWithChecksum&) {
  loggingIn = false;
  if (!reply.ok()) {
    problem = "That e-mail and password did not match an account.";
    return RefreshPages();
  }
  const Reply userinfo = reply["userinfo"];
  Log("Logged in as a different user, need to resync levels to get my levels");
  const std::string& developerAccount = Device::Get().settings().developer_account_id;
  const bool developer =
      !developerAccount.empty() && userinfo["user_id"].Text() == developerAccount;
  // The cursor has to go back before the sync below starts, since that sync is what fetches the
  // earlier levels for the new account.
  RewindCursor(kMyLevelsCursorKey, developer ? kDeveloperSyncDays : kDesignerSyncDays);
  LocalDB& db = *Game().localDB;
  db.account().DidLogin(userinfo);
  db.sync().SyncMyLevels();
  // The menu turns to the lists at once, so they are fetched at once too.
  db.sync().SyncShowroom();
  levels_.reset();
  RefreshPages();
}

void LevelEditorMenu::NewLevel() {
  LocalDB& db = *Game().localDB;
  auto level = std::make_shared<LevelData>();
  level->creator = db.account().username;
  level->discreteBalls = false;
  level->halfTimeStep = false;
  level->zoomToFit = 6;
  level->bannerAd = true;
  // The level starts with an empty solution, sent both as plain text and compressed.
  const std::string solution = WriteSolutionText(Solution());
  WWWForm form;
  form.AddField("frameCount", static_cast<int>(Time::Get().frame()));
  form.AddField("user_id", db.user_id);
  form.AddField("leveldata", WriteLevelText(*level));
  form.AddField("solution", solution);
  form.AddField("solution_zip", StringCompressor::CompressString(solution));
  // The level has no id yet; the server's reply brings the real one.
  form.AddField("level_id", 0);
  form.AddField("user_id", db.user_id);
  form.AddField("state", 0);
  Game().levelData = level;
  // Set before the request goes out, so that the canvas form shows the waiting state and the
  // callbacks find the flag to clear.
  creatingLevel = true;
  problem.clear();
  ShowNewLevelState();
  QBPostServerNoChksum::Post(
      db.server_url + "wizards/upload_level.php", std::move(form),
      Bind(this, &LevelEditorMenu::DidCreateLevel),
      Bind(this, [this](const WebRequest&, const WWWForm&) { CreatingLevelFailed(); }));
}

// The menu stops waiting, so that "New Level" can be tapped again.
void LevelEditorMenu::CreatingLevelFailed() {
  Log("Could not create a new level");
  creatingLevel = false;
  problem = "Could not reach the server. Please try again.";
  ShowNewLevelState();
}

void LevelEditorMenu::DidCreateLevel(const Reply& reply, const WWWForm&) {
  creatingLevel = false;
  // Only an explicit error of 0 counts as success: a reply without the field is refused, and so is
  // one where the fallback of -1 applies.
  if (reply["error"].isNull() || reply["error"].Int(-1) != 0) {
    problem = "The server did not make the level. Please try again.";
    return ShowNewLevelState();
  }
  Log("Did upload level:{}", reply.Json());
  GameManager& game = Game();
  LocalDB& db = *game.localDB;
  const int level_id = reply["level_id"].Int();
  // The local row comes first, then its level text, and only then the switch to the level, which
  // by that time exists on this device.
  db.InsertNewLevel(level_id, 0, static_cast<float>(reply["sort_order"].Int()),
                    LocalDB::LevelState::New);
  LevelData fresh;
  fresh.creator = db.account().username;
  fresh.discreteBalls = false;
  fresh.halfTimeStep = false;
  fresh.level_id = level_id;
  db.UpdateLevelData(level_id, WriteLevelText(fresh), 0);
  UIManager::StateDidChange(GameState::levelEditor);
  game.SwitchToLevel(level_id, true);
  LevelEditor& editor = *LevelEditor::instance;
  editor.Show();
  editor.PrepareForEditModeAndCheckRestrictions(true, false);
  editor.editorMode = EditorMode::Edit;
  Hide();
}

}  // namespace scoopwell
