/*
 * Packs small content folders and checks the database or the complaint that comes of it. `Content`
 * lays out a folder that packs without complaint, with one stage and one level, and each test adds
 * or overwrites files before it calls `Pack`. An empty string from `Content::Pack` means success;
 * other text is the complaint.
 */
#include "pack/pack.h"

#include <gmock/gmock.h>

#include "core/model/level_text.h"
#include "data/db/db_info.h"
#include "data/db/rows.h"
#include "platform/base/files.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

namespace fs = std::filesystem;

// A small content folder with the real schemas.
struct Content {
  // The parts refer to each other: the reward is for level 8, which stage "a" holds in 1.json.
  // Changing an id here affects the cases below that build on it.
  Content() {
    fs::copy(SCOOPWELL_CONTENT_DIR "/schema", folder.PathOf("schema"));
    fs::copy(SCOOPWELL_CONTENT_DIR "/leaderboard.json", folder.path());
    Write("stages/a/stage.json", R"({"id": 3, "title": "A"})");
    Write("stages/a/1.json", R"({"level_id": 8})");
    Write("rewards.json", R"([{"level_id": 8, "type": "Coins", "p1": 50}])");
    Write("server_settings.json", R"({"gpgs": 0})");
    Write("translations/en.json", R"({"Level": "Level"})");
  }
  void Write(std::string_view name, std::string_view text) const {
    // Makes folders that are not there yet, such as "stages/b" for a single case.
    fs::create_directories(fs::path(folder.PathOf(name)).parent_path());
    ReplaceFile(folder.PathOf(name), text);
  }
  // Source and destination are the same folder, so the packed file lies beside its sources and
  // goes away with them.
  std::string Pack() const { return pack::Pack(folder.path(), folder.path()).value_or(""); }

  TemporaryFolder folder;
};

TEST(PackTest, ShorthandsAreStoredAsPlainLevelTextInFileOrder) {
  const Content content;
  content.Write("stages/a/2.json", R"(// A comment.
    {"level_id": 7,
     "sand": ["....#", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....",
              ".....", ".#..."],
     "ballItems": [{"ballColor": "Blue", "startPos": [1, 2]}],
     "obstacles": [{"type": "Rock", "path": [[3, 4], [5, 6]]}]})");
  content.Write("stages/a/2.solution", "{\"sectionList\": [{}]}\n");
  ASSERT_EQ(content.Pack(), "");

  LevelData expected;
  expected.level_id = 7;
  // The sand above has eleven rows, one more than the ten of a plain board.
  expected.extraRows = 1;
  expected.soilItems.assign(55, false);
  // Cells count from the left of the bottom row, five to a row. The "#" in the last line is cell
  // 1; the one in the first line, ten rows up and four across, is 10 * 5 + 4 = 54.
  expected.soilItems[1] = expected.soilItems[54] = true;
  expected.ballItems = {
      std::make_shared<BallItem>(BallItem{.ballColor = BallColor::Blue, .startPos = {1, 2}})};
  expected.obstacles = {
      std::make_shared<Obstacle>(Obstacle{.type = ObstacleType::Rock, .path = {{3, 4}, {5, 6}}})};

  Database packed(content.folder.PathOf(kContentFileName));
  const auto levels = packed.Query<rows::Level>("SELECT * FROM Level ORDER BY sort_order");
  ASSERT_EQ(levels.size(), 2u);
  // The second level is 2.json, although its id 7 is lower than the 8 of 1.json: the order follows
  // the files and not the ids.
  EXPECT_EQ(levels[1].leveldata, WriteLevelText(expected));
  EXPECT_EQ(packed.QueryValue<int>("SELECT level_id FROM LevelSolution"), 7);
  EXPECT_EQ(packed.QueryFirst<rows::Reward>("SELECT * FROM Reward")->reward_type,
            rows::RewardType::Coins);
}

TEST(PackTest, AMistakeNamesItsFileAndReasonAndWritesNothing) {
  struct Case {
    const char* file;
    const char* text;
    const char* reason;
  };
  for (const auto [file, text, reason] : {
           Case{"stages/a/2.json", "{\n\n,", "line 3"},
           Case{"stages/a/2.json", R"({"level_id": 8})", "another level has the id 8"},
           Case{"stages/a/2.json", R"({"level_id": 9, "obstacles": [{"lenght": 3}]})", "lenght"},
           Case{"stages/a/2.json", R"({"level_id": 9, "obstacles": [{"type": "Wal"}]})", "Wal"},
           Case{"stages/a/2.json", R"({"level_id": 9, "hideFrame": "yes"})", "hideFrame"},
           Case{"stages/a/2.json", R"({"level_id": 9, "sand": ["#####"]})", "10 rows"},
           Case{"stages/a/1.solution", "rubbish", "no solution"},
           Case{"stages/a/9.strokes", "", "no level beside it"},
           Case{"stages/b/stage.json", R"({"id": 4, "title": "", "release_date": "May"})", "May"},
           Case{"rewards.json", R"([{"level_id": 1, "type": "Coins"}])", "no level 1"},
           Case{"translations/de.json", R"({"Levle": "Level"})", "Levle"},
           Case{"translations/nl.json", "{}", "no language"},
       }) {
    // A fresh folder for each case, so that one mistake cannot hide behind the one before.
    const Content content;
    content.Write(file, text);
    EXPECT_THAT(content.Pack(), testing::AllOf(testing::StartsWith(content.folder.PathOf(file)),
                                               testing::HasSubstr(reason)));
    EXPECT_FALSE(FileExists(content.folder.PathOf(kContentFileName)));
  }
}

}  // namespace
}  // namespace scoopwell
