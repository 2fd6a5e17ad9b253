/*
 * Signs a designer in through the editor menu against a scripted server and checks how far back
 * the stored cursor of the designer's own levels is set. The game is launched anew for each pair
 * of settings and user id, the sign-in reply is scripted after the launch, and the preference is
 * read once everything has settled.
 */
#include "editor/menu/level_editor_menu.h"

#include <cmath>

#include "data/db/designer_cursors.h"
#include "platform/base/time.h"
#include "support/game_fixture.h"
#include "support/scripted_server.h"
#include "support/with_replies.h"

namespace scoopwell {
namespace {

class DesignerSignInTest : public WithReplies<GameFixture> {
 protected:
  void SetUp() override {}
  ScriptedServer server;
};

TEST_F(DesignerSignInTest, OnlyTheDevelopersAccountOfTheSettingsSyncsItsLevelsFromFarBack) {
  // Carries its own leading comma, so that it can be spliced in after server_url. The id 77 would
  // pass a comparison by prefix with 7, while 7 in quotes and bare must count as the same account.
  constexpr const char* kDeveloper = R"(, "developer_account_id": "7")";
  struct Case {
    const char* settings;
    const char* user_id;
    int days;
  };
  // The server answers nothing but the sign-in, so the syncs that follow it fail and leave the
  // cursor where the sign-in put it.
  for (const auto& [settings, user_id, days] :
       {Case{"", "1", 20}, Case{"", R"("")", 20}, Case{kDeveloper, R"("7")", 500},
        Case{kDeveloper, "7", 500}, Case{kDeveloper, "1", 20}, Case{kDeveloper, "77", 20}}) {
    Quit();
    UseSettings(fmt::format(R"({{"server_url": "{}"{}}})", server.url(), settings));
    Launch();
    server.Answer(
        "login_with_email.php",
        ScriptedServer::Ok(fmt::format(
            R"({{"error": 0, "userinfo": {{"user_id": {}, "admin_level": 4}}}})", user_id)));
    LevelEditorMenu::instance->SubmitLogin();
    Settle();
    const std::optional<DateTime> cursor =
        DateTime::Parse(Preferences::Get().GetString(kMyLevelsCursorKey));
    ASSERT_TRUE(cursor) << settings << " " << user_id;
    const double daysBack = WallClock::Get().Now().SecondsSince(*cursor) / DateTime::kSecondsPerDay;
    // Rounded to whole days, since the clock may have moved on a little after the sign-in.
    EXPECT_EQ(std::lround(daysBack), days) << settings << " " << user_id;
  }
}

}  // namespace
}  // namespace scoopwell
