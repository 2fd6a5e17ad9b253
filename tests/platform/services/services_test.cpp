/*
 * Runs the whole engine, silent and on a temporary data folder, to check advertisements and deep
 * links as a player meets them. Time passes by running frames, and a card on the screen is closed
 * by touching its first listed control. Answers arrive through callbacks or events, which the
 * tests collect and compare.
 */
#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/services/deep_links.h"
#include "platform/services/hexfold_kit.h"
#include "platform/ui/ui.h"

namespace scoopwell {
namespace {

class ServicesTest : public testing::Test {
 protected:
  void Wait(float seconds) {
    for (int i = 0; i < seconds * 60; ++i) engine.RunFrame(1.0 / 60);
  }
  void CloseTheCard() {
    const Vec2 button = Ui::Get().Controls().at(0).position;
    Input::Get().ReportTouch(0, TouchPhase::Began, button);
    Input::Get().ReportTouch(0, TouchPhase::Ended, button);
    Wait(0.1f);
  }

  // Declared before the engine, which keeps its data here, so that the folder is created first and
  // removed last.
  TemporaryFolder folder;
  Engine engine{
      {.interstitials = true, .dataDir = folder.path()}, {540, 1170}, Engine::Sound::Silent};
  HexfoldKit& kit = HexfoldKit::Get();
};

TEST_F(ServicesTest, OnlyAVideoWatchedToItsEndSucceeds) {
  std::vector<bool> answers;
  const auto note = [&](bool watched) { answers.push_back(watched); };
  kit.ShowRewardedVideo(note);
  Wait(1);
  CloseTheCard();
  kit.ShowRewardedVideo(note);
  Wait(4);
  // The first video was closed after one second, hence false. The second ran out and answered true
  // without a touch.
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
  EXPECT_TRUE(Ui::Get().Controls().empty());
}

TEST_F(ServicesTest, InterstitialsKeepToTheirConditions) {
  kit.SetInterstitialConditions({.delayBeforeFirst = 2, .delayBetween = 60, .maxGamesBetween = 1});
  EXPECT_FALSE(kit.IsInterstitialAvailable());
  Wait(2.1f);
  ASSERT_TRUE(kit.IsInterstitialAvailable());
  kit.ShowInterstitial({});
  CloseTheCard();
  EXPECT_FALSE(kit.IsInterstitialAvailable());
  // One finished game meets `maxGamesBetween`, so the next interstitial is available long before
  // the 60 seconds are over.
  kit.OnGameFinished(true, 1, "1000");
  EXPECT_TRUE(kit.IsInterstitialAvailable());
}

TEST_F(ServicesTest, ALinkWaitsForItsListener) {
  // "odd" has no value and is dropped, %41 becomes "A", the cut-off escape "%2" stays as it is,
  // and what follows # is not part of the query. The link arrives a second before anyone listens
  // and must be held until then.
  DeepLinks::Get().Receive("scoopwell://play?odd&a=%41%2&level_id=12#b=1");
  Wait(1);
  std::map<std::string, std::string> query;
  DeepLinks::Get().linkActivated.Subscribe(&Scene::Get().top(),
                                           [&](const DeepLink& link) { query = link.query; });
  Wait(0.1f);
  EXPECT_EQ(query, (decltype(query){{"a", "A%2"}, {"level_id", "12"}}));
}

}  // namespace
}  // namespace scoopwell
