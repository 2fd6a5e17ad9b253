/*
 * Holds the game's changeable values and a table that ties each switch's name to its variable and
 * compiled-in value. Reset, SetSwitch and SwitchNames all walk that table, so a switch left out of
 * it can neither be reset nor set by name. Reset first runs while the program's statics are
 * initialised; the strings it fills are defined above that call, so they are constructed by then.
 */
#include "core/game_globals.h"

#include "platform/base/settings.h"

namespace scoopwell::GameGlobals {

bool freeSolutions;
bool checkIntersectInLevelEditor;
bool bombPowerLethal;
bool colorBlindOn;
bool cutHoleHeight;
bool editorHandles;
bool halloween;
bool levelEditorUI;
bool spikeDeath;
bool oldPinkBall;
bool startViewOn;
bool server_backend;

float splitterMinSize;
float splitterMaxSize;
float splitterNum;

std::string server_url;
std::string feedback_url;
std::string playStoreUrl;
std::string levelEditorGuideUrl;
std::string offlineAdLink;

namespace {

struct Switch {
  std::string_view name;
  // A reference, so writing through a const entry still changes the global.
  bool& value;
  bool compiledIn;
};

constexpr Switch kSwitches[] = {
    {"freeSolutions", freeSolutions, false},
    {"checkIntersectInLevelEditor", checkIntersectInLevelEditor, false},
    {"bombPowerLethal", bombPowerLethal, false},
    {"colorBlindOn", colorBlindOn, false},
    {"cutHoleHeight", cutHoleHeight, true},
    {"editorHandles", editorHandles, true},
    {"halloween", halloween, false},
    {"levelEditorUI", levelEditorUI, false},
    {"spikeDeath", spikeDeath, true},
    {"oldPinkBall", oldPinkBall, true},
    {"startViewOn", startViewOn, true},
    {"server_backend", server_backend, true},
};

// Where the web server keeps the guide. An address that ends in "/" gives no empty step.
constexpr std::string_view kGuidePath = "/scoopwell/web/LevelEditorGuide/";

std::string GuideUrl(std::string address) {
  if (address.empty()) return {};
  while (address.ends_with('/')) address.pop_back();
  return address + std::string(kGuidePath);
}

// The values hold from the start of the process, also in a tool that reads no settings.
[[maybe_unused]] const bool kInitialized = (Reset(Settings{}), true);

}  // namespace

void Reset(const Settings& settings) {
  // This also undoes what SetSwitch changed and turns halloween off, so the season check has to
  // come after it.
  for (const Switch& entry : kSwitches) entry.value = entry.compiledIn;
  colorBlindOn = settings.color_blind_on.value_or(colorBlindOn);

  splitterMinSize = 0.8f;
  splitterMaxSize = 0.8f;
  splitterNum = 1;

  server_url = settings.server_url;
  // The path is appended with no separator, so server_url has to bring its own closing slash.
  feedback_url = server_url.empty() ? "" : server_url + "feedback/";
  playStoreUrl = settings.store_url;
  offlineAdLink = settings.store_url;
  levelEditorGuideUrl = GuideUrl(settings.web_url);
}

bool SetSwitch(std::string_view name, bool value) {
  for (const Switch& entry : kSwitches) {
    if (entry.name != name) continue;
    entry.value = value;
    return true;
  }
  return false;
}

// The views point at string literals and stay valid for the whole run.
std::vector<std::string_view> SwitchNames() {
  std::vector<std::string_view> names;
  for (const Switch& entry : kSwitches) names.push_back(entry.name);
  return names;
}

}  // namespace scoopwell::GameGlobals
