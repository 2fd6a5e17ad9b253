// One stage's section of the world: ground, scenery, a gate, and a path with a button for each
// level. Its node stands in its middle, and the ground is the plane z = 0.
//
// A section knows the player's progress from the start, but makes its buttons only when it first
// comes near the view.
#pragma once

#include <vector>

#include "core/model/theme.h"
#include "data/db/rows.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class GateScript;
class LevelPickerButtonScript;
class QBCurvedLineRenderer;
class ScratchPickerButtonScript;
class SectionLook;
class StepTrail;

class NewStageScript : public Component {
 public:
  static constexpr float kStageHeight = 30;

  // `stageNumber` counts from 1. The section above must be in the manager's list by now.
  void Setup(const rows::Stage& stage, int stageNumber, const Theme& theme);
  // `isLast` marks a section that only promises more to come.
  void Init(bool stageLocked, bool requireUpdate, int secondsTilRelease, bool isLast);
  void SetupColors();
  void Show() { SetupColors(); }
  // A section far from the view is inactive.
  void SetNearView(bool near);

  // --- stage_progress.cpp

  // Brings the buttons, the gate and the player file into step: every level before a reached one
  // counts as reached. `hideOldRewards` also writes off the rewards that the player has passed.
  void RefreshLevels(bool hideOldRewards);
  // Without `refresh` only the gate opens, and the player file stays as it is.
  void Unlock(bool refresh);
  void Lock();

  // --- stage_path.cpp

  // Null when the section shows no such level.
  LevelPickerButtonScript* GetLevel(int levelID);
  // In the section's space. `progress` runs from 0 to 1, evenly along the path.
  Vec3 GetLinePoint(float progress) const;

  void OnStart() override;
  void OnFrame() override;

  rows::Stage stage;
  int stage_id = 0;
  int stageNumber = 0;
  Theme theme;
  bool isLocked = true;
  bool requireUpdate = false;
  int secondsTilRelease = 0;
  // The theme's, or black while the stage can't be played.
  Color lightColor;
  Color fogColor;
  // Percent of the path before the first level and after the last.
  float firstLevelPadding = 10;
  float lastLevelPadding = 15;
  // In order. Empty until the section has been near the view.
  std::vector<LevelPickerButtonScript*> levelButtons;
  Ref<GateScript> nextGate;

  // --- Set by the template

  SectionLook* look = nullptr;
  GateScript* gate = nullptr;
  // The whole path, and the part that the player has reached.
  QBCurvedLineRenderer* lockedCurve = nullptr;
  QBCurvedLineRenderer* unlockedCurve = nullptr;
  Builder levelTemplate;
  // Shown beside the path of an open section while the card is switched on.
  ScratchPickerButtonScript* scratchGameButton = nullptr;

 private:
  struct Level {
    int id = 0;
    // As in the player file.
    bool unlocked = false;
    bool solved = false;
    bool reached = false;
  };

  // Null at the top of the world.
  NewStageScript* nextSection() const;
  void ReadLevels();
  void ReadProgress();
  void WriteOffReward(int level_id);
  void UpdateButtons();
  void ShowScratchButton();

  void BuildPath();
  void SetupCurvePoints();
  // Adds hidden steps, each `stride` further along than `progress` has come.
  void AddSteps(StepTrail& steps, int count, float stride, float& progress);
  void AddButton(int index, StepTrail steps, float progress);
  void AddGateSteps(float progress);

  std::vector<Level> levels_;
  std::vector<Vec3> curvePoints_;
  bool showsLevels_ = false;
  bool pathIsBuilt_ = false;
  Vec2 builtPaddings_;
};

}  // namespace scoopwell
