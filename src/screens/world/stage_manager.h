// The stage world: a column of sections, and the camera, light and ball that they share. The start
// screen fills it, and switches its node on and off.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class LevelCameraScript;
class Light;
class NewStageScript;
class ProgressBallScript;

class StageManager : public Component {
 public:
  static inline Ref<StageManager> instance;

  void OnCreate() override { instance = this; }

  NewStageScript& AddSection();
  // Stacks the sections.
  void SetupStages();
  // Moves the camera to that height, and keeps only the sections near it active, and those next to
  // section `keptIndex`, where the ball may be hopping.
  void LookAt(float posY, int keptIndex);
  // The point of the ground under a screen position.
  Vec3 GetWorldPositionOnPlane(Vec2 screenPosition) const;
  // The screen's width over its height.
  float aspect() const;

  // From bottom to top.
  std::vector<NewStageScript*> stageScripts;

  // --- Set by the scene

  Light* sagaLight = nullptr;
  ProgressBallScript* progressBall = nullptr;
  LevelCameraScript* cameraScript = nullptr;
  Node* cameraTRN = nullptr;
  Builder sectionTemplate;
};

}  // namespace scoopwell
