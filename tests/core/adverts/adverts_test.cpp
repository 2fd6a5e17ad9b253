/*
 * Plays through banners, interstitials and rewarded videos in the running game. The fixture sets
 * both interstitial delays to zero before it launches, so that only solved levels and restarts
 * decide whether an advert comes. The tests then mix direct calls with driven taps and waits, and
 * compare states before and after an advert closes.
 */
#include "core/adverts/adverts.h"

#include "data/player_data.h"
#include "platform/services/hexfold_kit.h"
#include "play/ball/ball_script.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

class AdvertsTest : public LevelFixture {
 protected:
  void SetUp() override {
    UseSettings(R"({"banners": true, "interstitials": true, "tuning": {
        "delayBeforeFirstInterstitialAd": 0, "delayBetweenInterstitialAds": 0}})");
    Launch();
  }

  static Adverts& adverts() { return game().adverts(); }
  static void SolveLevels(int count) {
    while (count-- > 0) PlayerData::LevelSolved();
  }
};

TEST_F(AdvertsTest, ABannerHiddenWhileItLoadsStaysHidden) {
  adverts().ShowBannerAd();
  // Hidden at once, before any time has passed for loading; the wait then gives a late load the
  // chance to show it wrongly.
  adverts().HideBannerAd();
  Drive("wait 0.1");
  EXPECT_EQ(adverts().bannerAdState, BannerAdState::hidden);

  Play(LevelWith({}));
  Drive("wait 0.1");
  EXPECT_EQ(adverts().bannerAdState, BannerAdState::showing);

  adverts().HideBannerAd();
  HexfoldKit::Get().SetCohort("NoBannerAd");
  Play(LevelWith({}));
  EXPECT_EQ(adverts().bannerAdState, BannerAdState::hidden);
}

TEST_F(AdvertsTest, ARestartShowsAnInterstitialPastTheFreeOnesAndPausesMeanwhile) {
  Drive("level 1001");
  SolveLevels(1);
  game().RestartButtonTapped();
  EXPECT_FALSE(game().physicsPaused);

  SolveLevels(1);
  // With the allowance at 2, the first restart goes through without a pause. The second one brings
  // the advert and leaves the count at 0.
  Drive("set interstitialFreeRestarts 2");
  game().RestartButtonTapped();
  EXPECT_FALSE(game().physicsPaused);
  game().RestartButtonTapped();
  EXPECT_TRUE(game().physicsPaused);
  EXPECT_EQ(game().restartsFSFree, 0);

  // Becomes empty when the ball is destroyed, which shows that the level was rebuilt by the time
  // the advert had closed.
  const Ref<BallScript> behindTheAdvert = ball();
  Drive("wait 2.5\nawait close 10\ntap close\nwait 0.5");
  EXPECT_EQ(adverts().shownAds, 1);
  EXPECT_FALSE(game().physicsPaused);
  EXPECT_FALSE(behindTheAdvert);
}

TEST_F(AdvertsTest, GoingBackWaitsForTheFirstInterstitialOnly) {
  SolveLevels(2);
  Drive("level 1001");
  game().BackButtonTapped();
  // The game screen is still there after 2.5 seconds, as going back waits for the advert to be
  // closed. The second time there is no wait at all.
  Drive("wait 2.5\nexpect screen = gameView\nawait close 10\ntap close\nuntil screen mainView 1");
  Drive("level 1001");
  game().BackButtonTapped();
  Drive("expect screen = mainView");
}

TEST_F(AdvertsTest, ASecondRequestDoesNotCostTheRewardOfTheVideoOnShow) {
  std::vector<std::string> answers;
  // The name is captured by value, since the loop variable is gone by the time a video answers.
  for (std::string name : {"first", "second"}) {
    adverts().ShowRewardedVideo(
        [&, name](bool watched) { answers.push_back(name + (watched ? " watched" : " refused")); });
  }
  Drive("wait 10");
  // The refusal comes first, because the first video answers only when it has been watched.
  EXPECT_THAT(answers, testing::ElementsAre("second refused", "first watched"));
}

}  // namespace
}  // namespace scoopwell
