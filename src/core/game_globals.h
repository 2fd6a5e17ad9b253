// The game's constants and compiled-in switches. Lengths are board units and times are seconds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scoopwell {
struct Settings;
}

namespace scoopwell::GameGlobals {

// --- Special levels and stages
inline constexpr int first_insane_level_id = 10486;
inline constexpr int mainMenuLevelID = 1177;
inline constexpr int scratchLevelID = 10348;
inline constexpr int dailyMinigameStageID = 16;
inline constexpr int dailyChallengeStageID = 24;

// --- Sand
inline constexpr int soilColumns = 5;
inline constexpr int soilRows = 10;
// Pieces to a cell, along each axis.
inline constexpr int soilMultiple = 2;
// Path units to a board unit.
inline constexpr float scale = 1000;
inline constexpr float cutRadius = 2.6f;
inline constexpr float scratchRadius = 2.6f;
inline constexpr float cupHoleRadius = 3.4f;
inline constexpr float ballHoleRadiusPadding = 0.6f;

// --- Play
inline constexpr float bombForce = 300;
inline constexpr float tiltForce = 200;
inline constexpr float bombBlastWaveSpeed = 50;
inline constexpr float powerUpBouncePower = 14;
inline constexpr float faceTurnSpeed = 0;
inline constexpr float faceMin = 0;
inline constexpr float faceMax = 10;
inline constexpr int miniGameDuration = 30;
// The smallest radius the editor allows.
inline constexpr float minRadius = 0.5f;

// --- Screens and rewards. The limits count solved levels.
inline constexpr float showSkipAfterTime = 30;
inline constexpr float popSkip = 15;
inline constexpr float handScale = 1;
inline constexpr int showInsaneLimit = 75;
inline constexpr int unlockInsaneLimit = 200;
inline constexpr int insaneBadgeLevelLimit = 8;
inline constexpr int rewardSolutions = 1;
inline constexpr int rewardUndos = 3;

// --- Switches. Their values stand in one table in game_globals.cpp.
extern bool freeSolutions;
extern bool checkIntersectInLevelEditor;
// The bomb power kills the ball that carries it.
extern bool bombPowerLethal;
extern bool colorBlindOn;
// Cut holes use their height.
extern bool cutHoleHeight;
extern bool editorHandles;
// Set at start-up on 30 and 31 October.
extern bool halloween;
extern bool levelEditorUI;
extern bool spikeDeath;
// Pink balls stay obstacles instead of becoming balls.
extern bool oldPinkBall;
// The start screen stands in for the old main menu.
extern bool startViewOn;
// Off, nothing is synced.
extern bool server_backend;

// --- Debris: rewritten by every animated cut.
extern float splitterMinSize;
extern float splitterMaxSize;
extern float splitterNum;

// --- Addresses, from the settings. Empty when there is no such place.
extern std::string server_url;
extern std::string feedback_url;
extern std::string playStoreUrl;
extern std::string offlineAdLink;
// The level editor's guide, on the designers' web server.
extern std::string levelEditorGuideUrl;

// Puts everything back to its compiled-in value, and then takes what the settings say.
void Reset(const Settings& settings);
// False when there is no switch of that name.
bool SetSwitch(std::string_view name, bool value);
// Every name that `SetSwitch` takes.
std::vector<std::string_view> SwitchNames();

}  // namespace scoopwell::GameGlobals
