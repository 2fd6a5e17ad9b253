/*
 * Runs the loading scene up to the opening of the game, once for each edition, on an engine and a
 * data folder of its own. One look at 0.95 s finds it still loading, and one at 1.2 s finds the
 * game scene with the tuning filled in.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/scenes.h"
#include "core/qb_tune.h"
#include "platform/base/files.h"
#include "platform/base/time.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "screens/loading/loading_screen_view.h"

namespace scoopwell {
namespace {

TEST(LoadingTest, ShowsItsEditionForASecondThenFillsTheTuningAndOpensTheGame) {
  for (const bool regional : {false, true}) {
    TemporaryFolder folder;
    Engine engine(
        {.regional_edition = regional, .tuning = {{"undosForRV", 9}}, .dataDir = folder.path()},
        {540, 1170}, Engine::Sound::Silent);
    // The limit is a time on the clock and not a duration, so the second call runs just the
    // remaining quarter of a second.
    const auto runUntil = [&](float seconds) {
      while (Time::Get().now() < seconds) engine.RunFrame(1.0 / 60);
    };
    // Has to exist before the game starts, or messages from the first layouts would be missed.
    const LogCapture log;
    StartGame();
    runUntil(0.95f);
    ASSERT_EQ(Scene::Get().index(), kLoadingScene);
    // Belongs to the loading scene, so it is read before the switch and not after it.
    const auto& view = *Scene::Get().top().GetInChildren<LoadingScreenView>();
    EXPECT_NEAR(view._loadingBar->fillAmount, 0.45f, 0.001f);
    EXPECT_EQ(view._bgChina->active(), regional);
    EXPECT_NE(view._bg->active(), regional);

    runUntil(1.2f);
    EXPECT_EQ(Scene::Get().index(), kGameScene);
    EXPECT_EQ(QBTune::gameGlobalsRemoteTune.undosForRV, 9);
    EXPECT_EQ(log.Count("not ready yet"), 0) << "a layout was built without its translations";
  }
}

}  // namespace
}  // namespace scoopwell
