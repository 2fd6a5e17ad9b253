#include "core/game_manager.h"
#include "data/local_db.h"
#include "editor/level_editor.h"
#include "platform/net/http.h"
#include "screens/ui_manager.h"
#include "support/server_fixture.h"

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
    server().Execute("UPDATE Level SET creator = ?, state = ? WHERE id = ?", designer_,
                     LevelState::InReview, kLevel);
    Launch();
    Settle();
    db().isWizard = true;
    row_ = {.id = kLevel,
            .stage_id = rows::Level::kShowroomStage,
            .creator = std::stoi(designer_),
            .last_change = "2020-01-01 00:00:00",
            .state = LevelState::InReview,
            .leveldata = "{}"};
    ASSERT_TRUE(db().UpdateLevel(row_));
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
  EXPECT_TRUE(Calls("wizards/get_specific_level.php").empty());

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

}  // namespace
}  // namespace scoopwell
