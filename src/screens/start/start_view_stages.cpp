// StartView: which stages the world shows, and which of them are open.
#include <algorithm>
#include <chrono>

#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "screens/start/start_view.h"
#include "screens/start/world_scroll.h"
#include "screens/world/gate_script.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/stage_manager.h"

namespace scoopwell {
namespace {

// Anything shorter is "{}" at best.
constexpr std::size_t kShortestStageData = 3;
constexpr float kUnlockPause = 0.5f;

const std::vector<NewStageScript*>& Sections() { return StageManager::instance->stageScripts; }

bool HasData(const rows::Stage& stage) { return stage.stagedata.size() >= kShortestStageData; }

Theme ThemeOf(const rows::Stage& stage) {
  const ThemePack* pack = GameManager::instance->themePack.get();
  return pack ? pack->themeList[std::abs(stage.id) % pack->themeList.size()] : Theme();
}

// With a section that promises more on top, unless the last stage already does.
std::vector<rows::Stage> StagesToShow() {
  std::vector<rows::Stage> stages = LocalDB::instance->GetStages(rows::Stage::kMainPicker);
  if (stages.empty() || stages.back().IsReleased(true)) {
    stages.push_back(
        {.title = LocalizationManager::GetLocalizedValue("Coming Soon!", "Coming Soon!")});
  }
  return stages;
}

}  // namespace

void StartView::Init() {
  const auto began = std::chrono::steady_clock::now();
  StageManager& world = *StageManager::instance;
  const std::vector<rows::Stage> stages = StagesToShow();
  while (Sections().size() < stages.size()) world.AddSection();
  const int count = static_cast<int>(stages.size());
  for (int i = 0; i < count; ++i) Sections()[i]->Setup(stages[i], i + 1, ThemeOf(stages[i]));
  world.SetupStages();
  for (int i = 0; i < count; ++i) SetupStageSectionContent(*Sections()[i], i);
  Log("time to setup stage picker:{}",
      std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count());
}

void StartView::SetupStageSectionContent(NewStageScript& section, int stageIndex) {
  const rows::Stage& stage = section.stage;
  if (!HasData(stage)) return section.Init(true, false, 0, true);

  const bool released = stage.IsReleased(true);
  const bool locked = !released || LocalDB::instance->IsStageLocked(stage.id);
  // A live stage that is held back for no stated reason has data that can't be read.
  const bool heldBack = !released && stage.state == rows::LevelState::Live;
  section.Init(locked && stageIndex != 0, stage.NeedToUpdateAppVersion(),
               released ? 0 : stage.SecondsTilRelease(true), heldBack);
}

void StartView::RefreshSections() {
  const std::optional<NextLevelInfo>& next = PlayerData::nextLevelInfo;
  const bool hopDue = next && next->level_id != PlayerData::level_id();
  // From the top, because an open section makes all of the one below it reached.
  for (int i = static_cast<int>(Sections().size()) - 1; i >= 0; --i) {
    NewStageScript& section = *Sections()[i];
    // A stage may have been opened from the stage picker or by a sync. One that the ball is about
    // to enter is left for the hop to open.
    const bool openedByHop =
        hopDue && next->stageWillBeUnlocked && next->stage_id == section.stage_id;
    if (section.isLocked && !openedByHop && IsStageUnlocked(i)) section.isLocked = false;
    section.RefreshLevels(false);
  }
}

bool StartView::IsStageUnlocked(int stageIndex) const {
  if (stageIndex < 0 || stageIndex >= std::ssize(Sections())) return false;
  const rows::Stage& stage = Sections()[stageIndex]->stage;
  return HasData(stage) && !LocalDB::instance->IsStageLocked(stage.id) && stage.IsReleased(true);
}

int StartView::IndexOfStage(int stage_id) const {
  const auto found = std::ranges::find(Sections(), stage_id, &NewStageScript::stage_id);
  // The section that promises more has no stage, and neither has a level that is gone.
  return stage_id <= 0 || found == Sections().end() ? -1 : found - Sections().begin();
}

int StartView::FindCurrentDefaultStageID() {
  LocalDB& db = *LocalDB::instance;
  if (db.stageWasUnlocked > 0) PlayerData::SetLevelID(std::exchange(db.stageWasUnlocked, 0));
  const auto isOnMainPath = [&] {
    const int stage_id = db.GetStageIDforLevel(PlayerData::level_id());
    return db.GetPickerIDforStageID(stage_id) == rows::Stage::kMainPicker;
  };
  if (!isOnMainPath()) PlayerData::SetLevelID(PlayerData::next_default_level_id());
  if (!isOnMainPath()) PlayerData::SetLevelID(GameManager::firstLevelID);
  return db.GetStageIDforLevel(PlayerData::level_id());
}

Routine StartView::Unlock_CR(int stageIndex) {
  unlocking = true;
  co_await Seconds(kUnlockPause);
  scroll->ScrollToIndex(stageIndex, false);
  co_await Seconds(kUnlockPause);
  Sections()[stageIndex]->Unlock(false);
  scroll->UpdateScroll();
  unlocking = false;
}

}  // namespace scoopwell
