// The game's scenes and its templates, put together.
#pragma once

namespace scoopwell {

inline constexpr int kLoadingScene = 0;
inline constexpr int kGameScene = 1;
// For developers.
inline constexpr int kLevelPickerScene = 2;

void RegisterScenesAndTemplates();

}  // namespace scoopwell
