// Which screen the game is on.
#pragma once

#include <cstdint>
#include <string_view>

namespace scoopwell {

enum class GameState : std::int32_t {
  loading,
  mainView,
  stageView,
  shopView,
  settingsView,
  gameView,
  levelCompletedView,
  nextLevel,
  levelEditorMenuView,
  levelEditor,
  insaneView,
  gameOverView,
  rewardLadderView,
};

std::string_view NameOf(GameState state);

}  // namespace scoopwell
