/*
 * Fills the pager with stage pages, building them as they are needed. `Init` lists the stages and
 * lays out light placeholders, `PageAt` replaces a placeholder with a real page on demand, and
 * `PreloadStage` builds neighbours one step at a time. After `Init`, `Setup` shows a stage and
 * `Unlock` plays the opening of one. `stageSections` is the shared state, and its positions match
 * the pager's page indices. A scroll that reaches an unbuilt page leaves the showing to the
 * preload.
 */
#include "screens/pickers/stage_picker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/theme.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"
#include "screens/pickers/stage_script.h"

namespace scoopwell {
namespace {

// Above this many units a frame, a fling's reach grows with the square of its speed.
constexpr float kFlingSpeed = 20;
// The strip leans back by its margin; in a wide window that alone would turn the page.
constexpr float kMostLeanInPages = 1.f / 8;
// Fast forward is offered above this score, and scrolls past no more than this many pages.
constexpr int kFastForwardScore = 45;
// Longer trips forward start with a jump, so the glide past the pages stays short.
constexpr int kLongestScroll = 10;
constexpr float kUnlockPauseSeconds = 0.5f;
// The length of "{}".
constexpr std::size_t kEmptyStageData = 2;

LocalDB& db() { return *LocalDB::instance; }

Theme ThemeOfStage(int stage_id) {
  // Themes repeat along the stage ids: with 10 themes, stage 23 takes number 3. `std::abs` keeps
  // the remainder from being negative.
  const auto& pack = GameManager::instance->themePack;
  return pack ? pack->themeList[std::abs(stage_id) % pack->themeList.size()] : Theme();
}

}  // namespace

void StagePicker2::Init() {
  const auto start = std::chrono::steady_clock::now();
  if (insane) PlayerData::SetLevelID(PlayerData::next_insane_level_id());

  // An opening under way holds a reference to a page, so it has to stop before the pages are
  // destroyed below.
  unlocking_.Stop();
  locked = false;
  rTRN->node().DestroyChildren();
  // The sections point to the nodes just destroyed and must go with them.
  stageSections.clear();
  for (rows::Stage& stage : ListStages()) stageSections.push_back({std::move(stage)});
  // Comes before `PlacePage`, which needs the spacing that is worked out here.
  SetPageCount(std::ssize(stageSections));
  for (int position = 0; position < pageCount(); ++position) {
    Node& placeholder = rTRN->node().AddChild(fmt::format("Placeholder{}", position), placeHolder);
    PlacePage(placeholder, position);
    stageSections[position].placeholder = &placeholder;
  }
  emptyNote->SetActive(stageSections.empty());

  // A stage that is not in the list gives -1, which becomes the first page.
  const int current = std::max(PositionOf(FindCurrentStageID()), 0);
  StartOnPage(current);
  if (current < pageCount()) PageAt(current);
  // The preload below covers the page before and the current one, so the page after is built here.
  // On page 0 the preload's range shifts to pages 0 and 1 and takes care of it.
  if (current > 0 && current + 1 < pageCount()) PageAt(current + 1);
  StartRoutine(preloadCoroutine_, PreloadStage(current - 1, current + 1, 0));

  const std::chrono::duration<float> taken = std::chrono::steady_clock::now() - start;
  Log("time to setup stage picker:{} stages:{}", taken.count(), pageCount());
}

// Up to the first that is still to come, which shows its countdown; all of them when every level
// is open.
std::vector<rows::Stage> StagePicker2::ListStages() const {
  std::vector<rows::Stage> stages = db().GetStages(picker_id);
  if (GameManager::instance && GameManager::instance->allLevelsUnlocked) return stages;
  const auto awaited = std::ranges::find_if(
      stages, [](const rows::Stage& stage) { return stage.SecondsTilRelease(true) > 0; });
  // Erasing starts one past the awaited stage, so that stage itself stays as the last page.
  if (awaited != stages.end()) stages.erase(awaited + 1, stages.end());
  return stages;
}

bool StagePicker2::IsOutdated() const {
  // Compares ids and stage data in order, so a stage that is added, released, moved or edited
  // makes the picker outdated.
  return !std::ranges::equal(ListStages(), stageSections, [](const auto& now, const auto& section) {
    return now.id == section.stage.id && now.stagedata == section.stage.stagedata;
  });
}

int StagePicker2::FindCurrentStageID() {
  if (!insane) {
    // Taking the value also clears it, so a fresh unlock moves the player's level once and later
    // calls leave it alone.
    if (const int opened = std::exchange(db().stageWasUnlocked, 0); opened > 0)
      PlayerData::SetLevelID(opened);
    return db().GetStageIDforLevel(PlayerData::level_id());
  }
  // Remembered, because `Init` and `Setup` both ask.
  int& recent = PlayerData::recent_insane_level_id;
  if (const int opened = std::exchange(db().insaneStageWasUnlocked, 0); opened > 0) recent = opened;
  // 0 means that no recent insane level is known, and the first one stands in.
  return db().GetStageIDforLevel(recent != 0 ? recent : GameGlobals::first_insane_level_id);
}

int StagePicker2::PositionOf(int stage_id) const {
  const auto found = std::ranges::find(
      stageSections, stage_id, [](const StageSection& section) { return section.stage.id; });
  return found == stageSections.end() ? -1 : found - stageSections.begin();
}

StageScript& StagePicker2::PageAt(int position) {
  StageSection& section = stageSections.at(position);
  if (!section.stageScript) {
    // The exchange clears the pointer as the placeholder is destroyed, so the section does not
    // keep a dangling one.
    std::exchange(section.placeholder, nullptr)->Destroy();
    Node& page = rTRN->node().AddChild(fmt::format("stage{}", position), pageTemplate);
    PlacePage(page, position);
    section.stageScript = page.Get<StageScript>();
    // Needs `section.stageScript`, so it has to follow the assignment.
    SetupStageSectionContent(section, position);
  }
  return *section.stageScript;
}

void StagePicker2::SetupStageSectionContent(const StageSection& section, int position) {
  const rows::Stage& stage = section.stage;
  // The picker is the way round a stage that the player is stuck on: it opens every one it shows.
  if (db().IsStageLocked(stage.id)) db().UnlockStage(stage.id);
  if (stage.stagedata.size() <= kEmptyStageData) Log("stage data was null");
  // Pages count from 0, but the script is given a number that counts from 1.
  section.stageScript->Setup(stage, position + 1, ThemeOfStage(stage.id));
}

// Builds the pages from `extra` beyond the first index up to, but without, the last; one a step.
Routine StagePicker2::PreloadStage(int firstIndex, int lastIndex, int extra) {
  Log("Preload firstIndex:{} lastIndex:{} extra:{}", firstIndex, lastIndex, extra);
  const int direction = firstIndex < lastIndex ? 1 : -1;
  // Starts beyond the target and works back. Going from page 2 to 5 with `extra` 1 gives direction
  // -1, start 6 and count 4, so pages 6, 5, 4 and 3 are built, the target among the first.
  int position = firstIndex - direction * extra;
  int count = direction * (lastIndex - position);
  // The count was taken before this clamp, so a start outside the row shifts the range inwards and
  // keeps its length: from -1 up to 1 becomes pages 0 and 1.
  position = std::max(std::min(position, pageCount() - 1), 0);
  for (; count > 0 && position >= 0 && position < pageCount(); --count, position += direction) {
    if (stageSections[position].stageScript) continue;
    PageAt(position);
    // `PageChanged` passed over this page while it was missing, so it is shown as soon as it
    // exists.
    if (position == index()) ShowPageNow(position);
    co_await NextStep();
  }
}

void StagePicker2::Setup(int stage_id) {
  if (stageSections.empty()) return;
  if (stage_id == 0) stage_id = FindCurrentStageID();
  // A stage that belongs to another picker leads to the first page.
  int position =
      db().GetPickerIDforStageID(stage_id) == picker_id ? db().GetStageIndex(stage_id) : 0;
  if (position >= pageCount()) {
    Log("Stage index {} does not exist, for level id: {}", position, PlayerData::level_id());
    position = pageCount() - 1;
  }
  // Hides the pages built so far first, so a page shown earlier does not stay visible beside the
  // new one.
  for (const StageSection& section : stageSections) {
    if (section.stageScript) section.stageScript->HideNow();
  }
  StartOnPage(position);
  ShowPageNow(position);
}

void StagePicker2::ShowCurrent() {
  // The player may have left in the middle of a drag or an unlock.
  locked = false;
  // Puts a strip that was left between two pages back on its page, without reporting a change.
  StartOnPage(index());
  if (!stageSections.empty()) ShowPageNow(index());
}

void StagePicker2::ShowPageNow(int position) {
  StageScript& page = PageAt(position);
  if (IsStageUnlocked(position)) return page.ShowNow();
  // A page that is not open has its state refreshed before the locked view appears.
  page.UpdateThisStage();
  page.ShowUnlock();
}

void StagePicker2::Hide() {
  for (const StageSection& section : stageSections) {
    if (section.stageScript) section.stageScript->HideWhenLeaving();
  }
}

bool StagePicker2::IsStageUnlocked(int stageIndex) const {
  const StageSection& section = stageSections.at(stageIndex);
  // The page has to be built too, since building it is what unlocks the stage. A stage whose
  // release is still to come counts as locked even if the database has it open.
  return section.stageScript && !db().IsStageLocked(section.stage.id) &&
         section.stage.IsReleased(true);
}

void StagePicker2::PageChanged(int from, int to) {
  if (StageScript* left = stageSections[from].stageScript) left->Hide();
  // A page that is not built yet is shown by the preload.
  StageScript* page = stageSections[to].stageScript;
  // During an opening the page is left alone here, because `Unlock_CR` shows it after its own
  // pause.
  if (!page || unlocking_.running()) return;
  if (IsStageUnlocked(to)) return page->Show();
  page->UpdateThisStage();
  page->ShowUnlock();
}

void StagePicker2::ScrollToIndex(int toIndex) {
  // Comes before the base call, which changes `index()`: the preload needs the page being left as
  // the end of its range.
  StartRoutine(preloadCoroutine_, PreloadStage(toIndex, index(), 1));
  SnapPager::ScrollToIndex(toIndex);
}

void StagePicker2::ChoosePage(int position) {
  // A page chosen by hand starts the fast forward search over.
  ffCounter_ = 0;
  SnapPager::ChoosePage(position);
}

float StagePicker2::Overshoot(float speedX) const {
  if (std::abs(speedX) > kFlingSpeed) {
    // Keeps the sign and joins smoothly at the limit: 20 stays 20, while 40 becomes 40 * 40 / 20 =
    // 80. The base class then multiplies by `speedFactor`, so 80 reaches 1040 units at a factor of
    // 13.
    speedX *= std::abs(speedX) / kFlingSpeed;
    Log("speed:{}", speedX);
  }
  // With a margin of 50 and a pitch of 325, the lean is 325 / 8, about 41, and not the full 50.
  return std::min(margin(), pitch() * kMostLeanInPages) + SnapPager::Overshoot(speedX);
}

void StagePicker2::UpdateButtons() {
  SnapPager::UpdateButtons();
  ffButton->SetActive(!insane && !locked && PlayerData::score() > kFastForwardScore);
}

int StagePicker2::FindOpenStage() const {
  return db().GetStageIndex(db().FindLastUnlockledStage(picker_id, ffCounter_));
}

void StagePicker2::FFButtonTapped() {
  int target = FindOpenStage();
  ++ffCounter_;
  // The counter has moved on by now, so this asks for the next candidate when the first is the
  // page already in view.
  if (target == index()) target = FindOpenStage();
  // A negative index means the candidates have run out; the search begins again from counter 0.
  if (target < 0) {
    ffCounter_ = 0;
    target = FindOpenStage();
    ++ffCounter_;
  }
  if (target < 0 || target >= pageCount()) target = pageCount() - 1;
  // From page 5 to page 30 the strip jumps to 20 and glides the last 10. The difference is signed,
  // so trips backwards glide all the way.
  if (target - index() > kLongestScroll) JumpToIndex(target - kLongestScroll);
  // Calls this and not `ChoosePage`, which would set `ffCounter_` back to 0. The buttons therefore
  // need their own update afterwards.
  ScrollToIndex(target);
  UpdateButtons();
}

void StagePicker2::Unlock(int stageID) {
  const int position = PositionOf(stageID);
  if (position < 0) return Setup(0);
  // The first page has none before it to scroll from, so it is shown without the opening.
  if (position == 0) return Setup(stageID);
  // Begins on the page before, so that the strip can travel to the one being opened.
  Setup(stageSections[position - 1].stage.id);
  // Also blocks drags, so the player cannot steer the strip away during the opening; `Unlock_CR`
  // gives control back at its end.
  HideNav();
  StartRoutine(unlocking_, Unlock_CR(position));
}

Routine StagePicker2::Unlock_CR(int stageIndex) {
  co_await Seconds(kUnlockPauseSeconds);
  // Built before the scroll starts, so the strip arrives at a real page and not at a placeholder.
  StageScript& page = PageAt(stageIndex);
  ScrollToIndex(stageIndex);
  co_await Seconds(kUnlockPauseSeconds);
  page.Unlock();
  // If the release time has not come, the cells are not shown, though the opening has played and
  // the buttons still return.
  if (IsStageUnlocked(stageIndex)) page.Show();
  ShowNav();
}

}  // namespace scoopwell
