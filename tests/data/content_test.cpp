/*
 * Checks what LocalDB answers about stages, levels and server settings, and which text a player
 * gets, against a small world built anew for each test. Tests write rows through the update
 * methods or straight into the content database, then read them back through the queries. Release
 * dates are judged by the fixture's clock, set to 2024-06-15 12:00:00.
 */
#include "core/model/level_data.h"
#include "data/data_fixture.h"
#include "data/localization_manager.h"

namespace scoopwell {
namespace {

class ContentTest : public DataFixture {
 protected:
  ContentTest() { UseSmallWorld(); }
};

TEST_F(ContentTest, AStageIsReleasedByDateAndVersion) {
  struct Case {
    const char* stagedata;
    bool released;
    bool releasedToBetaTesters;
  };
  // The date bound is inclusive: 12:00:00 is the clock's own second. Text order would put 1.0.10
  // before 1.0.4 and let both pass, so versions compare by number. Unreadable data keeps a stage
  // shut even for beta testers, while empty data sets no condition.
  for (const auto [stagedata, released, toBetaTesters] : {
           Case{"", true, true},
           Case{R"( {"release_date": "2024-06-15 12:00:00"} )", true, true},
           Case{R"({"release_date": "2024-06-15 12:00:01"})", false, true},
           Case{R"({"release_date": "9999-01-01 00:00:00"})", false, true},
           Case{R"({"required_app_version": "1.0.4"})", true, true},
           Case{R"({"required_app_version": "1.0.10"})", false, false},
           Case{R"({"required_app_version": "soon"})", false, false},
           Case{R"({"release_date": 5})", false, false},
           Case{"{", false, false},
       }) {
    const LocalDB::Stage stage{.state = LevelState::Live, .stagedata = stagedata};
    // On for both calls, so the argument alone decides whether the date is waived.
    db->isBetaTester = true;
    EXPECT_EQ(stage.IsReleased(false), released) << stagedata;
    EXPECT_EQ(stage.IsReleased(true), toBetaTesters) << stagedata;
  }
}

TEST_F(ContentTest, TheNextLevelFollowsSortOrderAndWaitsForItsStage) {
  // Order 1.5 puts 550 between 502 and 501, where it is passed over because it is not live. 601 is
  // the last level of the last stage.
  AddLevel(550, 5, 1.5f, LevelState::InReview);
  EXPECT_THAT(db->FindNextLevelInfo(502, true).value(), testing::FieldsAre(501, 5, false, true));
  EXPECT_FALSE(db->FindNextLevelInfo(550, true));
  EXPECT_FALSE(db->FindNextLevelInfo(601, true));

  SetStageData(7, R"({"release_date": "2024-06-15 13:00:00"})");
  EXPECT_FALSE(db->FindNextLevelInfo(501, false));
  EXPECT_TRUE(db->IsStageLocked(7));
  // Brings the clock to exactly 13:00:00, the first moment stage 7 is out.
  clock.Advance(3600);
  EXPECT_THAT(db->FindNextLevelInfo(501, false).value(), testing::FieldsAre(702, 7, true, false));
  EXPECT_FALSE(db->IsStageLocked(7));
}

TEST_F(ContentTest, NamesAndCountsGoByWhatThePlayerSees) {
  // Order 0.5 puts stage 8 first, but only beta testers count a stage in review: stage 7 is second
  // for others and third for them.
  db->UpdateStage({.id = 8, .state = LevelState::InReview, .picker_id = 1, .sort_order = 0.5f});
  AddLevel(9, 0, 1);
  EXPECT_EQ(db->GetNameOfLevel(701), "Level 2 - 2");
  EXPECT_EQ(db->GetNameOfLevel(9), "Level ID: 9");
  SetStageData(6, R"({"release_date": "2030-01-01 00:00:00"})");
  EXPECT_EQ(db->GetNumberOfStageLevels(1), 4);
  db->isBetaTester = true;
  EXPECT_EQ(db->GetNameOfLevel(701), "Level 3 - 2");
}

TEST_F(ContentTest, RowsAreUpsertedAndUnreadableOnesGiveDefaults) {
  LocalDB::Level level{.id = 9, .stage_id = 24, .leveldata = "[", .uploaded = 0};
  db->UpdateLevel(level);
  EXPECT_EQ(db->GetLevelForID(9)->uploaded, 1);
  // The insert stored uploaded as 1 despite the 0 given; this update takes the 0.
  db->UpdateLevel(level);
  EXPECT_EQ(db->GetLevelForID(9)->uploaded, 0);
  EXPECT_EQ(db->GetLevelDataForLevel(level).level_id, 9);
  EXPECT_EQ(db->GetLevelDataForLevel(level).levelType, LevelType::dailyLevel);

  db->UpdateSolution(9, R"({"sectionList":[{}]})", "", 0);
  EXPECT_FALSE(db->GetLevelSolution(9)->solution.starts_with('{'));
  EXPECT_TRUE(db->HasSolution(9));
  db->UpdateSolution(9, R"({"sectionList":[]})", "", 0);
  EXPECT_FALSE(db->HasSolution(9));
}

TEST_F(ContentTest, ServerSettingsFallBackAndCompareVersions) {
  db->content().InsertOrReplace(rows::AppConfig{"gpgs", "0"});
  db->content().InsertOrReplace(rows::AppConfig{"logging", "2x"});
  EXPECT_EQ(db->GetAppConfigInt("gpgs", 1), 0);
  EXPECT_EQ(db->GetAppConfigInt("logging", 7), 7);
  // 1.0 is no update but 1.0.0 is, so an extra part counts as newer even when it is zero.
  for (const auto& [inStore, newer] :
       {std::pair{"", false}, {"1.0", false}, {"1.0.0", true}, {"0.99", false}, {"new", false}}) {
    db->content().InsertOrReplace(rows::AppConfig{"app_store_version", inStore});
    EXPECT_EQ(db->IsUpdateAvailable(), newer) << inStore;
  }
}

TEST_F(ContentTest, ALevelSetMovesOnlyPlayersWhoseStageItHides) {
  for (const int stage : {1, 28}) db->UpdateStage({.id = stage});
  AddLevel(1000, 1, 1);
  AddLevel(10542, 28, 1);
  PlayerData::LevelSolved();
  // 501 is in stage 5, which stays visible. 1000 is in stage 1, which the set hides, and 404 does
  // not exist; both lead to 10542 in stage 28.
  for (const auto& [before, after] : {std::pair{501, 501}, {1000, 10542}, {404, 10542}}) {
    PlayerData::SetLevelID(before);
    db->SwitchLevelSet(1);
    EXPECT_EQ(PlayerData::level_id(), after);
  }
  db->SwitchLevelSet(3);
  EXPECT_EQ(GameManager::firstLevelID, 10542);
  EXPECT_EQ(db->GetPickerIDforStageID(1), 0);
  EXPECT_EQ(db->GetPickerIDforStageID(28), 1);
  EXPECT_FALSE(db->IsStageLocked(28));
}

TEST_F(ContentTest, CleanUpsSpareWhatPlayersNeed) {
  for (const int stage : {11, 12, 13}) {
    db->UpdateStage(
        {.id = stage, .state = LevelState::Live, .picker_id = 2, .sort_order = 1.f * stage});
    // The months come out as 2, 4 and 6, so stage 13 was released on 1 June, 14 days before the
    // clock. The fixed 0 suits one-digit months only, that is up to stage 14.
    SetStageData(stage,
                 fmt::format(R"({{"release_date": "2024-0{}-01 00:00:00"}})", 2 * stage - 20));
    AddLevel(stage, stage, 1);
    db->UpdateSolution(stage, "kept?", "", 1);
  }
  AddLevel(1177, 0, 1);
  AddLevel(9, -1, 1);
  db->RemoveSomeSolutions();
  db->RemoveLevelsNotLive();
  EXPECT_TRUE(db->GetLevelSolution(11)) << "the picker's first stage";
  EXPECT_FALSE(db->GetLevelSolution(12));
  EXPECT_TRUE(db->GetLevelSolution(13)) << "released two weeks ago";
  EXPECT_TRUE(db->GetLevelForID(1177));
  EXPECT_FALSE(db->GetLevelForID(9));
}

TEST_F(ContentTest, TextsFallBackFromTheLanguageToEnglishToTheCallers) {
  // sv_SE has to come last: the device keeps that language for the rest of the test, which expects
  // a Swedish text.
  for (const auto& [locale, code] : {std::pair{"pt_BR.UTF-8", "pt"},
                                     {"nl", "en"},
                                     {"zh", "zh-Hans"},
                                     {"zh-Hant", "zh-Hant"},
                                     {"zh_TW", "zh-Hant"},
                                     {"sv_SE", "sv"}}) {
    settings.language = locale;
    device.emplace(settings);
    EXPECT_EQ(LocalizationManager::GetCurrentDeviceLanguageCode(), code);
  }
  const auto text = &LocalizationManager::GetLocalizedValue;
  // No manager has been created yet, so the caller's default comes back.
  EXPECT_EQ(text("Level", "too early"), "too early");
  LocalizationManager manager;
  manager.OnCreate();
  db->UpdateLocalization("english only", "en", "Hello");
  db->UpdateLocalization("german only", "de", "Hallo");
  EXPECT_EQ(text("Level", "default"), "Nivå");
  EXPECT_EQ(text("english only", "default"), "Hello");
  EXPECT_EQ(text("german only", "default"), "default");
  EXPECT_EQ(text("absent", std::nullopt), "!absent!");
}

}  // namespace
}  // namespace scoopwell
