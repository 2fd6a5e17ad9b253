/*
 * Sets up one section and decides whether it shows its levels or only a promise of more. `Setup`
 * stores the stage and empties the old path, `Init` then applies the lock and reads the levels,
 * and `SetNearView` has the path built when the section comes near.
 */
#include "screens/world/new_stage_script.h"

#include "platform/scene/node.h"
#include "screens/world/gate_script.h"
#include "screens/world/level_picker_button_script.h"
#include "screens/world/qb_curved_line_renderer.h"
#include "screens/world/stage_manager.h"
#include "screens/world/templates/section_look.h"

namespace scoopwell {

// Numbers count from 1 and the list from 0, so a section's own number is the index of the one
// above: section 3 finds the fourth entry. With five sections, number 5 gives null.
NewStageScript* NewStageScript::nextSection() const {
  const std::vector<NewStageScript*>& sections = StageManager::instance->stageScripts;
  return stageNumber < std::ssize(sections) ? sections[stageNumber] : nullptr;
}

void NewStageScript::Setup(const rows::Stage& newStage, int number, const Theme& newTheme) {
  stage = newStage;
  stage_id = stage.id;
  stageNumber = number;
  theme = newTheme;
  if (const NewStageScript* next = nextSection()) {
    nextGate = next->gate;
    // The gate above holds steps that belong to this section, so they are dropped before the old
    // path is taken down.
    nextGate->steps.Clear();
  }
  unlockedCurve->node().DestroyChildren();
  levelButtons.clear();
  pathIsBuilt_ = false;
  SetupColors();
}

void NewStageScript::SetupColors() {
  look->SetTheme(theme);
  const bool outOfReach = secondsTilRelease > 0 || requireUpdate;
  lightColor = outOfReach ? kBlack : theme.lightColor;
  fogColor = outOfReach ? kBlack : theme.fogColor;
  for (LevelPickerButtonScript* button : levelButtons) button->SetupColors();
}

void NewStageScript::Init(bool stageLocked, bool needsUpdate, int seconds, bool isLast) {
  // These two go in before `SetupColors`, which turns the section black when either puts it out of
  // reach.
  requireUpdate = needsUpdate;
  secondsTilRelease = seconds;
  SetupColors();
  isLocked = stageLocked;
  isLocked ? gate->Lock() : gate->UnlockNow();

  // An open section shows its levels whatever the other values are. A locked one does so only with
  // no countdown, no update needed and `isLast` false.
  showsLevels_ = !isLocked || !(secondsTilRelease > 0 || requireUpdate || isLast);
  look->Arrange(
      {.isFirst = stageNumber == 1, .isTop = !nextSection(), .comingSoon = !showsLevels_});
  lockedCurve->node().SetActive(showsLevels_);
  ShowScratchButton();
  if (!showsLevels_) return;
  ReadLevels();
  RefreshLevels(true);
}

void NewStageScript::SetNearView(bool near) {
  // The path is built before the node is switched on.
  if (near) BuildPath();
  if (near != node().active()) node().SetActive(near);
}

void NewStageScript::OnStart() { builtPaddings_ = {firstLevelPadding, lastLevelPadding}; }

void NewStageScript::OnFrame() {
  const Vec2 paddings(firstLevelPadding, lastLevelPadding);
  // The exchange stores the new paddings as it compares, so one change leads to one rebuild.
  // `OnStart` records the first values, which keeps the first frame from rebuilding.
  if (std::exchange(builtPaddings_, paddings) == paddings) return;
  Setup(stage, stageNumber, theme);
  Init(false, false, 0, false);
}

}  // namespace scoopwell
