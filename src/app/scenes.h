// The game's two scenes and its templates, put together.
#pragma once

namespace scoopwell {

inline constexpr int kLoadingScene = 0;
inline constexpr int kGameScene = 1;

void RegisterScenesAndTemplates();

}  // namespace scoopwell
