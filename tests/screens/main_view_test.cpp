/*
 * Checks the start screen: when the insane button shows and opens, and how buttons and title
 * follow physical pieces on the board behind them. The score is set after a launch, and the screen
 * is then left and entered again so that it takes the score up. Positions are compared in screen
 * pixels, with a pixel of tolerance.
 */
#include "screens/menu/main_view.h"

#include "data/player_data.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "screens/buttons/button_script.h"
#include "screens/buttons/enabled_button.h"
#include "screens/ui_manager.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

class MainViewTest : public LevelFixture {
 protected:
  // Launches nothing, since the tests set a score or a screen size of their own around the launch.
  void SetUp() override {}
  static MainView& view() { return *MainView::instance; }
  void OpenMenu(int score) {
    Launch();
    PlayerData::SetScore(score);
    // Going through the settings and back enters the menu anew, now with the score just set.
    Drive("set startViewOn false\ntap settings\ntap close\nwait 0.5");
  }
};

TEST_F(MainViewTest, TheInsaneButtonShowsAtSeventyFiveAndOpensAtTwoHundred) {
  struct Case {
    int score;
    bool shown;
    bool interactable;
    bool popup;
  };
  // The cases stand right below and right on each limit, 74 and 75, then 199 and 200. The popup
  // comes with the opening at 200, not with the button's first appearance.
  for (auto [score, shown, interactable, popup] :
       {Case{74, false, false, false}, Case{75, true, false, false}, Case{199, true, false, false},
        Case{200, true, true, true}}) {
    Launch();
    PlayerData::SetScore(score);
    Drive("relaunch\nset startViewOn false");
    UIManager::StateDidChange(GameState::settingsView);
    UIManager::StateDidChange(GameState::mainView);
    EXPECT_EQ(view().insaneButton->node().active(), shown) << score;
    EXPECT_EQ(view().insaneButton->interactable(), interactable) << score;
    EXPECT_EQ(Preferences::Get().GetInt("showedInsanePopup"), popup) << score;
  }
}

TEST_F(MainViewTest, TheButtonsAndTitleFollowTheirPiecesOnTheBoard) {
  OpenMenu(0);
  // The piece that carries the word; the last comparison projects its place in the world onto the
  // screen and expects the word there.
  Node& sign = *game().obstaclesParent->children()[6];
  const Vec2 before = XY(view().logo_scoop->node().position());
  Drive("wait 2");
  const Vec2 after = XY(view().logo_scoop->node().position());
  EXPECT_LT(after.y, before.y) << "the word fell with its sign";
  const Camera& camera = *Camera::main();
  EXPECT_LT(glm::distance(after, XY(camera.WorldToScreen({XY(sign.position()), 0}))), 1);
  EXPECT_EQ(view().GetButtonColor(99), kWhite);
}

// The settings button starts in the top right corner: inside the board on a phone, beside it on a
// tablet, where its heavy button stays out of the level and the button stays in its corner.
TEST_F(MainViewTest, ARoundButtonStartsInItsCornerAndLeavesTheLevelOffTheBoard) {
  struct Case {
    Vec2 size;
    bool onBoard;
  };
  for (auto [size, onBoard] : {Case{{540, 1170}, true}, Case{{768, 1024}, false}}) {
    // Has to be set before OpenMenu, as the launch in there takes the size.
    options.size = size;
    OpenMenu(0);
    const Node& bar = *game().obstaclesParent->children()[MainView::kSettingsButton];
    EXPECT_EQ(bar.active(), onBoard) << size.x;
    // The button's centre lies 35 canvas units in from both edges, and scaleFactor turns these
    // into pixels of this screen.
    const Vec2 corner = size - Vec2(35 * Canvas::scaleFactor());
    const Vec2 button = XY(view().buttons[MainView::kSettingsButton]->node().position());
    if (onBoard) {
      EXPECT_LT(button.y, corner.y - 1) << "it fell with its heavy button";
    } else {
      EXPECT_LT(glm::distance(button, corner), 1) << "it stayed in its corner";
    }
  }
}

}  // namespace
}  // namespace scoopwell
