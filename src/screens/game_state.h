// Which screen the game is on.
#pragma once

#include "platform/base/named_enum.h"

namespace scoopwell {

SCOOPWELL_NAMED_ENUM(GameState, loading, mainView, stageView, shopView, settingsView, gameView,
                     levelCompletedView, nextLevel, levelEditorMenuView, levelEditor, insaneView,
                     gameOverView, rewardLadderView);

}  // namespace scoopwell
