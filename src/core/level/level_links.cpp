/*
 * Opens a linked level in two halves that share no state. Links come in ready parsed or as a bare
 * address that GetParams takes apart, and both kinds end in HandleQueryString, which asks the
 * content sync for the level and its solution. DidGetSpecificLevel is the second half: it must run
 * once the level is in the local database, because it looks up the creator there before it
 * switches to the level.
 */
#include "core/level/level_links.h"

#include "core/game_manager.h"
#include "data/db/rows.h"
#include "data/local_db.h"
#include "data/sync/content_sync.h"
#include "editor/level_editor.h"
#include "editor/menu/level_editor_menu.h"
#include "platform/base/parse.h"
#include "platform/services/deep_links.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// The row knows its creator by user id; the level text only by a name that anyone may share.
bool IsOwnLevel(const GameManager& game, int level_id) {
  // A user id that is not a number, or is 0, owns nothing, so a row whose creator is 0 is never
  // taken for the player's own.
  const auto me = ParseInt(game.localDB->user_id);
  const auto row = game.localDB->GetLevelForID(level_id);
  return row && me && *me != 0 && row->creator == *me;
}

}  // namespace

// By hand, because a regular expression would recurse once for every letter of a long address.
LevelLinks::Parameters LevelLinks::GetParams(std::string_view uri) {
  Parameters parameters;
  for (auto at = uri.find_first_of("?&"); at != kNowhere; at = uri.find_first_of("?&", at)) {
    const auto name = at + 1;
    at = uri.find_first_of("&=", name);
    // A name without a value is skipped. The search goes on from the "&" that ended it, so in
    // "?a&level_id=42" that same "&" begins the next pair and level_id still gets "42".
    if (at == kNowhere || at == name || uri[at] != '=') continue;
    const std::string key = UnescapeUrl(uri.substr(name, at - name));
    const auto value = at + 1;
    at = uri.find_first_of("&=#", value);
    // For the last value the end is npos, and substr then takes all that is left. The next search,
    // from npos, finds nothing and ends the loop.
    if (!parameters.emplace(key, UnescapeUrl(uri.substr(value, at - value))).second) return {};
  }
  return parameters;
}

void LevelLinks::Listen() {
  DeepLinks::Get().linkActivated.Subscribe(this, &LevelLinks::Instance_LinkActivated);
}

void LevelLinks::Instance_LinkActivated(const DeepLink& link) {
  Log("Deep link:{}", link.url);
  HandleQueryString(link.query);
}

void LevelLinks::GotDeepLinkFromAdjust(std::string_view url) {
  Log("GotDeepLinkFromAdjust:{}", url);
  HandleQueryString(GetParams(url));
}

void LevelLinks::DeepURLOpened(std::string_view url) { Log("GameManager.DeepURLOpenened:{}", url); }

void LevelLinks::HandleQueryString(const Parameters& parameters) {
  const auto given = parameters.find("level_id");
  // A missing level_id and one that is no number both become 0, and the check below drops them
  // together with negative ids.
  const int level_id = given == parameters.end() ? 0 : ParseInt(given->second).value_or(0);
  if (level_id <= 0) return;
  ContentSync& sync = GameManager::instance->localDB->sync();
  sync.GetSpecificLevel(level_id);
  sync.SyncSolution(level_id);
}

void LevelLinks::DidGetSpecificLevel(int level_id) {
  GameManager& game = *GameManager::instance;
  deepLinkLevelID = level_id;
  const bool own = IsOwnLevel(game, level_id);
  if (LevelEditorMenu::instance) LevelEditorMenu::instance->Hide();
  const bool designer = game.localDB->isWizard || game.localDB->isAdmin;
  // Only the player's own level goes to the editor state, and it does so before the switch. A
  // wizard or admin gets the same second argument to SwitchToLevel but keeps the current state.
  if (own) UIManager::StateDidChange(GameState::levelEditor);
  game.SwitchToLevel(level_id, designer || own);
  if (!LevelEditor::IsOn()) return;
  LevelEditor::instance->Show();
  if (own) LevelEditor::instance->PrepareForEditModeAndCheckRestrictions(true, false);
}

}  // namespace scoopwell
