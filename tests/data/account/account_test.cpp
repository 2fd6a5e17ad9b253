/*
 * Runs the game against a test server and follows a player's account through sign-in, upload and
 * download of level progress, login messages and a linked game services account. Each Launch
 * starts a session, and Settle lets its posts finish before the database on either side is read.
 * Offline play is made by stopping the server around a session, and a reinstall by moving to a
 * second data folder. Order matters throughout, since what has been acknowledged decides which
 * side wins a merge.
 */
#include "data/account/account.h"

#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/device.h"
#include "platform/services/hexfold_kit.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/popups/popup_view.h"
#include "support/server_fixture.h"

namespace scoopwell {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class AccountTest : public ServerFixture {
 protected:
  static LocalDB& db() { return *LocalDB::instance; }
  static LevelStats Stats(int level_id) { return db().GetLevelStats(level_id).value(); }
  static Reply Json(std::string_view text) { return Reply::Parse(text).value(); }

  // Until every post has been answered, and those that the answers led to.
  void Settle() {
    int quietFrames = 0;
    // One idle frame is not enough, because an answer may lead to another post a little later. A
    // busy frame sets the count back to 0, and the wait ends at the sixth idle frame in a row.
    RunUntil([&] { return (quietFrames = Http::Get().busy() ? 0 : quietFrames + 1) > 5; });
  }
  void Start() {
    Launch();
    Settle();
  }
  // A new data folder that knows nothing but the user id.
  void ReinstallAs(const std::string& user_id) {
    Quit();
    // The folder is changed between Quit and Launch, so the new session starts on an empty one.
    // The id goes in only after that launch, so callers launch again to sign in with it.
    options.settings.dataDir = secondFolder.path();
    Launch();
    Preferences::Get().SetString("user_id", user_id);
  }
  void Solve(int first, int count) {
    for (int id = first; id < first + count; ++id) db().DidSolveLevel(id);
  }
  int SolvedOnServer() {
    return server().QueryValue<int>("SELECT COUNT(*) FROM LevelStats WHERE solved = 1").value();
  }
  void AwaitPopup(const std::string& title) {
    RunUntil(
        [&] { return PopupView::instance->active && PopupView::instance->title->text() == title; });
  }
  void TapOk() { Drive("wait 1.5\ntap ok\nwait 0.5"); }

  TemporaryFolder secondFolder;
};

TEST_F(AccountTest, AFirstStartGetsAnIdAndALaterOneTheRightsAndGiftsOfThatUser) {
  Start();
  EXPECT_THAT(Calls("signin.php").at(0).ToString(),
              MatchesRegex("user_id=0&version=.+&device_type=2&app_version=.+&first_app_version=.+"
                           "&solved_levels=0&country_code=.*&language_code=en&device_model=[^ ]+"
                           "&bundle_id=game.scoopwell&last_login=2019-03-21 10:00:00"));
  EXPECT_EQ(db().user_id, "1");
  EXPECT_EQ(Calls("set_levelstats.php").at(0)["user_id"], "1");
  EXPECT_FALSE(PopupView::instance->active);

  const int solutions = PlayerData::solutions();
  // Changed on the server only; the next sign-in has to bring both the rights and the gift to the
  // device.
  server().Execute("UPDATE User SET admin_level = 6, redeem_solutions = 4");
  Start();
  EXPECT_EQ(Calls("signin.php").at(1)["user_id"], "1");
  EXPECT_EQ(PlayerData::solutions(), solutions + 4);

  // None of these answers may change the player: the id stays 1, and the rights stay those of
  // level 6, which make an admin and a wizard but not a beta tester.
  for (const char* record : {"{}", "[1]", R"({"user_id": "", "admin_level": 1})"}) {
    db().account().DidLogin(Json(record));
  }
  EXPECT_EQ(db().user_id, "1");
  EXPECT_TRUE(db().isAdmin && db().isWizard && !db().isBetaTester);
}

TEST_F(AccountTest, LevelsSolvedOfflineGoUpLaterAndComeBackAfterAReinstall) {
  StopServer();
  Start();
  Solve(1000, 4);
  for (int id : {1004, 1005, 1006}) db().UnlockLevel(id);
  Quit();
  StartServer();
  Start();
  EXPECT_EQ(SolvedOnServer(), 4);
  EXPECT_EQ(Stats(1006).uploaded, 1);

  // With the server down, the empty folder cannot sign in as a new player before it is given the
  // old id.
  StopServer();
  ReinstallAs("1");
  Quit();
  StartServer();
  Launch();
  AwaitPopup("Updating...");
  // Ending the game in mid-download loses nothing.
  Launch();
  AwaitPopup("Progress updated!");
  EXPECT_EQ(PopupView::instance->body->text(), "You have completed 4 levels in total.");
  TapOk();
  Settle();
  EXPECT_EQ(PlayerData::score(), 4);
  EXPECT_FALSE(PopupView::instance->active);
  // The fresh install's own unsolved first level has not replaced the solved one.
  EXPECT_EQ(SolvedOnServer(), 4);
}

TEST_F(AccountTest, ADownloadTakesBackNothingThatIsWaitingToGoUp) {
  Start();
  Solve(1001, 1);
  Settle();
  StopServer();
  int best = 0;
  db().DidSolveMinigameLevel(1002, 30, 10, best);
  db().UnlockLevel(1003);
  Quit();
  // The server now has its own rows for all three levels. Level 1001 was acknowledged, so the
  // server's row replaces it. Levels 1002 and 1003 still wait to go up, so their local gains
  // survive the merge: p1 stays 30 and not 5.
  for (int id : {1001, 1002, 1003}) AddServerStats("1", {.level_id = id, .p1 = 5, .stars = 2});
  StartServer();
  Start();

  EXPECT_FALSE(PopupView::instance->active);
  EXPECT_EQ(Stats(1001).solved, 0) << "the server has the last word on what it has acknowledged";
  EXPECT_EQ(Stats(1002).solved, 1);
  EXPECT_EQ(Stats(1002).p1, 30);
  EXPECT_EQ(Stats(1002).stars, 2);
  EXPECT_EQ(Stats(1003).unlocked, 1);
  EXPECT_EQ(SolvedOnServer(), 1);
}

TEST_F(AccountTest, AnAcknowledgementDoesNotCoverALaterChange) {
  Start();
  db().UnlockLevel(1001);
  // From here on this player's changes are not sent.
  db().content().InsertOrReplace(rows::AppConfig{"logging", "2"});
  // There is no Settle since the unlock, so this change is made before the unlock's answer has
  // been handled. That answer must not mark the level as uploaded, or the solve would never be
  // sent.
  Solve(1001, 1);
  Settle();
  EXPECT_EQ(Calls("set_levelstats.php").back()["level_id"], "1001");
  EXPECT_EQ(SolvedOnServer(), 0);
  EXPECT_EQ(Stats(1001).uploaded, 0);

  Solve(2000, 30);
  ForgetCalls();
  db().isBetaTester = true;
  db().account().CheckLevelStatsToUpload();
  Settle();
  // Level 1001 and the 30 new ones make 31 solved levels that wait, and a single check sends only
  // part of them.
  EXPECT_EQ(SolvedOnServer(), 21);
}

TEST_F(AccountTest, ALoginMessageShowsAsOftenAsItSays) {
  SetLoginMessage(R"({"title": "News", "body": "Hello", "ok_button_text": "Go", "msg_key": "n",
                      "show_num": 2, "ok_url": "https://example.org/", "illustration": "../x"})");
  for (const bool shown : {true, true, false}) {
    Start();
    ASSERT_EQ(PopupView::instance->active, shown);
    if (!shown) continue;
    // The message shows without its picture when the illustration's name is a path like this one.
    EXPECT_FALSE(PopupView::instance->illustrationImage->node().active());
    TapOk();
    EXPECT_THAT(Device::Get().openedUrls(), ElementsAre("https://example.org/"));
    EXPECT_FALSE(Device::Get().quitAsked());
  }
}

TEST_F(AccountTest, AMessageOpensOnlyExpectedLinksAndLeavesTheLevelPlayable) {
  Start();
  Drive("level 1000");
  const auto accept = [](const std::string& url, int required) {
    // The doubled braces are how fmt writes a single one. The high show_num keeps repeated
    // messages from running out.
    db().account().HandleLoginMessage(
        Json(fmt::format(R"({{"show_num": 99, "ok_url": "{}", "required": {}}})", url, required)));
    PopupView::instance->OKButtonTapped();
  };
  // Only the last of these reaches the device, with its first & turned into the ? that a mail link
  // needs. The one that names the shop opens that screen inside the game, and the others do
  // nothing.
  for (const char* url : {"ftp://example.org/", "file:///etc/passwd", "openview", "openview:shop",
                          "mailto:a@example.org&subject=Wizard"}) {
    accept(url, 0);
  }
  EXPECT_THAT(Device::Get().openedUrls(), ElementsAre("mailto:a@example.org?subject=Wizard"));
  Drive("expect screen = shopView");

  accept("", 1);
  EXPECT_FALSE(Device::Get().quitAsked());
  // The same link did not quit the game in the test above, where the message was not required.
  accept("https://example.org/", 1);
  EXPECT_TRUE(Device::Get().quitAsked());
}

TEST_F(AccountTest, GameServicesLeadBackToTheLinkedPlayer) {
  const std::string linked = AddServerUser(0, "g1");
  // Six levels are unlocked and the first four, 1000 to 1003, are solved, hence the score of 4.
  for (int id = 1000; id < 1006; ++id) {
    AddServerStats(linked, {.level_id = id, .unlocked = 1, .solved = id < 1004});
  }
  UseSettings(R"({"game_services_id": "g1", "game_services_name": "Ann",
                  "tuning": {"GPGSAuthenticateAtAppStart": true}})");
  Launch();
  AwaitPopup("Returning User");
  // The linked player was added first, so this install signs in as user 2 before it is led back.
  EXPECT_EQ(Calls("login_with_googleplay.php").at(0).ToString(),
            "user_id=2&googleplay_id=g1&username=Ann&last_login=2019-03-21 10:00:00");
  AwaitPopup("Progress updated!");
  TapOk();
  Settle();
  EXPECT_EQ(db().user_id, linked);
  EXPECT_EQ(PlayerData::score(), 4);
  // Switching to the linked player must not set off a second login.
  EXPECT_EQ(Calls("login_with_googleplay.php").size(), 1);
}

TEST_F(AccountTest, HintsSkipsAndANewCohortAreReported) {
  Start();
  PlayerData::SetSolutions(3);
  HexfoldKit::Get().SetCohort("B");
  Drive("level 1002\nwait 1\ntap solution");
  GameManager::instance->SkipLevel();
  Drive("wait 1\nlevel 1001");
  Settle();
  EXPECT_EQ(Calls("consume_solutions.php").at(0).ToString(), "user_id=1&amount=-1&solutions=2");
  EXPECT_EQ(Calls("level_skipped.php").at(0).ToString(), "user_id=1&level_id=1002&skipped=1");
  ASSERT_EQ(Calls("update_user_cohort.php").size(), 1);
  EXPECT_EQ(Calls("update_user_cohort.php")[0]["cohort"], "B");
}

}  // namespace
}  // namespace scoopwell
