// Holds the loading scene while the advertising kit starts, then opens the game scene.
#pragma once

#include "platform/scene/component.h"
#include "platform/services/hexfold_kit.h"

namespace scoopwell {

class LoadingController : public Component {
 public:
  static constexpr float MINIMUM_WAIT = 1;
  static constexpr float PERCENT_PER_STEP = 0.05f;

  void OnCreate() override;
  void OnStart() override;

  // From 0 to 1, or a step beyond it while the kit keeps the game waiting.
  float LoadingProgress() const { return _HKProgress; }
  void OnHexfoldKitInitFinished(HexfoldKit::InitResult) { _hexfoldKitLoaded = true; }

 private:
  Routine InitialLoad();
  void LoadGameScene();

  float _HKProgress = 0;
  bool _hexfoldKitLoaded = false;
  float _startTime = 0;
};

}  // namespace scoopwell
