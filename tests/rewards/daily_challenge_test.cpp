/*
 * Checks the week view of the daily challenge, the two daily buttons on the start screen and the
 * way a daily level leads back to the week. The tests set the day and the next unlock time
 * straight in Preferences, and solve or unlock levels in LocalDB. CheckDailyMiniGame then turns
 * that stored state into today's level and the record that the view and the buttons show. Since
 * those read the state when they are set up, a test changes it first and then opens the view or
 * calls SetupButtons.
 */
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/math/number_formats.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/engine.h"
#include "platform/render/picture.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "rewards/daily/daily_buttons.h"
#include "rewards/daily/daily_cell_script.h"
#include "rewards/daily/daily_challenge_view.h"
#include "rewards/daily/daily_minigame.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/results/level_complete_view.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"
#include "support/game_fixture.h"
#include "support/test_stages.h"

namespace scoopwell {
namespace {

constexpr int kDailyStage = GameGlobals::dailyChallengeStageID;
// In seconds. It is also sent as the remote secsBetweenDaily, so a stored unlock time moves on by
// this much for each day passed.
constexpr int kDayLength = 300;
constexpr std::string_view kDay = "current_minigame_day";
constexpr std::string_view kUnlock = "daily_next_unlock_time";

// Days, cells and this index count from 0, while TestLevelID counts from 1. The scripts' "day 1"
// is therefore cell 0 and Level(0).
int Level(int index) { return TestLevelID(kDailyStage, index + 1); }

class DailyChallengeTest : public GameFixture {
 protected:
  // With the daily challenge on and the daily game unlocked, on a day 300 s long.
  void SetUp() override {
    Launch();
    RemoveAllStages();
    AddStage({.id = 1, .levels = 1});
    // Ten levels are more than the seven cells, so no level comes round twice within a week shown
    // here.
    AddStage({.id = kDailyStage, .levels = 10, .picker = rows::Stage::kNoPicker});
    Drive(fmt::format("remote dailyChallenge true\nremote secsBetweenDaily {}", kDayLength));
    PlayerData::SetDailyMinigameUnlocked(true);
    // The scene starts again so that it comes up with the stages, remote values and unlocked daily
    // game set above.
    Drive("relaunch");
  }

  static DailyChallengeView& view() { return *DailyChallengeView::instance; }
  static DailyMinigame& daily() { return GameManager::instance->daily(); }
  static LocalDB& db() { return *LocalDB::instance; }
  static Preferences& prefs() { return Preferences::Get(); }
  static int now() { return PlayerData::SecondsOnDailyClock(); }
  static DailyCellScript& cell(int i) { return *view().dailyCells[i]; }

  // Today is that day of the cycle, and the next begins in `secondsLeft`.
  void SetDay(int day, int secondsLeft = kDayLength) {
    prefs().SetInt(kDay, day);
    prefs().SetInt(kUnlock, now() + secondsLeft);
  }
  void Solve(int index) {
    db().UnlockLevel(Level(index));
    // Time spent is what marks a level as played, which is told apart from solved.
    db().AddTimeSpent(Level(index), 5);
    db().DidSolveLevel(Level(index));
  }
  // As the daily challenge button does; the view's own check then finds today's level reached.
  void Open() {
    daily().CheckDailyMiniGame(false);
    view().Show();
    Drive("wait 0.6");
  }
};

// What one cell is expected to show: a part of its status picture's name, whether the level label
// and the current marker are visible, and the button's colour.
struct Look {
  const char* status;  // Empty: hidden.
  bool label, marker;
  Color tint;
};

void ExpectLook(const DailyCellScript& cell, const Look& want, int index) {
  const bool statusShown = cell.statusImage->node().active();
  // The picture is compared only while it is shown, since a hidden status image may keep whatever
  // picture it had.
  EXPECT_EQ(statusShown, *want.status != 0) << "cell " << index;
  if (statusShown) {
    EXPECT_THAT(cell.statusImage->picture().name(), testing::HasSubstr(want.status))
        << "cell " << index;
  }
  EXPECT_EQ(cell.levelLabel->node().active(), want.label) << "cell " << index;
  EXPECT_EQ(cell.currentImage->node().active(), want.marker) << "cell " << index;
  EXPECT_EQ(cell.buttonImage->color, want.tint) << "cell " << index;
}

TEST_F(DailyChallengeTest, TheCellsShowTheWeekOldestFirst) {
  // Day 0 is solved, day 1 is unlocked but unsolved and day 2 was never unlocked, which gives the
  // three looks a past day can have. Day 3 is today.
  Solve(0);
  db().UnlockLevel(Level(1));
  SetDay(3);
  Open();
  ASSERT_TRUE(view().active);
  const DailyCellScript& any = cell(0);
  const Look solved{"", true, false, any.solvedColor};
  const Look open{"Play", false, false, any.skippedColor};
  const Look missed{"Video", false, false, any.skippedColor};
  const Look today{"Play", false, true, any.currentColor};
  const Look future{"Lock", false, false, any.lockedColor};
  const std::vector<Look> week{solved, open, missed, today, future, future, future};
  for (int i = 0; i < 7; ++i) ExpectLook(cell(i), week[i], i);
  EXPECT_EQ(cell(3).level_id, daily().dailyLevel->id);
  // Today is unsolved, so the current streak is 0, while the solved day 0 alone makes a best
  // streak of 1.
  EXPECT_EQ(view().winStreak->text(), "0");
  EXPECT_EQ(view().bestStreak->text(), "1");
  EXPECT_EQ(view().bottomText->text(), "");

  // Day 6 is cell 5, which is still locked, so the tap brings up the countdown instead of a level.
  Drive("wait 2\ntap \"day 6\"");
  EXPECT_EQ(view().bottomText->text(),
            "Next challenge: " + ToTimeLeft(MinigamePanelScript::GetTimeLeftToNextMinigame(false)));
  // About 297 of the 300 s are left by now. The open last digit allows for the seconds the script
  // took.
  EXPECT_THAT(view().bottomText->text(), testing::HasSubstr("00:04:5"));

  // With day 0 solved before, days 0 to 3 now make an unbroken run of 4. The view is hidden and
  // opened again to take up the change.
  for (int i : {1, 2, 3}) Solve(i);
  view().Hide();
  Open();
  EXPECT_EQ(view().bottomText->text(), "DONE!");
  EXPECT_EQ(view().winStreak->text(), "4");
  // Today keeps its marker when solved and wears a check in place of the label, unlike a solved
  // day of the past.
  ExpectLook(cell(3), {"Check", false, true, any.solvedColor}, 3);
  ExpectLook(cell(1), solved, 1);
}

TEST_F(DailyChallengeTest, AMissedDayOpensForAWatchedVideoOnly) {
  SetDay(0);
  // Opening on day 0 unlocks that day's level, which fixes the start of the week. Otherwise day 2
  // would be the first day reached and there would be no missed day 1 to show.
  Open();
  view().Hide();
  SetDay(2);
  view().Show();  // Today's level is still locked when the view opens.
  Drive("wait 0.6");
  ExpectLook(cell(1), {"Video", false, false, cell(1).skippedColor}, 1);
  ExpectLook(cell(2), {"Play", false, true, cell(2).currentColor}, 2);

  // Closing the video after a second earns nothing: the level does not even get a stats row.
  Drive("tap \"day 2\"\nwait 1\ntap close\nwait 1");
  EXPECT_FALSE(db().GetLevelStats(Level(1)));
  ExpectLook(cell(1), {"Video", false, false, cell(1).skippedColor}, 1);

  Drive("tap \"day 2\"\nwait 10");
  EXPECT_EQ(db().GetLevelStats(Level(1))->unlocked, 1);
  // The marker moves to the day just opened, and today's cell loses it but can still be played.
  ExpectLook(cell(1), {"Play", false, true, cell(1).currentColor}, 1);
  ExpectLook(cell(2), {"Play", false, false, cell(2).skippedColor}, 2);

  Drive("tap \"day 2\"\nuntil screen gameView 2");
  EXPECT_EQ(PlayerData::level_id(), Level(1)) << "any open day can be played";
}

TEST_F(DailyChallengeTest, AWinComesBackToTheWeekWithTheStreak) {
  // SetUp ended with a relaunch, and the view opens by itself a second after loading.
  Drive("wait 1.6");
  ASSERT_TRUE(view().active) << "today's level has not been played";
  Drive("tap \"day 1\"\nuntil screen gameView 2\nwait 1\ndig 20,40 20,11");
  Drive("wait 6");
  // The week is shown over the finished game, in place of the usual level complete view, so the
  // state has not changed yet.
  EXPECT_EQ(UIManager::state, GameState::gameView);
  EXPECT_FALSE(LevelCompleteView::instance->active);
  ASSERT_TRUE(view().active);
  EXPECT_EQ(view().winStreak->text(), "1");
  EXPECT_EQ(view().bottomText->text(), "DONE!");
  EXPECT_EQ(prefs().GetInt(DailyMinigameButtonScript::kTapsKey), 1);

  Drive("tap close\nwait 0.1");
  EXPECT_EQ(UIManager::state, GameState::mainView);
  EXPECT_FALSE(view().active);

  // Back from a daily level, the week shows over the start screen.
  Drive("tap daily-challenge\nwait 1\ntap \"day 1\"\nuntil screen gameView 2\ntap back\nwait 0.6");
  EXPECT_EQ(UIManager::state, GameState::mainView);
  EXPECT_TRUE(view().active);
  EXPECT_FALSE(StartView::instance->active) << "the start screen waits under the view";
}

TEST_F(DailyChallengeTest, ClosingOnTheStartScreenShrinksIntoTheButton) {
  // The shrink is caught halfway, when the popup's width lies strictly between its full width and
  // the button's. After 0.55 s in all it has ended at exactly the button's size.
  Drive("wait 1.6\ntap close\nwait 0.25");
  const Vec2 button = DailyChallengeButtonScript::instance->rTRN->size();
  EXPECT_TRUE(view().container->active()) << "still shrinking";
  EXPECT_LT(view().popupRect->size().x, view().popupSize.x);
  EXPECT_GT(view().popupRect->size().x, button.x);
  Drive("wait 0.3");
  EXPECT_FALSE(view().container->active());
  EXPECT_EQ(view().popupRect->size(), button);
  EXPECT_TRUE(StartView::instance->active);
}

TEST_F(DailyChallengeTest, ThePopupOpensEvenWhileTheClockStandsStill) {
  SetDay(0);
  daily().CheckDailyMiniGame(false);
  view().Show();
  // Each frame lasts 0 s, so an opening that waited for time to pass would never end. It has to
  // finish within 80 frames.
  for (int frame = 0; frame < 80; ++frame) driver().engine().RunFrame(0);
  EXPECT_EQ(view().popupContentCG->alpha, 1);
  EXPECT_EQ(view().popupRect->size(), view().popupSize);
}

TEST_F(DailyChallengeTest, ItOpensASecondAfterLoadingUntilTodayIsPlayed) {
  SetDay(0);
  Drive("relaunch\nwait 0.9");
  EXPECT_FALSE(view().active);
  Drive("wait 0.2");
  EXPECT_TRUE(view().active);

  // Three seconds of play without a solution are enough to keep the view from opening by itself.
  db().AddTimeSpent(daily().dailyLevel->id, 3);
  Drive("relaunch\nwait 2");
  EXPECT_FALSE(view().active);

  // Switched off, or with the daily game still locked, it never opens.
  for (auto [challenge, unlocked] : {std::pair{false, true}, std::pair{true, false}}) {
    Drive(fmt::format("set dailyChallenge {}", challenge));
    PlayerData::SetDailyMinigameUnlocked(unlocked);
    view().Show();
    EXPECT_FALSE(view().active) << challenge << unlocked;
  }
}

class DailyButtonsTest : public DailyChallengeTest {
 protected:
  static DailyButton& challenge() { return *StartView::instance->dailyChallengeButton; }
  static DailyButton& minigame() { return *StartView::instance->dailyMinigameButton; }
};

// A new level shows the new badge, a played but unsolved one shows neither badge, and a solved one
// shows the done badge.
TEST_F(DailyButtonsTest, TheBadgesFollowTodaysLevel) {
  SetDay(0);
  daily().CheckDailyMiniGame(false);
  challenge().SetupButtons();
  EXPECT_TRUE(challenge().newBadge->active());
  EXPECT_FALSE(challenge().doneBadge->active());

  db().AddTimeSpent(Level(0), 4);
  challenge().SetupButtons();
  EXPECT_FALSE(challenge().newBadge->active()) << "played";
  EXPECT_FALSE(challenge().doneBadge->active());

  db().DidSolveLevel(Level(0));
  challenge().SetupButtons();
  EXPECT_TRUE(challenge().doneBadge->active());
  EXPECT_FALSE(challenge().countdownBG->active()) << "until the first second has passed";
}

TEST_F(DailyButtonsTest, TheCountdownRunsOutIntoExactlyOneNewDay) {
  // 3725 s are 1 h 2 min 5 s, so after one second the label reads 01:02:04.
  SetDay(0, 3725);
  daily().CheckDailyMiniGame(false);
  Solve(0);
  for (DailyButton* button : {&challenge(), &minigame()}) button->SetupButtons();
  Drive("wait 1");
  EXPECT_EQ(challenge().countdownLabel->text(), "01:02:04");
  EXPECT_TRUE(challenge().countdownBG->active());
  Drive("wait 1");
  EXPECT_EQ(minigame().countdownLabel->text(), "01:02:03");

  // Both buttons reach 0 together, a while after the moment that was stored.
  const int unlock = now() - 40;
  prefs().SetInt(kUnlock, unlock);
  for (DailyButton* button : {&challenge(), &minigame()}) {
    // Both buttons are set to run out on the same tick. The first to do so moves the unlock time
    // to 260 s from now (300 - 40), so the second finds no day to pass and the day goes from 0 to
    // 1, not 2.
    button->timeLeft = 1;
    button->counter = 0;
  }
  Drive("wait 1.1");
  EXPECT_EQ(prefs().GetInt(kDay), 1);
  // The next day is counted from the stored moment and not from when the buttons noticed it, so
  // late ticks do not make the days drift.
  EXPECT_EQ(prefs().GetInt(kUnlock), unlock + kDayLength);
  EXPECT_EQ(daily().dailyLevel->id, Level(1));
  EXPECT_TRUE(challenge().newBadge->active());
  EXPECT_FALSE(minigame().doneBadge->active());
}

TEST_F(DailyButtonsTest, AtTheVerySecondOfANewDayTheButtonsWaitForIt) {
  SetDay(0);
  daily().CheckDailyMiniGame(false);
  Solve(0);
  // At exactly the unlock time nothing is left to count down, yet the day does not count as passed
  // until a second later.
  prefs().SetInt(kUnlock, now());
  challenge().SetupButtons();  // Would call itself without end.
  EXPECT_EQ(prefs().GetInt(kDay), 0);
  EXPECT_TRUE(challenge().doneBadge->active());
  Drive("wait 1.1");
  EXPECT_EQ(prefs().GetInt(kDay), 1);
  EXPECT_FALSE(challenge().doneBadge->active());
  // The time left is reported as it stood before the day moved on, so it is 0 here although the
  // new day has just begun.
  EXPECT_EQ(challenge().timeLeft, 0);
}

TEST_F(DailyButtonsTest, TheGameButtonPlaysTodayAndCountsTheTap) {
  SetDay(4);
  daily().CheckDailyMiniGame(false);
  minigame().DailyButtonTapped();
  Drive("until screen gameView 2");
  EXPECT_EQ(PlayerData::level_id(), Level(4));
  EXPECT_EQ(prefs().GetInt(DailyMinigameButtonScript::kTapsKey), 1);
}

}  // namespace
}  // namespace scoopwell
