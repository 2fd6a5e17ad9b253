/*
 * Checks the syncs that serve level designers: comments, their own levels, reloading a single
 * level and uploading solutions. Four users with different rights are made on the server, and a
 * test signs in as one of them by writing to the local database. It then starts a sync, settles,
 * and compares the local rows, the log or the server's tables. The rule that runs through the
 * tests is that the server decides who may do what, while the game protects changes it has not
 * uploaded yet.
 */
#include <functional>

#include "data/local_db.h"
#include "data/sync/content_sync.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "support/server_fixture.h"

namespace scoopwell {
namespace {

using LevelState = LocalDB::LevelState;

// The set-up makes the first level belong to the user who is signed in and the second to another
// designer.
constexpr int kMine = 100000;
constexpr int kTheirs = 100001;

LocalDB& db() { return *LocalDB::instance; }

class DesignerSyncsTest : public ServerFixture {
 protected:
  void SetUp() override {
    me_ = AddServerUser(kDesignerRights);
    other_ = AddServerUser(kDesignerRights);
    admin_ = AddServerUser(kAdministratorRights);
    player_ = AddServerUser();
    for (const auto& [level, creator] : {std::pair{kMine, me_}, std::pair{kTheirs, other_}}) {
      AddServerLevel(level, rows::Level::kShowroomStage, false);
      server().Execute("UPDATE Level SET creator = ?, state = ? WHERE id = ?", creator,
                       LevelState::InReview, level);
    }
    // Users and levels are on the server before the launch. Signing in has to wait until after it,
    // because it writes to the local database of the running game.
    Launch();
    Settle();
    SignIn(me_);
  }

  static void SignIn(const std::string& user) {
    db().user_id = user;
    // Set for plain players too, so that the game does make the request and the refusal comes from
    // the server.
    db().isWizard = true;
  }

  // As the server's own `add-comment` does it: later than every cursor handed out so far.
  void AddComment(int id, int level, const std::string& author, const std::string& text) {
    server().Execute("UPDATE Clock SET now = datetime(now, '+1 second')");
    server().Execute("INSERT INTO LevelComment VALUES (?, ?, ?, ?, (SELECT now FROM Clock), 'Bo')",
                     id, std::stoi(author), level, text);
  }

  std::string ServerSolution(int level) {
    return server()
        .QueryValue<std::string>("SELECT solution FROM LevelSolution WHERE level_id = ?", level)
        .value_or("");
  }

  std::string me_, other_, admin_, player_;
};

TEST_F(DesignerSyncsTest, TheShowroomSyncBringsTheCommentsOnTheDesignersOwnLevels) {
  AddComment(1, kMine, player_, "Lovely slide, isn't it?");
  AddComment(2, kTheirs, player_, "Too hard");
  db().sync().SyncShowroom();
  Settle();
  EXPECT_TRUE(db().HasUnreadFeedback(kMine));
  ASSERT_TRUE(db().GetLevelFeedbackForID(1));
  EXPECT_EQ(db().GetLevelFeedbackForID(1)->comment, "Lovely slide, isn't it?");
  // The comment on the other designer's level was there for the same sync, so its absence shows
  // that only the signed-in designer's levels are covered.
  EXPECT_FALSE(db().GetLevelFeedbackForID(2));

  // Read, it stays read when the next sync brings nothing new; a later comment is news again.
  db().SetFeedbackIsRead(kMine);
  db().sync().SyncShowroom();
  Settle();
  EXPECT_FALSE(db().HasUnreadFeedback(kMine));
  AddComment(3, kMine, player_, "Again!");
  db().sync().SyncShowroom();
  Settle();
  EXPECT_TRUE(db().HasUnreadFeedback(kMine));

  // The server answers no one but a designer, and a refusal stores nothing.
  AddComment(4, kMine, player_, "Hidden");
  SignIn(player_);
  db().sync().SyncShowroom();
  Settle();
  EXPECT_FALSE(db().GetLevelFeedbackForID(4));
}

TEST_F(DesignerSyncsTest, TheDesignersLevelsSyncLogsTheCodeOfARefusal) {
  for (const std::string& user : {me_, player_}) {
    // Each round has its own capture, so the counts of the designer's round do not add to the
    // player's.
    const LogCapture log;
    SignIn(user);
    db().sync().SyncMyLevels();
    Settle();
    const bool designer = user == me_;
    EXPECT_EQ(log.Count("errorCode:"), designer ? 0 : 1) << user;
    EXPECT_EQ(log.Count("my levels downloaded:"), designer ? 1 : 0) << user;
  }
}

TEST_F(DesignerSyncsTest, ReloadingALevelTakesTheServersRowEvenForADraft) {
  // The local row is a draft with an old change time, and the server's row differs from it in both
  // state and time, so each check below can tell which row was kept.
  ASSERT_TRUE(db().UpdateLevel({.id = kMine,
                                .stage_id = rows::Level::kShowroomStage,
                                .creator = std::stoi(me_),
                                .last_change = "2020-01-01 00:00:00",
                                .state = LevelState::New}));
  server().Execute("UPDATE Level SET state = ? WHERE id = ?", LevelState::Live, kMine);
  db().sync().ReloadLevel(kMine);
  Settle();
  const std::optional<LocalDB::Level> row = db().GetLevelForID(kMine);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->state, LevelState::Live);
  EXPECT_EQ(row->last_change,
            server().QueryValue<std::string>("SELECT last_change FROM Level WHERE id = ?", kMine));
  // The request carries the time of the local row as it was before the reload replaced it.
  EXPECT_EQ(Calls("wizards/get_specific_level.php").back()["last_level_change"],
            "2020-01-01 00:00:00");
}

TEST_F(DesignerSyncsTest, NoSyncReplacesALevelWhoseChangesAreNotUploaded) {
  // A second level of mine, already uploaded, shows that each road does bring the server's copy.
  constexpr int kSent = 100002;
  AddServerLevel(kSent, rows::Level::kShowroomStage, false);
  server().Execute("UPDATE Level SET creator = ?, state = ? WHERE id = ?", me_,
                   LevelState::InReview, kSent);
  const std::string designers = R"({"creator": "me", "ballItems": [{"x": 3}]})";
  const std::string servers = R"({"creator": "server"})";
  struct Road {
    const char* name;
    std::function<void()> sync;
  };
  // Each road is one way for level rows to arrive. A reload takes a single level and so is called
  // for both; the other roads bring both levels in one sync.
  for (const auto& [name, sync] :
       {Road{"reload",
             [] {
               db().sync().ReloadLevel(kMine);
               db().sync().ReloadLevel(kSent);
             }},
        Road{"my levels", [] { db().sync().SyncMyLevels(); }},
        Road{"showroom", [] { db().sync().SyncShowroom(); }},
        Road{"editor's levels", [] { db().sync().SyncLevels(rows::kNeverSynced); }}}) {
    // Both levels are put back before every road, because the one before left the server's data in
    // the sent level and an unsent change in the other.
    for (const int level : {kMine, kSent}) {
      ASSERT_TRUE(db().UpdateLevel({.id = level,
                                    .stage_id = rows::Level::kShowroomStage,
                                    .creator = std::stoi(me_),
                                    .last_change = "2020-01-01 00:00:00",
                                    .state = LevelState::InReview,
                                    .leveldata = "{}",
                                    .uploaded = 1}));
      server().Execute("UPDATE Level SET leveldata = ? WHERE id = ?", servers, level);
    }
    // The 0 marks the new data as not uploaded. It has to come after the loop, which stores the
    // row with uploaded = 1.
    db().UpdateLevelData(kMine, designers, 0);
    sync();
    Settle();
    // Without this check a road that brought nothing at all would pass, since the designer's copy
    // would be untouched then too.
    EXPECT_EQ(db().GetLevelForID(kSent)->leveldata, servers) << name;
    const std::optional<LocalDB::Level> kept = db().GetLevelForID(kMine);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->leveldata, designers) << name;
    EXPECT_EQ(kept->uploaded, 0) << name;
  }
}

TEST_F(DesignerSyncsTest, ACompressedSolutionIsTakenOnlyFromTheLevelsDesignerOrAnAdministrator) {
  struct Case {
    // Refers to the fixture's own strings, which outlive the table of cases.
    const std::string& user;
    int level;
    bool taken;
  };
  int sent = 0;
  for (const Case& each :
       {Case{me_, kMine, true}, Case{other_, kMine, false}, Case{player_, kTheirs, false},
        Case{admin_, kTheirs, true}, Case{me_, 4242, false}}) {
    // A new number for each upload keeps an earlier one from passing for it: after zipped-1 is
    // taken for the first level, zipped-2 is refused there and the server must still hold
    // zipped-1.
    const std::string solution = "zipped-" + std::to_string(++sent);
    SignIn(each.user);
    db().sync().UploadCompressedSolution(each.level, solution);
    const ServerCall call = AwaitCall("wizards/upload_compressed_solution.php", sent);
    EXPECT_EQ(call.ToString(), fmt::format("user_id={}&solution_zip={}&level_id={}", each.user,
                                           solution, each.level));
    // The call has been seen by now, but the exchange has to finish before the server's table is
    // read.
    Settle();
    EXPECT_EQ(ServerSolution(each.level) == solution, each.taken) << sent;
  }
}

}  // namespace
}  // namespace scoopwell
