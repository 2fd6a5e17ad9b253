// The screen that holds the picker of the insane stages.
#pragma once

#include <string_view>

#include "screens/view_script.h"

namespace scoopwell {

class Animator;
class StagePicker2;

class InsaneView : public ViewScript {
 public:
  // The preference that says whether the player knows of these levels.
  static constexpr std::string_view kSeenKey = "has_seen_insane";

  static inline Ref<InsaneView> instance;

  void OnCreate() override;
  void Show() override;
  // Shows the picker and plays the opening of that stage.
  void Unlock(int stageID);
  void NextLevelTapped();
  void SkinsButtonTapped();
  void RewardLadderButtonTapped();

  StagePicker2* stagePicker = nullptr;
  Node* playButton = nullptr;
  Node* skinsbutton = nullptr;
  Node* xpLadderButton = nullptr;
  Animator* ladderBadge = nullptr;
};

}  // namespace scoopwell
