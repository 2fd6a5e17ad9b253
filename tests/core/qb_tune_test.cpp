/*
 * Checks which tuning values from the settings reach the game at launch, and how Check reports a
 * bad set of values.
 */
#include "core/qb_tune.h"

#include "support/game_fixture.h"

namespace scoopwell {
namespace {

using testing::HasSubstr;
using testing::Optional;

class QBTuneTest : public GameFixture {
 protected:
  // Only prepares the settings. Each test calls Launch itself, so it can still change the options
  // that launching reads.
  void SetUp() override {
    UseSettings(R"({"tuning": {"undosForRV": 9, "leaderboard": true, "dailyChallenge": true,
                               "interstitialFreeRestarts": 4}})");
  }
};

TEST_F(QBTuneTest, TakesTheKitsValuesButKeepsTwoFeaturesOff) {
  Launch();
  EXPECT_EQ(QBTune::gameGlobalsRemoteTune.undosForRV, 9);
  // The settings say true for both, so false here shows that they are held off whatever arrives.
  EXPECT_FALSE(QBTune::gameGlobalsRemoteTune.leaderboard);
  EXPECT_FALSE(QBTune::gameGlobalsRemoteTune.dailyChallenge);
  EXPECT_EQ(QBTune::adsFrequency().interstitialFreeRestarts, 4);
}

TEST_F(QBTuneTest, ADevelopmentRunTakesOnlyTheAdvertPacing) {
  options.settings.development = true;
  Launch();
  // The settings offer 9, but a development run stays at 5 and takes just the pacing of adverts.
  EXPECT_EQ(QBTune::gameGlobalsRemoteTune.undosForRV, 5);
  EXPECT_EQ(QBTune::adsFrequency().interstitialFreeRestarts, 4);
}

TEST_F(QBTuneTest, ACheckNamesTheFieldThatIsWrong) {
  EXPECT_EQ(QBTune::Check({{"undoRV", true}, {"showBanner", false}}), std::nullopt);
  // The number 1 does not pass for true, and an unknown name is reported as well.
  EXPECT_THAT(QBTune::Check({{"undoRV", 1}}), Optional(HasSubstr("\"undoRV\" has the wrong type")));
  EXPECT_THAT(QBTune::Check({{"undoTV", true}}), Optional(HasSubstr("\"undoTV\"")));
}

}  // namespace
}  // namespace scoopwell
