/*
 * Drives the level lists of the editor menu against a test server. Rows go straight into the local
 * database, the menu is opened through the state changes of the UI manager, and the tests then
 * read the parsed rows, the visible texts and the drawn pictures. Parsing is spread over frames,
 * so a list is complete only once parsingLevels is false, which OpenMenu waits for. A test that
 * needs a particular list sets searchSelection before the levels are loaded.
 */
#include "core/game_manager.h"
#include "core/model/level_text.h"
#include "data/local_db.h"
#include "data/sync/content_sync.h"
#include "editor/level_editor.h"
#include "editor/menu/level_editor_menu.h"
#include "platform/net/http.h"
#include "platform/ui/ui.h"
#include "screens/ui_manager.h"
#include "support/server_fixture.h"

namespace scoopwell {
namespace {

using LevelState = LocalDB::LevelState;
using testing::Contains;
using testing::Not;

constexpr int kFirstLevel = 90000;

LocalDB& db() { return *LocalDB::instance; }
LevelEditorMenu& menu() { return *LevelEditorMenu::instance; }

class LevelListsTest : public ServerFixture {
 protected:
  // The designer is made on the server before the launch. Afterwards the local database is given
  // the id and the wizard flag directly, with no sign-in through the menu.
  void SetUp() override {
    designer_ = AddServerUser(kAdministratorRights);
    Launch();
    Settle();
    db().user_id = designer_;
    db().isWizard = true;
  }

  // One of the designer's levels, or another's, with the text given.
  void AddLevel(int id, LevelState state, std::string leveldata = "{}", int stage_id = -1,
                std::string last_change = "2026-01-15 10:00:00", int creator = 0) {
    // A creator of 0 stands for the designer, so it cannot be used as an id of its own. When the
    // assertion fails it leaves only this helper, and the test goes on without the row.
    ASSERT_TRUE(db().UpdateLevel({.id = id,
                                  .stage_id = stage_id,
                                  .creator = creator ? creator : std::stoi(designer_),
                                  .last_change = std::move(last_change),
                                  .state = state,
                                  .leveldata = std::move(leveldata),
                                  .difficulty = 3}));
  }

  // The menu as the start screen's editor button opens it, once its list is drawn.
  void OpenMenu() {
    // Going by way of the main view lets a test open the menu again while it is still open.
    UIManager::StateDidChange(GameState::mainView);
    UIManager::StateDidChange(GameState::levelEditorMenuView);
    Settle();
    RunUntil([] { return !menu().parsingLevels; });
    Drive("wait 0.2");
  }

  // Counts exact matches of the name, so a mark that is drawn once per row gives the number of
  // rows that carry it.
  static int Drawn(std::string_view picture) {
    return static_cast<int>(std::ranges::count(menu().drawnPictures(), picture));
  }
  static std::vector<std::string> Texts() { return Ui::Get().VisibleTexts(); }

  std::string designer_;
};

TEST_F(LevelListsTest, ALongListIsParsedTwentyRowsAFrame) {
  // All 45 rows share one last_change, so the ids alone decide the order, with the highest first.
  for (int i = 0; i < 45; ++i) AddLevel(kFirstLevel + i, LevelState::New);
  menu().searchSelection = LevelEditorMenu::SearchSelection::myLevels;
  menu().LoadLevels();
  EXPECT_TRUE(menu().parsingLevels);
  // LoadLevels only starts the work: no row is there until a frame has run.
  EXPECT_TRUE(menu().levelInfoList().empty());
  std::vector<std::size_t> sizes;
  // The limit of ten frames keeps the test from hanging if parsing never ends.
  while (menu().parsingLevels && sizes.size() < 10) {
    Drive("wait 0.016");
    sizes.push_back(menu().levelInfoList().size());
  }
  // The first frame adds a single row and the next two add twenty each, which gives 1, 21 and 41.
  // The last frame adds the 4 that remain.
  EXPECT_THAT(sizes, testing::ElementsAre(1, 21, 41, 45));
  // Newest first, numbered from 1.
  EXPECT_EQ(menu().levelInfoList().front().level_id, kFirstLevel + 44);
  EXPECT_EQ(menu().levelInfoList().back().numberField, "45.");
}

TEST_F(LevelListsTest, MyLevelsNameEachStateAndMarkSolvedLevelsAndUnreadComments) {
  AddLevel(kFirstLevel, LevelState::New, "{}", -1, "");
  AddLevel(kFirstLevel + 1, LevelState::Ready);
  AddLevel(kFirstLevel + 2, LevelState::Removed);
  AddLevel(kFirstLevel + 3, LevelState::Live, "{}", rows::Level::kDailyPuzzleStage);
  db().DidSolveLevel(kFirstLevel + 1);
  // The comment comes from another user and belongs to the removed level, so its balloon has to
  // vanish together with that row further down.
  db().UpdateLevelFeedback(1, std::stoi(designer_) + 1, kFirstLevel + 2, "Why?", "", "Bo");
  OpenMenu();
  const std::vector<LevelEditorMenu::LevelInfo>& rows = menu().levelInfoList();
  ASSERT_EQ(rows.size(), 4U);
  // Higher ids come first here: rows[0] is the live daily puzzle, rows[2] the solved level in
  // state Ready, and rows[3] the one in state New, which is shown as Editing.
  EXPECT_EQ(rows[0].stateString, "Daily puzzle • Hard");
  EXPECT_EQ(rows[3].stateString, "Editing");
  EXPECT_EQ(rows[3].dayString, "2020-10-07");
  EXPECT_TRUE(rows[2].solved);
  for (const char* text : {"Ready", "Not qualified", "Editing", "Daily puzzle • Hard"}) {
    EXPECT_THAT(Texts(), Contains(text));
  }
  EXPECT_EQ(Drawn("Editor/SolvedMark"), 1);
  EXPECT_EQ(Drawn("Editor/ChatBalloon"), 1);

  // Without published levels, the live and the removed one go, and the choice is kept.
  Drive("tap \"Include published levels\"");
  RunUntil([] { return !menu().parsingLevels; });
  EXPECT_EQ(menu().levelInfoList().size(), 2U);
  OpenMenu();
  EXPECT_EQ(menu().levelInfoList().size(), 2U);
  EXPECT_EQ(Drawn("Editor/ChatBalloon"), 0);
}

TEST_F(LevelListsTest, TheShowroomHeadsEachDayAndNamesTheCreators) {
  const int other = std::stoi(designer_) + 1;
  // The names are one string of id:name pairs with commas between them.
  db().content().Execute("REPLACE INTO app_config (prop, val) VALUES ('designer_names', ?)",
                         fmt::format("{}:Ada,3:Bo", other));
  // The four rows try the sources of a name in turn. The designer's level shows "anna" from its
  // level text. The next has the same text, but the listed name Ada wins over it. Creator 77 has
  // neither, so the id itself is shown, and a text that is not a level leaves the name blank.
  AddLevel(kFirstLevel, LevelState::InReview, R"({"creator": "anna"})", -1, "2026-01-15 09:30:00");
  AddLevel(kFirstLevel + 1, LevelState::InReview, R"({"creator": "anna"})", -1,
           "2026-01-14 22:00:00", other);
  AddLevel(kFirstLevel + 2, LevelState::InReview, R"({"zoomToFit": 6})", -1, "2026-01-14 21:00:00",
           77);
  AddLevel(kFirstLevel + 3, LevelState::InReview, "not a level", -1, "2026-01-10 08:00:00", 78);
  menu().searchSelection = LevelEditorMenu::SearchSelection::showRoom;
  OpenMenu();
  // The day heads rest on the game's clock standing at 2026-01-15: the 14th reads as Yesterday,
  // and the 10th is headed by its date.
  for (const char* text : {"Today", "09:30 • anna", "Yesterday", "22:00 • Ada", "21:00 • 77",
                           "2026-01-10", "08:00 • "}) {
    EXPECT_THAT(Texts(), Contains(text));
  }
}

// The canvas form of the menu showed only the rows that fitted its frame.
TEST_F(LevelListsTest, ADragBringsTheRestOfALongCanvasList) {
  Drive("set levelEditorUI true");
  for (int i = 0; i < 30; ++i) {
    // Each level is a minute newer than the one before, so the highest id stands at the top and
    // kFirstLevel at the bottom.
    AddLevel(kFirstLevel + i, LevelState::InReview, "{}", -1,
             fmt::format("2026-01-15 10:{:02}:00", i));
  }
  menu().searchSelection = LevelEditorMenu::SearchSelection::showRoom;
  OpenMenu();
  // True only for exactly one control of that name: a row out of view and a row listed twice both
  // give false.
  const auto listed = [](int id) {
    return std::ranges::count(Ui::Get().Controls(), "level " + std::to_string(id),
                              &ControlInfo::name) == 1;
  };
  ASSERT_TRUE(listed(kFirstLevel + 29));
  ASSERT_FALSE(listed(kFirstLevel));
  // Each swipe covers 300 along y, so the ten ask for 3000 in all, and the list has to stop at its
  // last row however much is left over.
  for (int i = 0; i < 10; ++i) Drive("swipe 270 700 270 400 0.3\nwait 0.1");
  EXPECT_TRUE(listed(kFirstLevel)) << "the oldest row";
  EXPECT_FALSE(listed(kFirstLevel + 29));
  // No further than the last row, and a tap still opens what it shows.
  Drive("tap \"level 90000\"\nwait 1");
  EXPECT_EQ(GameManager::instance->level->id, kFirstLevel);
}

TEST_F(LevelListsTest, AnAdministratorDownloadsTheMissingSolutionsOfAStage) {
  db().isAdmin = true;
  std::vector<LocalDB::Level> levels = db().GetStageLevelsLiveAndInReview(1);
  ASSERT_GT(levels.size(), 2U);
  // With every solution of the stage deleted, the count has to start from 0.
  for (const LocalDB::Level& level : levels) db().DeleteSolution(level.id);
  menu().searchSelection = LevelEditorMenu::SearchSelection::stages;
  OpenMenu();
  Drive("tap Default\nawait Download... 2");
  EXPECT_THAT(Texts(), Contains("0 solutions"));
  // Only 0.05 seconds pass after the tap, so that the label is read while the downloads are still
  // under way.
  Drive("tap Download...\nwait 0.05");
  EXPECT_THAT(Texts(), Contains("Downloading..."));
  const std::string all = fmt::format("{} solutions", levels.size());
  // The count must reach the number of levels, for example "12 solutions" for 12 levels, and by
  // then the busy label must be gone.
  RunUntil([&] { return std::ranges::count(Texts(), all) == 1; });
  EXPECT_THAT(Texts(), Not(Contains("Downloading...")));
}

TEST_F(LevelListsTest, ASolutionThatArrivesQuietlyIsCountedInTheOpenList) {
  db().isAdmin = true;
  const std::vector<LocalDB::Level> levels = db().GetStageLevelsLiveAndInReview(1);
  ASSERT_GT(levels.size(), 2U);
  // One solution is taken away, so the open list starts one short of the number of levels.
  db().DeleteSolution(levels[1].id);
  menu().searchSelection = LevelEditorMenu::SearchSelection::stages;
  OpenMenu();
  Drive("tap Default\nawait Download... 2");
  EXPECT_THAT(Texts(), Contains(fmt::format("{} solutions", levels.size() - 1)));

  // As when the level is started elsewhere: no tap on the list's own button.
  db().sync().GetSolutionQuietly(levels[1].id);
  Settle();
  // The arrival may set off another parse of the list, and the count is read only after that has
  // ended.
  RunUntil([] { return !menu().parsingLevels; });
  Drive("wait 0.05");
  EXPECT_THAT(Texts(), Contains(fmt::format("{} solutions", levels.size())));
}

TEST_F(LevelListsTest, OpeningTheFeedbackPageMarksTheLevelsCommentsRead) {
  AddLevel(kFirstLevel, LevelState::Ready, R"({"creator": "anna"})");
  db().UpdateLevelFeedback(1, std::stoi(designer_) + 1, kFirstLevel, "Neat", "", "Bo");
  db().UpdateLevelFeedback(2, std::stoi(designer_) + 2, kFirstLevel, "Hard", "", "Cy");
  OpenMenu();
  Drive(fmt::format("tap {}\nawait Feedback 3", kFirstLevel));
  // Looks at the pictures of the level editor and not at those of the menu, because the tap on the
  // level has opened the editor.
  const auto balloons = [] {
    return std::ranges::count(LevelEditor::instance->drawnPictures(), "Editor/ChatBalloon");
  };
  // Two unread comments from two users still make a single balloon.
  EXPECT_EQ(balloons(), 1);
  Drive("tap Feedback\nwait 0.1");
  EXPECT_FALSE(db().HasUnreadFeedback(kFirstLevel));
  EXPECT_EQ(balloons(), 0);
  // The second comment is checked by its own row as well, so marking just the first one would not
  // pass.
  EXPECT_EQ(db().GetLevelFeedbackForID(2)->unread, 0);
}

}  // namespace
}  // namespace scoopwell
