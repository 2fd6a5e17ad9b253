// SolutionControl: the three ways in which a solution is played. As a hint the player digs its
// strokes, under autoplay the game does, and the editor's undo rushes through the ones it keeps.
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "core/qb_tune.h"
#include "core/sand/sand_digger.h"
#include "core/sand/sand_terrain.h"
#include "core/solution/solution_control.h"
#include "core/solution/solution_playback.h"
#include "core/solution/solution_script.h"
#include "data/account/account.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "data/sync/content_sync.h"
#include "editor/admin/admin_button_script.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/level_editor.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/ui/animator.h"
#include "rewards/shop/shop_view.h"
#include "screens/popups/popup_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Times the number of attempts: how long autoplay waits for a win before it tries again.
constexpr float kAutoplayPatience = 2;
constexpr float kUndoTimeScale = 8;

GameManager& Game() { return *GameManager::instance; }

// Each attempt digs at another pace, for the board doesn't wait for autoplay as it did for the
// finger that was recorded.
int PositionsPerStep(int attempt) {
  constexpr int kPaces[] = {2, 2, 3, 4, 1, 5};
  return kPaces[attempt < std::ssize(kPaces) ? attempt : 0];
}

bool HintsAreFree() {
  return AdminSettingsView::instance->solutionsButton->changed() || LevelEditor::IsOn() ||
         GameGlobals::freeSolutions;
}

void SendToShop() {
  UIManager::StateDidChange(GameState::shopView);
  if (QBTune::gameGlobalsRemoteTune.dailyRVSolution) ShopView::instance->RVHintAnim->Play("Bounce");
}

void TellOutOfSolutions() {
  if (!QBTune::gameGlobalsRemoteTune.dailyFreeSolutions) return SendToShop();
  const auto localized = LocalizationManager::GetLocalizedValue;
  PopupView::instance->Setup(localized("Out of Solutions!", "Out of Solutions!"),
                             localized("Come back tomorrow for more free Solutions.",
                                       "Come back tomorrow for more free Solutions."),
                             localized("OK", "OK"), {}, {}, "Solution_Empty");
}

void Dig(const DragPos& from, const DragPos& to) {
  Game().sand().CutRoundedLine(from.ToVector2(), to.ToVector2(), GameGlobals::cutRadius);
}

}  // namespace

void SolutionControl::HintButtonTapped(bool free) {
  if (isRecordingSolution || isUndoingRecording) return;
  Game().EndOnboardingTutorial();
  if (autoPlayIsRunning) return StartAutolplay();

  Log("Hint button tapped");
  if (!LoadPlayableSolution()) return;
  LocalDB& db = *Game().localDB;
  const int level_id = Game().level->id;
  const std::optional<LevelStats> stats = db.GetLevelStats(level_id);
  const bool unlocked = stats && stats->solution_unlocked == 1;
  const bool costsOne = !unlocked && !free && !HintsAreFree();
  if (costsOne && PlayerData::solutions() < 1) return TellOutOfSolutions();

  Game().RestartLevel();
  // Unlocked first: a crash between the two must not leave the player charged for nothing.
  if (!unlocked) db.UnlockSolution(level_id);
  if (costsOne) {
    PlayerData::AddSolutions(-1);
    db.account().consumeSolution(-1, PlayerData::solutions());
  }
  StartPlaying();
}

void SolutionControl::StartAutolplay() {
  if (isRecordingSolution || isUndoingRecording || !LoadPlayableSolution()) return;
  StartPlaying();
  solutionDoneTime_.reset();
}

bool SolutionControl::LoadPlayableSolution() {
  LoadStoredSolution(Game().level->id);
  if (solution && !solution->sectionList.empty()) return true;
  Log("{}", solution ? "Solution has no sections" : "Level has no solution");
  Game().localDB->sync().GetSolutionCritical(Game().level->id);
  return false;
}

void SolutionControl::StartPlaying() {
  isPlayingSolution = true;
  GoToSection(0);
  Game().EndOnboardingTutorial();
  Game().PausePhysics();
  UIManager::instance->UpdateSolutions(PlayerData::solutions(), /*unlocked=*/true);
}

void SolutionControl::ReplayStep() {
  if (!isPlayingSolution || !hasSection() || Game().builder().isBuilding()) return;
  if (hasFramesLeft()) {
    const SolutionPlaybackFrame& frame = section().playbackFrames[solutionPlaybackIndex++];
    // Under autoplay the objects move by themselves, and the frames only count off the wait.
    if (!autoPlayIsRunning) PlaybackFrame(frame);
  } else if (hasStrokeLeft() || !isLastSection()) {
    isUndoingRecording ? ReplayDragMove() : OfferStroke();
  } else if (autoPlayIsRunning) {
    RetryUnlessWon();
  } else {
    EndPlayback();
  }
}

void SolutionControl::OfferStroke() {
  // A stroke that is empty, or was traced before it showed, has no lift of the finger to wait for.
  if (!hasStrokeLeft() && SandDigger::GetTouchCount() == 0) return FinishStroke();
  Game().solutionArrow->UpdateArrow1(section().dragList, solutionDragIndex);
  isShowingSolution = true;
  if (autoPlayIsRunning) HandleAutoPlayDragHole();
}

void SolutionControl::FinishStroke() {
  if (!isLastSection()) return GoToSection(solutionSectionIndex + 1);
  HideStroke();
}

void SolutionControl::HandleAutoPlayDragHole() {
  const std::vector<DragPos>& stroke = section().dragList;
  for (int n = PositionsPerStep(autoplayTryNum); n > 0 && hasStrokeLeft(); --n) {
    Dig(stroke[std::max(solutionDragIndex - 1, 0)], stroke[solutionDragIndex]);
    ++solutionDragIndex;
  }
  if (hasStrokeLeft()) return;
  if (isLastSection()) Log("solution playback done?");
  FinishStroke();
}

void SolutionControl::RetryUnlessWon() {
  const float now = Time::Get().now();
  if (!solutionDoneTime_) {
    solutionDoneTime_ = now;
    ++autoplayTryNum;
  }
  if (now > *solutionDoneTime_ + kAutoplayPatience * autoplayTryNum) Game().RestartButtonTapped();
}

// After an undo, the recording goes on from here.
void SolutionControl::EndPlayback() {
  StopPlaying();
  if (std::exchange(isUndoingRecording, false)) {
    isRecordingSolution = true;
    OpenSection();
  }
  Game().ResumePhysics();
}

void SolutionControl::UndoRecording() {
  if (isUndoingRecording) return;
  if (!isRecordingSolution || solutionSectionIndex <= 1) return BeginRecordSolution();
  Game().SetupLevel();
  // The section in progress, and the last stroke's.
  solution->sectionList.resize(solution->sectionList.size() - 2);
  isRecordingSolution = false;
  isPlayingSolution = isUndoingRecording = true;
  GoToSection(0);
  Time::Get().SetScale(kUndoTimeScale);
}

void SolutionControl::ReplayDragMove() {
  if (!replayDragCR_.running()) StartRoutine(replayDragCR_, ReplayCR());
}

Routine SolutionControl::ReplayCR() {
  co_await NextStep();
  Game().PausePhysics();
  const std::vector<DragPos> stroke = section().dragList;
  for (std::size_t i = 0; i < stroke.size(); ++i) {
    const DragPos& to = stroke[std::min(i + 1, stroke.size() - 1)];
    Dig(stroke[i], to);
    Log("CutRoundedLine:({}, {})", to.ToVector2().x, to.ToVector2().y);
    co_await EndOfFrame();
  }
  if (isLastSection()) {
    Log("solution playback done");
    EndPlayback();
    co_return;
  }
  FinishStroke();
  Log("section index:{} of {}", solutionSectionIndex, solution->sectionList.size());
  Game().ResumePhysics();
}

}  // namespace scoopwell
