#include "core/camera/optimize_fps.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "core/model/theme.h"
#include "data/local_db.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/level_editor.h"
#include "editor/menu/level_editor_menu.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "screens/game/tutorial_hand_script.h"
#include "screens/ui_manager.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

class AdminSettingsTest : public GameFixture {
 protected:
  static AdminSettingsView& admin() { return *AdminSettingsView::instance; }
  static GameManager& game() { return *GameManager::instance; }
};

TEST_F(AdminSettingsTest, EachOverrideChangesWhatItShould) {
  Drive("wait 2");
  game().localDB->isAdmin = true;
  Drive("tap settings\nawait admin 3\ntap admin\nawait \"theme >\" 3");
  // Typing the colour that shows leaves the override off; another turns it on, and text that is
  // no colour gives black. The colour shown is the chosen theme's, whether a level is on the board
  // or not.
  const auto typeSand = [&](const std::string& text) {
    Drive("await Sand 2\ntap Sand\ntype " + text + "\nkey Return\nwait 0.1");
  };
  const std::vector<Theme>& themes = game().themePack->themeList;
  typeSand(themes.at(0).sandColor.ToHex());
  EXPECT_FALSE(admin().sandColorButton->changed());
  Drive("tap \"theme >\"");
  EXPECT_TRUE(admin().themeButton->changed());
  EXPECT_EQ(admin().themeButton->index(), 1);
  typeSand(themes.at(1).sandColor.ToHex());
  EXPECT_FALSE(admin().sandColorButton->changed());
  typeSand("123456");
  EXPECT_TRUE(admin().sandColorButton->changed());
  EXPECT_EQ(Preferences::Get().GetString("adminSandColor"), "123456");
  typeSand("zz");
  EXPECT_EQ(admin().sandColorButton->color().ToHex(), "000000");
  admin().sandColorButton->SetChanged(false);
  Drive("tap Close\nwait 0.5\nlevel 1000\nwait 0.5");
  EXPECT_EQ(game().theme->path, game().themePack->themeList.at(1).path);

  const Color red = Color::FromBytes(200, 30, 30);
  admin().sandColorButton->SetChanged(true);
  admin().sandColorButton->SetColor(red);
  admin().frameColorButton->SetChanged(true);
  admin().frameColorButton->SetColor(red);
  game().RestartLevel();
  EXPECT_EQ(game().sandColor.ToHex(), red.ToHex());
  EXPECT_EQ(game().frameColor.ToHex(), red.ToHex());
  // A new theme brings its own colours back.
  admin().StepTheme(1);
  EXPECT_FALSE(admin().sandColorButton->changed());
  admin().ResetAllButtonTapped();
  game().RestartLevel();
  // Off again, the level has its stage's theme back.
  EXPECT_NE(game().theme->path, game().themePack->themeList.at(2).path);
  EXPECT_NE(game().sandColor.ToHex(), red.ToHex());

  // From High the next quality is Low, the previous Medium; either is applied at once.
  admin().StepQuality(1);
  EXPECT_EQ(admin().qualityButton->index(), static_cast<int>(Quality::Low));
  EXPECT_EQ(OptimizeFPS::instance->quality, Quality::Low);
  // Off, the override starts from the quality in use.
  admin().ResetAllButtonTapped();
  OptimizeFPS::instance->UpdateForQuality(Quality::High);
  admin().StepQuality(-1);
  EXPECT_EQ(admin().qualityButton->index(), static_cast<int>(Quality::Medium));
  admin().ResetAllButtonTapped();
  admin().StepQuality(1);
  EXPECT_EQ(admin().qualityButton->index(), static_cast<int>(Quality::High));

  // The bevel's ">" goes from the default depth to the deepest, "<" back to the next shallower.
  admin().StepBevel(1);
  EXPECT_EQ(admin().bevelDepth[admin().bevelDepthButton->index()], 10);
  admin().StepBevel(-1);
  admin().StepBevel(-1);
  EXPECT_EQ(admin().bevelDepth[admin().bevelDepthButton->index()], 5);
  admin().ResetAllButtonTapped();

  // With the interface hidden the editor's window stays away after a restart.
  admin().UIButton->SetChanged(true);
  LevelEditor::instance->HideGUIinPlaymode = true;
  LevelEditor::instance->RestartButtonTapped();
  EXPECT_TRUE(LevelEditor::instance->HideGUIinPlaymode);
  admin().UIButton->SetChanged(false);
  LevelEditor::instance->RestartButtonTapped();
  EXPECT_FALSE(LevelEditor::instance->HideGUIinPlaymode);
}

TEST_F(AdminSettingsTest, AStoredEntryOutsideItsListCountsAsTheFirst) {
  Preferences::Get().SetInt("adminSkinChanged", 1);
  Preferences::Get().SetInt("adminSkinIndex", 99);
  Preferences::Get().SetInt("adminGravelChanged", 1);
  Preferences::Get().SetInt("adminGravelIndex", -3);
  admin().skinButton->Init();
  admin().gravelButton->Init();
  EXPECT_EQ(admin().skinIndex(), 0);
  EXPECT_EQ(admin().gravelButton->ChosenOf(CountOf<GravelType>()).value_or(0), 0);
  admin().StepSkin(1);
  EXPECT_EQ(admin().skinIndex(), 1);

  // A cut throws up the gravel of an override that is off.
  GameGlobals::splitterNum = 77;
  Drive("level 1000\nwait 1\ndig 20,40 20,30\nwait 0.2");
  EXPECT_EQ(GameGlobals::splitterNum, 1);

  // The quality is read when the game starts.
  Preferences::Get().SetInt("adminQualityChanged", 1);
  Preferences::Get().SetInt("adminQualityIndex", 7);
  Drive("relaunch\nwait 1");
  EXPECT_EQ(OptimizeFPS::instance->quality, Quality::High);
}

TEST_F(AdminSettingsTest, ThePanelPutsTheTutorialHandAwayUnlessItsOverrideKeepsIt) {
  Drive("wait 2");
  game().localDB->isAdmin = true;
  Node& hand = TutorialHandScript::instance->handTRN->node();
  TutorialHandScript::instance->Show();
  Drive("tap settings\nawait admin 3\ntap admin\nawait \"hand >\" 3");
  EXPECT_FALSE(hand.active()) << "shown with the override off";
  Drive("tap \"hand >\"\ntap \"hand >\"\nwait 0.1");
  EXPECT_EQ(admin().tutHand, TutHand::Always);
  TutorialHandScript::instance->Show();
  admin().Show();
  EXPECT_TRUE(hand.active()) << "shown while the hand follows the pointer";
  Drive("tap \"hand reset\"\nwait 0.1");
  EXPECT_EQ(admin().tutHand, TutHand::Off) << "the hand no longer follows the pointer";
  EXPECT_FALSE(hand.active());
  // Its sand is shown as the theme and the cold override have it.
  const auto shown = [&] {
    return std::ranges::find(admin().drawnPictures(), game().themePack->themeList.at(0).path +
                                                          "_cold") != admin().drawnPictures().end();
  };
  EXPECT_EQ(shown(), game().themePack->themeList.at(0).isCold);
  admin().coldButton->SetChanged(!admin().coldButton->changed());
  Drive("wait 0.1");
  EXPECT_EQ(shown(), !game().themePack->themeList.at(0).isCold);
}

// The window is drawn as large as the screen's width allows, but never taller than the screen: on
// a tablet its last rows and its Close button were once out of reach.
TEST_F(AdminSettingsTest, TheWholeWindowIsInReachOnEachScreen) {
  for (const Vec2& size : {Vec2{390, 844}, Vec2{540, 1170}, Vec2{768, 1024}}) {
    Quit();
    options.size = size;
    Launch();
    Drive("wait 2");
    game().localDB->isAdmin = true;
    Drive("tap settings\nawait admin 3\ntap admin\nwait 0.5");
    const std::vector<ControlInfo> controls = Ui::Get().Controls();
    for (const char* row : {"quality >", "Close"}) {
      EXPECT_TRUE(
          std::ranges::any_of(controls, [&](const ControlInfo& c) { return c.name == row; }))
          << row << " at " << size.x << "x" << size.y;
    }
    Drive("tap Close\nwait 0.5");
    EXPECT_FALSE(admin().shown) << size.x << "x" << size.y;
  }
}

// A new level's record is the game's as soon as it is asked for, and has no row until the server
// makes one; with no server it never does. Closing the window rebuilt it, and fell on the row.
TEST_F(AdminSettingsTest, ClosingWhileANewLevelHasNoRowStartsThePlayersLevel) {
  Drive("wait 2");
  game().localDB->isAdmin = true;
  LevelEditorMenu::instance->NewLevel();
  Drive("wait 0.5\ntap settings\nawait admin 3\ntap admin\nawait Close 3\ntap Close\nwait 1");
  EXPECT_FALSE(admin().shown);
  EXPECT_EQ(UIManager::state, GameState::gameView);
  ASSERT_TRUE(game().level);
  EXPECT_EQ(game().level->id, 1000);
  EXPECT_TRUE(game().builder().hasLevel());
}

}  // namespace
}  // namespace scoopwell
