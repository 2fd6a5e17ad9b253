/*
 * Checks how LocalDB treats a designer's own levels: stepping to the next or previous one, listing
 * drafts, and tracking unread comments. Ownership goes by db->user_id, a string matched with the
 * numeric creator of a level or sender of a comment, so it must be set before these queries.
 */
#include "data/data_fixture.h"
#include "data/local_db.h"

namespace scoopwell {
namespace {

class DesignerLevelsTest : public DataFixture {
 protected:
  static constexpr int kMe = 12;
  static constexpr int kOther = 40;

  DesignerLevelsTest() { db->user_id = std::to_string(kMe); }

  void AddDraft(int id, int creator, LevelState state) {
    db->UpdateLevel({.id = id, .stage_id = -1, .creator = creator, .state = state});
  }
};

TEST_F(DesignerLevelsTest, NextAndPreviousSkipOthersLevelsAndRemovedOrReadyOnes) {
  AddDraft(100, kMe, LevelState::New);
  AddDraft(101, kOther, LevelState::New);
  AddDraft(102, kMe, LevelState::Removed);
  AddDraft(103, kMe, LevelState::Ready);
  AddDraft(104, kMe, LevelState::Live);
  AddDraft(105, kMe, LevelState::InReview);
  struct Case {
    int from, next, previous;
  };
  // From 101 the next is 104, since 102 is removed and 103 ready. With no match the given id comes
  // back, as for 105 forwards and 99 backwards, and 99 need not exist itself.
  for (const Case& each : {Case{100, 104, 100}, Case{101, 104, 100}, Case{104, 105, 100},
                           Case{105, 105, 104}, Case{99, 100, 99}}) {
    EXPECT_EQ(db->FindNextLevelByMe(each.from), each.next) << each.from;
    EXPECT_EQ(db->FindPrevLevelByMe(each.from), each.previous) << each.from;
  }
  const auto ids = [](const std::vector<LocalDB::Level>& levels) {
    std::vector<int> found;
    for (const LocalDB::Level& level : levels) found.push_back(level.id);
    return found;
  };
  // Highest id first; removed and ready drafts are listed here although stepping skips them.
  EXPECT_THAT(ids(db->GetLevelsByCreatorExcludingLive(kMe)),
              testing::ElementsAre(105, 103, 102, 100));
}

TEST_F(DesignerLevelsTest, ACommentIsUnreadUntilReadAndKeepsThatWhenItComesAgain) {
  db->UpdateLevelFeedback(7, kOther, 100, "It's too easy", "2024-06-14 10:00:00", "Bo");
  db->UpdateLevelFeedback(8, kMe, 101, "Note to self", "2024-06-14 11:00:00", "Me");
  EXPECT_TRUE(db->HasUnreadFeedback(100));
  // What the designer wrote about their own level is no news to them.
  EXPECT_FALSE(db->HasUnreadFeedback(101));
  EXPECT_FALSE(db->HasUnreadFeedback(102));

  db->SetFeedbackIsRead(100);
  EXPECT_FALSE(db->HasUnreadFeedback(100));
  // The same comment id with new text and date: the row is updated and its read mark stays.
  db->UpdateLevelFeedback(7, kOther, 100, "It's too easy!", "2024-06-14 10:05:00", "Bo");
  EXPECT_FALSE(db->HasUnreadFeedback(100));
  const std::optional<LocalDB::LevelFeedback> stored = db->GetLevelFeedbackForID(7);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ToString(), "[id: Id=7, comment=It's too easy!, unread=0]");
  EXPECT_EQ(stored->level_id, 100);
  EXPECT_EQ(stored->from_username, "Bo");
  EXPECT_FALSE(db->GetLevelFeedbackForID(9));

  // A new comment on a level that was read makes it unread again, and the rows outlive a restart.
  db->UpdateLevelFeedback(9, kOther, 100, "Still easy", "2024-06-15 09:00:00", "Bo");
  Start();
  // Start replaces the LocalDB, and with it the user_id set in the constructor.
  db->user_id = std::to_string(kMe);
  EXPECT_TRUE(db->HasUnreadFeedback(100));
}

}  // namespace
}  // namespace scoopwell
