/*
 * Checks when the built-in advert appears on a restart or a level-up, and how play resumes after
 * it. Each test launches the game itself, writes the switch into the AppConfig table, backdates
 * the last advert and then restarts or levels up. The advert needs the setting, enough solved
 * levels and more than a minute since the last one.
 */
#include "core/adverts/adverts.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/device.h"
#include "platform/base/time.h"
#include "platform/storage/database.h"
#include "play/ball/ball_script.h"
#include "rewards/offline_ad/offline_ad_script.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

class OfflineAdTest : public LevelFixture {
 protected:
  // Left empty so that a test can change the settings before Start launches the game.
  void SetUp() override {}

  // Two solved levels are enough for the advert, one is not. Free restarts are set to 0 so that
  // the first restart can already bring it up.
  void Start(int score = 2) {
    Launch();
    while (score-- > 0) PlayerData::LevelSolved();
    Drive("level 1001\nset interstitialFreeRestarts 0");
  }
  static void Configure(const std::string& prop, const std::string& value) {
    LocalDB::instance->content().InsertOrReplace(rows::AppConfig{prop, value});
  }
  // Backdating on the game clock saves waiting: 61 means the last advert was 61 s ago.
  static void LastAdvertWas(float secondsAgo) {
    game().adverts().lastInterstitialTime = Time::Get().now() - secondsAgo;
  }
  static bool ShownOnRestart(float secondsSinceLast = 61) {
    LastAdvertWas(secondsSinceLast);
    game().RestartButtonTapped();
    return OfflineAdScript::instance->active;
  }
};

TEST_F(OfflineAdTest, ItNeedsTheSettingAndAMinuteWithoutAdverts) {
  Start();
  EXPECT_FALSE(ShownOnRestart()) << "as packaged";
  Configure("offline_ads_v2", "1");
  EXPECT_FALSE(ShownOnRestart(59));
  EXPECT_TRUE(ShownOnRestart(61));
}

TEST_F(OfflineAdTest, ANewPlayerIsSpared) {
  Start(1);
  Configure("offline_ads_v2", "1");
  EXPECT_FALSE(ShownOnRestart());
}

TEST_F(OfflineAdTest, TheRegionalEditionIsSpared) {
  UseSettings(R"({"regional_edition": true})");
  Start();
  Configure("offline_ads_v2", "1");
  EXPECT_FALSE(ShownOnRestart());
}

TEST_F(OfflineAdTest, ItClosesAfterTheCountdownOntoAFreshLevel) {
  Start();
  Configure("offline_ads_v2", "1");
  ASSERT_TRUE(ShownOnRestart());
  EXPECT_TRUE(game().physicsPaused);
  // The reference turns false once the ball is destroyed, which shows that the level was rebuilt
  // and not merely resumed.
  const Ref<BallScript> behindTheAdvert = ball();
  // At 4.3 s the countdown still shows 1; close must then come within 0.4 s.
  Drive("wait 4.3\nexpect texts has 1\nexpect controls/count = 1\nexpect missing/count = 0");
  Drive("await close 0.4\ntap close\nawait restart 1");
  EXPECT_FALSE(game().physicsPaused);
  EXPECT_FALSE(behindTheAdvert);
  EXPECT_THAT(Device::Get().openedUrls(), testing::IsEmpty());
}

TEST_F(OfflineAdTest, OnALevelUpItsButtonOpensTheStoreAndPlayGoesOn) {
  Start();
  Configure("offline_ads_v2", "1");
  Configure("cross_promo_android", "https://store.example/other");
  LastAdvertWas(61);
  game().LevelUp(true, true);
  Drive("await ok 1\ntap ok\nawait restart 1\nexpect level_id != 1001");
  EXPECT_THAT(Device::Get().openedUrls(), testing::ElementsAre("https://store.example/other"));
  EXPECT_FALSE(game().physicsPaused);
}

TEST_F(OfflineAdTest, TheStartScreenHidesIt) {
  Start();
  Configure("offline_ads_v2", "1");
  ASSERT_TRUE(ShownOnRestart());
  game().GoBack();
  Drive("expect screen = mainView");
  EXPECT_FALSE(OfflineAdScript::instance->active);
}

}  // namespace
}  // namespace scoopwell
