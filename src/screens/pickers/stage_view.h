// The screen that holds the picker of the main path's stages.
#pragma once

#include "screens/view_script.h"

namespace scoopwell {

class StagePicker2;

class StageView : public ViewScript {
 public:
  static inline Ref<StageView> instance;

  void OnCreate() override;
  // The first time on the current level's page, later on the page where it was left.
  void Show() override;
  void Hide() override;
  // To the start screen: while the picker is open, the back state is the picker itself.
  void HomeButtonTapped() override;
  // Shows the picker and plays the opening of that stage.
  void Unlock(int stageID);

  StagePicker2* stagePicker = nullptr;

 private:
  bool didSetup_ = false;
};

}  // namespace scoopwell
