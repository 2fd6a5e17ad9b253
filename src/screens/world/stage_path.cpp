// NewStageScript: the step points and level buttons along the path.
#include <fmt/format.h>

#include <algorithm>

#include "core/qb_tune.h"
#include "data/local_db.h"
#include "platform/scene/node.h"
#include "screens/world/gate_script.h"
#include "screens/world/level_picker_button_script.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/path_points.h"
#include "screens/world/qb_curved_line_renderer.h"
#include "screens/world/templates/section_look.h"

namespace scoopwell {
namespace {

constexpr float kCurvePointSpacing = 0.01f;
constexpr int kStepsToFirstLevel = 20;
constexpr int kStepsBetweenLevels = 4;
constexpr int kStepsTowardsGate = 20;
// The share of the path between two bends of a long last step.
constexpr float kBendStride = 0.0125f;

}  // namespace

LevelPickerButtonScript* NewStageScript::GetLevel(int levelID) {
  // The buttons exist only once the path is built, so a lookup has to build it first. The result
  // is null for a level of another section, and for any level while the section shows none.
  BuildPath();
  const auto found = std::ranges::find(levelButtons, levelID, &LevelPickerButtonScript::level_id);
  return found == levelButtons.end() ? nullptr : *found;
}

Vec3 NewStageScript::GetLinePoint(float progress) const { return PointAt(curvePoints_, progress); }

void NewStageScript::SetupCurvePoints() {
  lockedCurve->node().DestroyChildren();
  for (const Vec3& point : look->pathPoints()) lockedCurve->AddPoint(point);
  lockedCurve->Refresh();
  curvePoints_ = EvenlySpaced(lockedCurve->smoothedPoints(), kCurvePointSpacing);
}

void NewStageScript::BuildPath() {
  // The order of the two tests matters: a section that shows no levels returns before the flag is
  // set, so a later call can still build its path.
  if (!showsLevels_ || std::exchange(pathIsBuilt_, true)) return;
  SetupCurvePoints();
  unlockedCurve->AddPoint(GetLinePoint(0));
  if (levels_.empty()) return;

  const float first = firstLevelPadding / 100, last = lastLevelPadding / 100;
  // The paddings are percentages of the path. With 10 at both ends and 8 levels, perLevel is 0.8 /
  // 8 = 0.1: the first button stands at 0.1 and the last at 0.8.
  const float perLevel = (1 - first - last) / levels_.size();
  float progress = 0;
  for (int i = 0; i < std::ssize(levels_); ++i) {
    StepTrail steps;
    if (i == 0) {
      // A stride of 0 puts one step on the very start of the path.
      AddSteps(steps, 1, 0, progress);
      AddSteps(steps, kStepsToFirstLevel, first / kStepsToFirstLevel, progress);
    } else {
      AddSteps(steps, kStepsBetweenLevels, perLevel / kStepsBetweenLevels, progress);
    }
    // Buttons are added in the order of levels_, and UpdateButtons relies on both having the same
    // index.
    AddButton(i, std::move(steps), progress);
  }
  if (nextGate) AddGateSteps(progress);
}

void NewStageScript::AddSteps(StepTrail& steps, int count, float stride, float& progress) {
  for (int i = 0; i < count; ++i) {
    const float from = std::exchange(progress, progress + stride);
    CurvedLinePoint& step = unlockedCurve->AddPoint(GetLinePoint(progress));
    // A stage of few levels has long strides, which would cut the path's corners.
    const int pieces = static_cast<int>(stride / kBendStride);
    // A stride of 0.03 gives 0.03 / 0.0125 = 2.4, so 2 pieces and one bend, halfway. Below 0.025
    // there is none.
    for (int piece = 1; piece < pieces; ++piece) {
      step.bends.push_back(GetLinePoint(from + stride * piece / pieces));
    }
    // Steps start hidden, until their trail shows or reveals them.
    step.node().SetActive(false);
    steps.Add(step);
  }
}

void NewStageScript::AddButton(int index, StepTrail steps, float progress) {
  const Level& level = levels_[index];
  Node& object = unlockedCurve->node().AddChild(fmt::format("level {}", level.id), levelTemplate);
  object.SetLocalPosition(GetLinePoint(progress));
  LevelPickerButtonScript& button =
      *levelButtons.emplace_back(object.Get<LevelPickerButtonScript>());
  button.steps = std::move(steps);
  button.Setup(level.id, std::to_string(index + 1), level.reached, level.solved, *this);

  LocalDB& db = *LocalDB::instance;
  const std::optional<rows::Reward> reward = db.GetRewardForLevel(level.id);
  if (!reward) return;
  const bool miniGame = reward->reward_type == rows::RewardType::DailyMinigame;
  // With the daily challenge switched off, the button gets no chest and no user reward is created.
  if (miniGame && !QBTune::gameGlobalsRemoteTune.dailyChallenge) return;
  button.SetupReward(db.GetOrCreateUserReward(reward->id), miniGame);
}

void NewStageScript::AddGateSteps(float progress) {
  StepTrail& steps = nextGate->steps;
  AddSteps(steps, kStepsTowardsGate, lastLevelPadding / 100 / kStepsTowardsGate, progress);
  // One last step covers whatever is left, so the trail ends at 1, at the next gate.
  AddSteps(steps, 1, 1 - progress, progress);
  steps.SetShown(nextGate->opened);
}

}  // namespace scoopwell
