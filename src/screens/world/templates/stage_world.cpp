/*
 * Puts together the nodes of the stage world and wires their scripts to each other.
 * BuildStageWorld makes the camera, sun and ball under a StageManager and gives it BuildSection as
 * a template, so no section exists when it returns. BuildSection in turn makes one section with
 * its look, gate, path bands and scratch button, and passes on BuildLevelButton as the template
 * for levels. The world and each section are left inactive once they are built.
 */
#include "screens/world/templates/stage_world.h"

#include "core/camera/level_camera_script.h"
#include "core/layer_number.h"
#include "data/localization_manager.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/ui/world_label.h"
#include "screens/layouts/palette.h"
#include "screens/world/gate_script.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/progress_ball_script.h"
#include "screens/world/qb_curved_line_renderer.h"
#include "screens/world/scratch_picker_button_script.h"
#include "screens/world/stage_manager.h"
#include "screens/world/templates/modeller.h"
#include "screens/world/templates/path_pieces.h"
#include "screens/world/templates/scenery.h"
#include "screens/world/templates/section_look.h"

namespace scoopwell {
namespace {

// From straight down.
constexpr float kCameraTilt = 38;
constexpr float kFieldOfView = 28;

// `lift` keeps the band clear of the ground and of the band below it.
QBCurvedLineRenderer& AddCurve(Node& section, const std::string& name, float width, float lift,
                               const std::vector<MaterialPtr>& materials) {
  auto& curve = section.AddChild(name).Add<QBCurvedLineRenderer>();
  curve.lineWidth = width;
  // The band is a sibling of the curve node, not its child, and the curve reaches it only through
  // this pointer.
  curve.lineRenderer = &AddModel(section, name + "Band", nullptr, nullptr, {0, 0, -lift});
  curve.lineRenderer->SetMaterials(materials);
  return curve;
}

void BuildComingSoonLabel(Node& node) {
  // The label is a child of the section's node, so kSignFace is in the same space as the board in
  // the scenery.
  node.SetLocalPosition(kSignFace.position);
  node.SetLocalRotation(FromEuler(kSignFace.euler));
  node.Add<WorldLabel>(kSignSize, TextStyle{.size = 1.1f}, palette::kBrown)
      .SetText(LocalizationManager::GetLocalizedValue("Coming Soon!", "Coming Soon!"));
}

void BuildSection(Node& node) {
  auto& section = node.Add<NewStageScript>();
  SectionLook& look = *(section.look = &node.Add<SectionLook>());
  // SectionLook::Arrange switches this label on or off without a null check, so it has to be set
  // here.
  look.comingSoonLabel = &node.AddChild("ComingSoon", BuildComingSoonLabel);

  Node& gate = node.AddChild("gate", BuildGate);
  // The gate stands on the lower edge of its section, as the origin is in the middle.
  gate.SetLocalPosition({0, -NewStageScript::kStageHeight / 2, 0});
  section.gate = gate.Get<GateScript>();
  // Gate and section point at each other, so both links have to be set.
  section.gate->stageScript = &section;

  // The locked band is wider, 1.9 against 1.45, and lies lower, 0.03 against 0.06. Where both run,
  // the unlocked one lies on top and the locked one shows as a rim of 0.225 on either side.
  section.lockedCurve = &AddCurve(node, "LockedCurve", 1.9f, 0.03f, {look.lockedPathMaterial});
  section.unlockedCurve =
      &AddCurve(node, "UnlockedCurve", 1.45f, 0.06f,
                {look.unlockedPathMaterial, Share(Material{.color = palette::kCream})});
  section.unlockedCurve->dotRadius = 0.17f;
  section.levelTemplate = BuildLevelButton;
  section.scratchGameButton =
      node.AddChild("scratch", BuildScratchButton).Get<ScratchPickerButtonScript>();
  node.SetActive(false);
}

LevelCameraScript& AddCamera(Node& rig) {
  // The tilt has a node of its own between rig and eye, so the rig can be moved without its axes
  // being turned.
  Node& tilt = rig.AddChild("Tilt");
  tilt.SetLocalRotation(FromEuler({-kCameraTilt, 0, 0}));
  Node& eye = tilt.AddChild("Camera");
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  // Depth precision depends mostly on how far out the near plane is, and the path bands lie only
  // 0.03 apart.
  camera.nearClip = 20;
  camera.farClip = 300;
  // A mask of one bit: the camera shows this layer alone, the one BuildStageWorld sets on the
  // root.
  camera.layerMask = 1u << LayerNumber::LevelPicker;
  camera.background = palette::kSky;
  auto& script = eye.Add<LevelCameraScript>();
  script.cam = camera;
  return script;
}

Light& AddSun(Node& world) {
  Node& node = world.AddChild("SagaLight");
  node.SetLocalRotation(FromEuler(kWorldSun));
  Light& sun = node.Add<Light>();
  sun.intensity = 0.76f;
  sun.ambient = Color::Hex(0xA8A6B4);
  return sun;
}

}  // namespace

void BuildStageWorld(Node& node) {
  node.SetLayer(LayerNumber::LevelPicker);
  auto& world = node.Add<StageManager>();
  world.cameraTRN = &node.AddChild("CameraRig");
  world.cameraScript = &AddCamera(*world.cameraTRN);
  world.sagaLight = &AddSun(node);
  world.progressBall = node.AddChild("ball", BuildProgressBall).Get<ProgressBallScript>();
  world.sectionTemplate = BuildSection;
  node.SetActive(false);
}

}  // namespace scoopwell
