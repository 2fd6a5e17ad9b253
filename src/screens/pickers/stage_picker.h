// The pager of a picker's stages, one page for each. A page is a placeholder until the player
// comes near it, so opening the picker costs the same however many stages there are.
#pragma once

#include <vector>

#include "data/db/rows.h"
#include "platform/scene/templates.h"
#include "screens/pickers/snap_pager.h"

namespace scoopwell {

class StageScript;

struct StageSection {
  rows::Stage stage;
  // Exactly one of the two is set.
  StageScript* stageScript = nullptr;
  Node* placeholder = nullptr;
};

class StagePicker2 : public SnapPager {
 public:
  explicit StagePicker2(bool insane)
      : insane(insane), picker_id(insane ? rows::Stage::kInsanePicker : rows::Stage::kMainPicker) {}

  // Makes the sections anew.
  void Init();
  // Whether stages have come or gone since then.
  bool IsOutdated() const;
  // Rests on that stage's page; with 0, on the current level's.
  void Setup(int stage_id);
  void ShowCurrent();
  void Hide();
  // Scrolls from the page before to that stage's, which opens with a burst of stars.
  void Unlock(int stageID);
  bool IsStageUnlocked(int stageIndex) const;

  void ScrollToIndex(int toIndex) override;
  void UpdateButtons() override;
  // To the latest stage with an open level; each further tap goes to the one before.
  void FFButtonTapped();

  const bool insane;
  const int picker_id;
  std::vector<StageSection> stageSections;

  // The first gives its node a `StageScript`.
  Builder pageTemplate;
  Builder placeHolder;
  Node* ffButton = nullptr;
  // Shown when there are no stages.
  Node* emptyNote = nullptr;

 private:
  void ChoosePage(int position) override;
  void PageChanged(int from, int to) override;
  float Overshoot(float speedX) const override;

  std::vector<rows::Stage> ListStages() const;
  // Goes to a stage that was unlocked elsewhere, once.
  int FindCurrentStageID();
  // -1 for a stage that has no section.
  int PositionOf(int stage_id) const;
  int FindOpenStage() const;
  // Builds it if need be.
  StageScript& PageAt(int position);
  void SetupStageSectionContent(const StageSection& section, int position);
  void ShowPageNow(int position);
  Routine PreloadStage(int firstIndex, int lastIndex, int extra);
  Routine Unlock_CR(int stageIndex);

  RoutineHandle preloadCoroutine_;
  RoutineHandle unlocking_;
  // Fast-forward taps in a row.
  int ffCounter_ = 0;
};

}  // namespace scoopwell
