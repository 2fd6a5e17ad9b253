/*
 * Holds a finger on the settings screen's version label to open the cohort menu, then picks a
 * cohort and checks what the choice changes. Driver touches and Drive scripts supply the input,
 * and the results are read from the live view instances and HexfoldKit. A chosen cohort restarts
 * the scene and is gone after a relaunch.
 */
#include "platform/scene/node.h"
#include "platform/services/hexfold_kit.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "rewards/cohorts/cohort_menu_view.h"
#include "rewards/daily/daily_reward_view.h"
#include "screens/settings/settings_view.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

class CohortMenuTest : public GameFixture {
 protected:
  void SetUp() override {
    Launch();
    Drive("await settings 5\ntap settings\nwait 1");
  }

  static Vec2 Version() {
    return RectTransform::Of(SettingsView::instance->versionLabel->node()).ScreenBounds().center();
  }
  static bool MenuIsOpen() { return CohortMenuView::instance->active; }
};

TEST_F(CohortMenuTest, OnlyAFingerHeldOnTheVersionForItsTimeOpensTheMenu) {
  const struct {
    const char* what;
    float seconds;
    bool slidesOff;
    bool opens;
  } cases[] = {
      {"lifted too soon", 2.4f, false, false},
      {"slid off", 3, true, false},
      {"held", 2.6f, false, true},
  };
  // The cases share one scene and nothing closes the menu between them, so the case that opens it
  // has to come last.
  for (const auto& [what, seconds, slidesOff, opens] : cases) {
    driver().Touch(TouchPhase::Began, Version());
    // The 3 s that follow are longer than the 2.6 s that open the menu, so only the slide can keep
    // it shut.
    if (slidesOff) driver().Touch(TouchPhase::Moved, Version() + Vec2(0, 200));
    driver().Wait(seconds);
    driver().Touch(TouchPhase::Ended, Version());
    driver().Wait(1);
    EXPECT_EQ(MenuIsOpen(), opens) << what;
  }
}

TEST_F(CohortMenuTest, ACohortChosenHoldsForTheWholeSceneUntilTheGameStartsAgain) {
  CohortMenuView::instance->Show();
  Drive("wait 0.5\ntap \"cohort DailyReward1\"\nuntil screen mainView 5");
  EXPECT_EQ(HexfoldKit::Get().cohort(), "DailyReward1");
  // The scene started again, and its features took the new cohort.
  EXPECT_EQ(DailyRewardViewScript::instance->cohort, "DailyReward1");
  EXPECT_FALSE(MenuIsOpen());

  CohortMenuView::instance->Show();
  Drive("wait 0.5");
  EXPECT_EQ(CohortMenuView::instance->currentLabel->text(), "NOW: DailyReward1");
  // The menu leaves out the cohort in force and offers "none".
  Drive(
      "expect controls/name lacks \"cohort DailyReward1\"\nexpect controls/name has \"cohort "
      "none\"");

  Drive("relaunch");
  EXPECT_EQ(HexfoldKit::Get().cohort(), "");
}

}  // namespace
}  // namespace scoopwell
