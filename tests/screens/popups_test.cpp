/*
 * Runs the popup views and a disabled button's tool tip through scripted taps and waits, then
 * compares control names, visible texts and active flags with what is expected. The views are
 * reached through their static instances, which must exist before a test body starts. Waits are
 * part of each case, because Setup only starts an animation that later frames carry on.
 */
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"
#include "screens/buttons/enabled_button.h"
#include "screens/layouts/popup_layouts.h"
#include "screens/layouts/widgets.h"
#include "screens/popups/popup_view.h"
#include "screens/popups/small_popup_view.h"
#include "screens/start/start_view.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PopupsTest : public GameFixture {
 protected:
  static std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (const ControlInfo& control : Ui::Get().Controls()) names.push_back(control.name);
    return names;
  }
};

TEST_F(PopupsTest, TheTextsDecideTheButtonsAndNothingBehindCanBeTapped) {
  struct Case {
    std::optional<std::string> accept, decline;
    std::vector<std::string> controls;
  };
  // The last case has neither text and expects an empty list, so not even the start screen's own
  // buttons may be listed while the popup lies over them.
  for (const Case& c : {Case{"Yes", "No", {"cancel", "ok"}}, Case{"Yes", {}, {"ok"}}, Case{}}) {
    PopupView::instance->Setup("Title", "Body", c.accept, c.decline);
    Drive("wait 1.2");
    EXPECT_EQ(ControlNames(), c.controls);
  }
}

TEST_F(PopupsTest, AnActionMayOpenTheNextDialog) {
  PopupView& popup = *PopupView::instance;
  std::string answers;
  // The 40 characters are too many for the usual small-string buffer, so mark owns heap memory.
  // Setup hands the popup new actions while this one is still running, and reading mark afterwards
  // works only if the running action is kept alive.
  const Action askAgain = [&, mark = std::string(40, 'y')] {
    popup.Setup(
        "Sure?", "", "Yes", "No", [&] { answers += "again"; }, "", [&] { answers += "no"; });
    answers += mark.front();
  };
  popup.Setup("First", "", "Yes", std::nullopt, askAgain, "NoSuchPicture", {}, false);
  EXPECT_FALSE(popup.illustrationImage->node().active());
  Drive("tap ok\nwait 0.7");
  EXPECT_THAT(Ui::Get().VisibleTexts(), Contains("Sure?"));
  // Closed while the overlay is still fading in.
  Drive("tap cancel\nwait 1");
  // The y comes from mark after the nested Setup, the no from the second dialog's decline action.
  EXPECT_EQ(answers, "yno");
  EXPECT_FALSE(popup.active);
  EXPECT_THAT(ControlNames(), Contains("play"));
}

TEST_F(PopupsTest, TheSmallDialogEndsInTheMiddleEvenIfItsLastGrowthWasCutShort) {
  SmallPopupView& popup = *SmallPopupView::instance;
  Node& button = StartView::instance->playButtonAnim->node();
  const Vec3 middle = popup.scaleObject->position();
  // The second Setup interrupts the first growth after 0.3 seconds, and 1.7 seconds let the second
  // one finish. The middle was read before either.
  for (const char* wait : {"wait 0.3", "wait 1.7"}) {
    popup.Setup("Title", "Body", "OK", "NO", {}, "WellDone", &button);
    Drive(wait);
  }
  EXPECT_LT(glm::distance(popup.scaleObject->position(), middle), 0.01f);
  EXPECT_THAT(ControlNames(), ElementsAre("ok", "close"));
}

TEST_F(PopupsTest, ADisabledButtonShowsOneToolTipAtATime) {
  ButtonScript& button = AddButton(*StartView::instance->container, "insane", at::Size(99, 50), {});
  auto& enabled = button.node().Add<EnabledButton>();
  button.OnClick(&enabled, &EnabledButton::Click);
  enabled.toolTipTemplate = BuildToolTip;
  enabled.toolTipKey = enabled.toolTipDefaultEnglish = "Solve more levels";
  enabled.toolTipOffset = {0, 70};
  int clicks = 0;
  enabled.clickEvent.Subscribe(&enabled, [&] { ++clicks; });

  // Two taps show one tip, still there after 3.5 seconds and gone by 4.1. In the last step a tap
  // on the tip itself removes the new one.
  const std::pair<const char*, int> steps[] = {{"tap insane\ntap insane\nwait 3.5", 1},
                                               {"wait 0.6", 0},
                                               {"tap insane", 1},
                                               {"tap ToolTip\nwait 2.1", 0}};
  for (const auto& [script, shown] : steps) {
    Drive(script);
    EXPECT_EQ(std::ranges::count(Ui::Get().VisibleTexts(), "Solve more levels"), shown) << script;
  }
  enabled.SetInteractable(true);
  Drive("tap insane");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace scoopwell
