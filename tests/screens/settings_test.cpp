/*
 * Checks the settings screen and what its switches change elsewhere, such as the music, the ball's
 * material and the buttons on offer, and also the credits roll and the offer to sign in. Options
 * are set first and the game is launched afterwards, through Open or Launch. Opening again
 * launches anew, which tells a stored value from one that only the view held.
 */
#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/audio/audio.h"
#include "platform/render/material.h"
#include "platform/services/game_services.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "play/ball/ball_script.h"
#include "screens/popups/popup_view.h"
#include "screens/settings/credits_view.h"
#include "screens/settings/settings_view.h"
#include "screens/ui_manager.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SettingsTest : public GameFixture {
 protected:
  void Open() {
    Launch();
    UIManager::StateDidChange(GameState::settingsView);
    Drive("wait 1");
  }
  // Replaces the base step so that options can still be changed before the game starts. A test
  // must therefore launch before it touches a static instance.
  void SetUp() override {}

  static float CreditsY() { return CreditsView::instance->scrollContent->anchoredPosition().y; }
  // Reads the position on both sides of the script, so a positive result means that the content's
  // y has grown.
  float CreditsTravel(const std::string& script) {
    const float before = CreditsY();
    Drive(script);
    return CreditsY() - before;
  }
};

TEST_F(SettingsTest, EachSwitchFlipsAloneAndIsRemembered) {
  const auto switches = [] {
    const SettingsView& view = *SettingsView::instance;
    return std::array{view.soundOn(), view.musicOn(), view.vibrateOn(), view.contrastOn()};
  };
  // The changes add up: after sound only the first entry has flipped, and after contrast the array
  // is false, false, false, true. A switch that also moved another one, or was forgotten by the
  // launch, breaks the comparison.
  std::array expected{true, true, true, false};
  int index = 0;
  Open();
  for (const std::string control : {"sound", "music", "vibrate", "contrast"}) {
    Drive("tap " + control);
    expected[index] = !expected[index];
    ++index;
    Open();
    EXPECT_EQ(switches(), expected) << control;
  }
}

TEST_F(SettingsTest, TheMusicAndTheBallsColourFollowTheirSwitches) {
  Open();
  Drive("tap music\ntap music");
  EXPECT_TRUE(Audio::Get().IsPlaying("Music"));
  Drive("tap music");
  EXPECT_FALSE(Audio::Get().IsPlaying("Music"));

  // The same level is loaded before and after the switch, so a different colour can only come from
  // the contrast setting.
  Drive("level 1002");
  const auto color = [] {
    return GameManager::instance->ballList.at(0)->GetBasketMaterial().color;
  };
  const Color usual = color();
  Open();
  Drive("tap contrast\nlevel 1002");
  EXPECT_NE(color(), usual);
  EXPECT_FALSE(Audio::Get().IsPlaying("Music"));
}

TEST_F(SettingsTest, TheUserIdAndTheCreditsSpeakThePlayersLanguage) {
  options.settings.language = "de";
  Open();
  Drive("expect texts has \"BENUTZER-ID: 0\"\ntap credits\nwait 1");
  const std::vector<std::string> texts = Ui::Get().VisibleTexts();
  EXPECT_THAT(texts, Contains(AllOf(HasSubstr("PRODUKTIONSTEAM"), HasSubstr("Danke fürs Spielen!"),
                                    HasSubstr("SQLite"), Not(HasSubstr("TESTERS")))));
}

TEST_F(SettingsTest, OptionalButtonsShowOnlyWhereTheyApply) {
  UseSettings(R"({"color_blind_on": false})");
  Open();
  for (const std::string control : {"contrast", "privacy", "level-picker"}) {
    Drive("expect controls/name lacks " + control);
  }
  UseSettings(R"({"privacy_consent_applies": true})");
  Open();
  Drive("tap privacy");
}

TEST_F(SettingsTest, TheCreditsRollFollowAFingerAndComeRoundAgain) {
  Open();
  Drive("tap credits\nwait 3.1");
  EXPECT_NEAR(CreditsTravel("wait 1"), 30, 1);
  // Untouched, the roll moves about 30 a second. A resting finger holds it at exactly 0, and the
  // release throws it more than 100 in half a second, where the plain roll would manage about 15.
  Drive("touch down 270 900\ntouch move 270 880\ntouch move 270 860");
  EXPECT_EQ(CreditsTravel("wait 0.5"), 0);
  EXPECT_GT(CreditsTravel("touch up 270 860\nwait 0.5"), 100);
  Drive("wait 3");
  // Goes on second by second until the position drops, which is the roll starting over. The
  // assertion ends the test if that takes more than about a minute.
  for (int second = 0; CreditsTravel("wait 1") > 0; ++second) ASSERT_LT(second, 60);
  EXPECT_LT(CreditsY(), -700);

  UIManager::StateDidChange(GameState::gameView);
  Drive("wait 1\ntap back");
}

TEST_F(SettingsTest, EveryFewFirstWinsOfferToSaveProgressUntilSignedIn) {
  UseSettings(R"({"game_services_id": "g1", "tuning": {"GPGSAuthenticateAtAppStart": true}})");
  Launch();
  LocalDB::instance->content().InsertOrReplace(rows::AppConfig{"gpgs_level", "2"});
  // With the value at 2, the second first win, 1001, brings the offer. Winning 1001 again is no
  // first win, and 1003 would be the fourth, but by then the tap on ok has signed the player in.
  for (auto [level, offered] :
       {std::pair{1000, false}, {1001, true}, {1001, false}, {1002, false}, {1003, false}}) {
    Drive("level " + std::to_string(level));
    GameManager::instance->LevelCompleted();
    ASSERT_EQ(PopupView::instance->active, offered) << level;
    if (offered) Drive("wait 1.5\ntap ok\nwait 0.2");
  }
  EXPECT_TRUE(GameServices::Get().authenticated());
}

TEST_F(SettingsTest, TheDevelopersLevelPickerKeepsItsLevelAndReturnsToTheGame) {
  options.settings.development = true;
  Open();
  Drive("tap level-picker\nwait 0.1\ntap level");
  // The number that the picker stored is read here, so that the same one can be looked for after a
  // game and a new launch.
  const int level = Preferences::Get().GetInt("level");
  EXPECT_GT(level, 1);
  Drive("tap play\nuntil screen mainView 1");
  Open();
  Drive("tap level-picker\nwait 0.1\nexpect texts has \"Level " + std::to_string(level) + '"');
}

}  // namespace
}  // namespace scoopwell
