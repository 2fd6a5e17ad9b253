#include "screens/world/stage_manager.h"

#include <algorithm>
#include <cmath>

#include "core/camera/level_camera_script.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "screens/world/new_stage_script.h"

namespace scoopwell {
namespace {

// The least that the camera shows at the point it looks at: a phone is this wide, and a tablet this
// high.
constexpr Vec2 kSmallestView{17.5f, 33};
// No screen shows a section whose middle is further than this from that point.
constexpr float kNearView = 52;

}  // namespace

NewStageScript& StageManager::AddSection() {
  return *stageScripts.emplace_back(
      node().AddChild("Stage", sectionTemplate).Get<NewStageScript>());
}

void StageManager::SetupStages() {
  float y = 0;
  for (NewStageScript* section : stageScripts) {
    section->node().SetLocalPosition({0, y, 0});
    y += NewStageScript::kStageHeight;
  }
}

void StageManager::LookAt(float posY, int keptIndex) {
  cameraScript->width = std::max(kSmallestView.x, kSmallestView.y * aspect());
  cameraScript->UpdateCameraAspect(false);
  cameraTRN->SetLocalPosition({0, posY, 0});
  for (int i = 0; i < std::ssize(stageScripts); ++i) {
    const float distance = std::abs(i * NewStageScript::kStageHeight - posY);
    stageScripts[i]->SetNearView(distance < kNearView || std::abs(i - keptIndex) <= 1);
  }
}

Vec3 StageManager::GetWorldPositionOnPlane(Vec2 screenPosition) const {
  return cameraScript->GetWorldPositionOnPlane(screenPosition, {0, 0, 1}, 0);
}

float StageManager::aspect() const { return cameraScript->cam->aspect(); }

}  // namespace scoopwell
