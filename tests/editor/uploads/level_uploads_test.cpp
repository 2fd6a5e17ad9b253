/*
 * Checks what the level editor does with the server's answers to a change of state and to a
 * request for rating statistics. The first fixture works with a test server whose database can be
 * queried, so that rights and time stamps are the server's own. The second scripts each reply word
 * for word, to try numbers that are missing or malformed.
 */
#include "core/game_manager.h"
#include "data/local_db.h"
#include "editor/level_editor.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "screens/ui_manager.h"
#include "support/editor_levels.h"
#include "support/scripted_server.h"
#include "support/server_fixture.h"
#include "support/with_replies.h"

namespace scoopwell {
namespace {

using LevelState = LocalDB::LevelState;

constexpr int kLevel = 100000;

LocalDB& db() { return *LocalDB::instance; }
GameManager& game() { return *GameManager::instance; }

class LevelStateChangeTest : public ServerFixture {
 protected:
  void SetUp() override {
    designer_ = AddServerUser(kDesignerRights);
    admin_ = AddServerUser(kAdministratorRights);
    AddServerLevel(kLevel, rows::Level::kShowroomStage);
    // Done before the launch, so the server already holds the level as the designer's, in review,
    // when the game starts.
    server().Execute("UPDATE Level SET creator = ?, state = ? WHERE id = ?", designer_,
                     LevelState::InReview, kLevel);
    Launch();
    Settle();
    db().isWizard = true;
    // The local copy of the same level carries a stamp from 2020. A row that was fetched again can
    // thus be told from one whose state was merely changed in place.
    row_ = {.id = kLevel,
            .stage_id = rows::Level::kShowroomStage,
            .creator = std::stoi(designer_),
            .last_change = "2020-01-01 00:00:00",
            .state = LevelState::InReview,
            .leveldata = "{}"};
    ASSERT_TRUE(db().UpdateLevel(row_));
    // The open level is a separate copy, so row_ keeps the starting values for later comparison.
    game().level = std::make_shared<LocalDB::Level>(row_);
  }

  std::string designer_, admin_;
  LocalDB::Level row_;
};

TEST_F(LevelStateChangeTest, APublishedLevelsRowIsFetchedAgainAndARefusalChangesNothing) {
  // A designer may not publish, even their own level.
  db().user_id = designer_;
  LevelEditor::instance->ChangeLevelState(kLevel, LevelState::Live);
  Settle();
  EXPECT_EQ(game().level->state, LevelState::InReview);
  EXPECT_EQ(db().GetLevelForID(kLevel)->last_change, row_.last_change);
  // A refusal must not lead to a fetch. This also makes the count at the end of the test belong to
  // the administrator's change alone.
  EXPECT_TRUE(Calls("wizards/get_specific_level.php").empty());

  // Changing the local user id is enough to act as the administrator, whose rights were given on
  // the server.
  db().user_id = admin_;
  LevelEditor::instance->ChangeLevelState(kLevel, LevelState::Live);
  Settle();
  EXPECT_EQ(game().level->state, LevelState::Live);
  const std::optional<LocalDB::Level> stored = db().GetLevelForID(kLevel);
  EXPECT_EQ(stored->state, LevelState::Live);
  // The server's stamp of the change, which only the fetched row carries.
  EXPECT_EQ(stored->last_change,
            server().QueryValue<std::string>("SELECT last_change FROM Level WHERE id = ?", kLevel));
  EXPECT_EQ(Calls("wizards/get_specific_level.php").size(), 1U);
}

class RatingStatisticsTest : public WithReplies<GameFixture> {
 protected:
  void SetUp() override {}
  ScriptedServer server;
};

TEST_F(RatingStatisticsTest, AreShownOnlyWhenTheReplyHoldsBothNumbers) {
  UseSettings(fmt::format(R"({{"server_url": "{}"}})", server.url()));
  Launch();
  ASSERT_TRUE(OpenOneBallLevelInEditor(kLevel, 1, LevelState::Live));
  Settle();
  struct Case {
    const char* members;
    std::optional<std::pair<float, int>> shown;
  };
  // Numbers count whether bare or in quotes, but one bad or absent member hides both. All cases
  // run in one game, so the first bad reply also has to clear the 4.25 and 3 left by the case
  // before it.
  for (const auto& [members, shown] : {
           Case{R"("avg_rating": 4.5, "sum_rating": 12)", std::pair(4.5f, 12)},
           Case{R"("avg_rating": "4.25", "sum_rating": "3")", std::pair(4.25f, 3)},
           Case{R"("avg_rating": "", "sum_rating": 3)", std::nullopt},
           Case{R"("avg_rating": null, "sum_rating": 3)", std::nullopt},
           Case{R"("avg_rating": "four", "sum_rating": 3)", std::nullopt},
           Case{R"("avg_rating": [4], "sum_rating": 3)", std::nullopt},
           Case{R"("avg_rating": 4, "sum_rating": "many")", std::nullopt},
           Case{R"("sum_rating": 3)", std::nullopt},
       }) {
    server.Answer("wizards/get_level_feedback_stats.php",
                  ScriptedServer::Ok(fmt::format(R"({{"error": 0, {}}})", members)));
    // Made anew for each case, so that it counts only the lines of this one fetch.
    const LogCapture log;
    LevelEditor::instance->FetchLevelFeedback();
    Settle();
    // Exact comparison works here because 4.5 and 4.25 have exact binary forms.
    EXPECT_EQ(LevelEditor::instance->levelFeedback, shown) << members;
    EXPECT_EQ(log.Count("The rating statistics came without their numbers"), shown ? 0 : 1)
        << members;
  }
}

}  // namespace
}  // namespace scoopwell
