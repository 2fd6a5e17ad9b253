/*
 * Starts the two databases on real files and checks what a first start, an update, a failed copy
 * and damaged files leave of content and progress. Each test prepares the files in one run, then
 * calls Start, which ends that run and opens the next on the same folder. A changed app_version
 * makes that start an update.
 */
#include <filesystem>

#include "data/data_fixture.h"

namespace scoopwell {
namespace {

class DatabaseFilesTest : public DataFixture {
 protected:
  const std::string contentPath = folder.PathOf(kContentFileName);
  const std::string playerPath = folder.PathOf(kPlayerFileName);
};

TEST_F(DatabaseFilesTest, TheFirstStartUnlocksTheFirstLevelAndTheSecondCopiesNothing) {
  EXPECT_TRUE(db->playerDB.isNew);
  EXPECT_FALSE(db->IsStageLocked(1));
  EXPECT_EQ(PlayerData::level_id(), 1000);
  AddLevel(90001, 1, 99);
  Start();
  EXPECT_FALSE(db->playerDB.isNew);
  // The row was added by hand, so it is found only if the content was not copied anew.
  EXPECT_TRUE(db->GetLevelForID(90001));
  EXPECT_EQ(log.Count("MySQL error"), 0);
}

TEST_F(DatabaseFilesTest, AnUpdateReplacesTheContentButKeepsProgressAndDrafts) {
  db->DidSolveLevel(1000);
  db->UpdateVersion("levels", "2024-06-01 00:00:00");
  AddLevel(90001, 1, 99);
  AddLevel(90002, -1, 0, LevelState::Ready);
  db->UpdateSolution(90002, "recorded", "", 0);
  // A local draft under the id of a packaged level; after the update the packaged row must win.
  AddLevel(1001, -1, 0, LevelState::InReview);

  settings.app_version = "1.1";
  Start();
  EXPECT_TRUE(db->IsLevelSolved(1000));
  EXPECT_FALSE(db->GetLevelForID(90001));
  EXPECT_EQ(db->GetLevelForID(90002).value().state, LevelState::Ready);
  EXPECT_EQ(db->GetLevelSolution(90002).value().solution, "recorded");
  EXPECT_TRUE(db->IsLevelLive(1001)) << "it has been published since";
  EXPECT_EQ(db->GetVersion("levels"), "2019-01-01 00:00:00");
  // The clock less 365 days, a span that holds a leap day; my_levels is the clock less 14 days.
  EXPECT_EQ(preferences->GetString("recent_levels"), "2023-06-16 12:00:00");
  EXPECT_EQ(preferences->GetString("my_levels"), "2024-06-01 12:00:00");
}

TEST_F(DatabaseFilesTest, AFailedCopyLeavesNothingBehindAndIsTriedAgain) {
  AddLevel(90001, 1, 99);
  Stop();
  std::filesystem::remove(playerPath);
  // A directory of that name keeps the copy from being written.
  for (const std::string& path : {contentPath, playerPath}) {
    std::filesystem::create_directory(path + ".copy");
  }
  settings.app_version = "1.1";
  Start();
  EXPECT_EQ(log.Count("Copy Fail"), 2);
  EXPECT_TRUE(db->GetLevelForID(90001)) << "the old content still serves";
  EXPECT_FALSE(FileExists(playerPath));

  for (const std::string& path : {contentPath, playerPath}) std::filesystem::remove(path + ".copy");
  // The version is still 1.1, so the content is replaced now only if the failed update was not
  // marked as done.
  Start();
  EXPECT_FALSE(db->GetLevelForID(90001));
  EXPECT_FALSE(db->IsStageLocked(1));
}

TEST_F(DatabaseFilesTest, DamagedFilesAreSetAsideAndTheGameStarts) {
  db->DidSolveLevel(1000);
  db->UpdateVersion("levels", "2024-06-01 00:00:00");
  Stop();
  ReplaceFile(contentPath, "rubbish");
  Start();
  EXPECT_TRUE(db->IsLevelLive(1000));
  EXPECT_TRUE(db->IsLevelSolved(1000));
  EXPECT_EQ(db->GetVersion("levels"), "2019-01-01 00:00:00");

  Stop();
  // Unlike the rubbish above, the cut file still begins with a valid database header.
  const std::string torn = ReadFile(playerPath)->substr(0, 5000);
  ReplaceFile(playerPath, torn);
  Start();
  EXPECT_FALSE(db->IsStageLocked(1));
  EXPECT_EQ(ReadFile(playerPath + ".damaged-1"), torn);
}

}  // namespace
}  // namespace scoopwell
