#include "core/solution/solution_control.h"

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/sand/sand_digger.h"
#include "core/solution/solution_script.h"
#include "core/solution/solution_text.h"
#include "data/local_db.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "play/common/play_object.h"

namespace scoopwell {
namespace {

constexpr Vec3 kOutOfSight{-1000, 0, 0};
// Older than anything on the server.
constexpr std::string_view kLongAgo = "2019-01-01 00:00:00";

int SizeOf(const std::string& text) { return static_cast<int>(text.size() / 1024); }

}  // namespace

void SolutionControl::LoadStoredSolution(int level_id) {
  const auto row = GameManager::instance->localDB->GetLevelSolution(level_id);
  solution = row ? Decoded(row->solution) : std::nullopt;
  if (solution) solutionSize = SizeOf(row->solution);
}

// Every restart reads the level's solution again, and decoding it was half the cost of the
// restart. Text that can't be decoded is tried, and logged, again each time.
std::optional<Solution> SolutionControl::Decoded(const std::string& text) {
  if (!decoded_ || text != decodedText_) {
    decoded_ = DecodeSolutionFromJsonString(text);
    decodedText_ = decoded_ ? text : std::string();
  }
  return decoded_;
}

void SolutionControl::DeleteSolution(int level_id) {
  GameManager::instance->localDB->UpdateSolution(level_id, "", kLongAgo, /*uploaded=*/1);
  solution.reset();
}

void SolutionControl::BeginRecordSolution() {
  CleanUp();
  solution.emplace();
  OpenSection();
  isRecordingSolution = true;
  GameManager::instance->RestartLevel();
  GameManager::instance->ResumePhysics();
}

void SolutionControl::EndRecordSolution(bool completed) {
  GameManager& game = *GameManager::instance;
  CleanUp();
  isRecordingSolution = false;
  if (completed && solution) {
    const std::string text = WriteSolutionText(*solution);
    LocalDB& db = *game.localDB;
    db.UpdateSolution(game.level->id, text, db.GetVersion("solutions"), /*uploaded=*/0);
    solutionSize = SizeOf(text);
  }
  game.ResumePhysics();
  if (!completed) game.RestartLevel();
}

void SolutionControl::RecordStep() {
  SolutionSection* section = sectionInRecording();
  if (!section) return;
  const GameManager& game = *GameManager::instance;
  if (SandDigger::GetTouchCount() == 0) {
    SolutionPlaybackFrame frame;
    for (Node* container : game.playContainers()) {
      container->Broadcast(&PlayObject::RecordChanges, frame);
    }
    if (!frame.pList.empty()) section->playbackFrames.push_back(std::move(frame));
  }
  const Vec2 pointer = SandDigger::LimitPosInsideDiggableArea(Input::Get().pointerPosition());
  game.marker->SetPosition(CameraScript::instance->ScreenToBoard(pointer));
}

void SolutionControl::RecordEvent(const SolutionPlayback& event) {
  if (SolutionSection* section = sectionInRecording()) section->playbackFrames.push_back({{event}});
}

void SolutionControl::RecordDragPos(Vec2 position) {
  if (SolutionSection* section = sectionInRecording()) section->dragList.emplace_back(position);
}

void SolutionControl::EndStroke() {
  if (isRecordingSolution) {
    GameManager::instance->ResumePhysics();
    // A tap on a control is no stroke. And a ball that lay in its cup may just have won the level.
    const SolutionSection* recorded = sectionInRecording();
    if (recorded && !recorded->dragList.empty()) OpenSection();
  } else if (isPlayingSolution && isShowingSolution && hasSection() && !hasStrokeLeft()) {
    // A stroke traced while its section's frames still play waits for them: moving on now would
    // drop the poses and events recorded between the strokes. `OfferStroke` finishes it then.
    FinishStroke();
  }
}

// Autoplay keeps physics from resuming, so it must not begin in a pause.
void SolutionControl::SetAutoplay(bool val) {
  if (val == autoPlayIsRunning) return;
  if (!isRecordingSolution) CleanUp();
  if (val) GameManager::instance->ResumePhysics();
  autoPlayIsRunning = val;
}

void SolutionControl::StopPlaying() {
  if (isUndoingRecording) Time::Get().SetScale(1);
  replayDragCR_.Stop();
  isPlayingSolution = false;
  HideStroke();
}

void SolutionControl::CleanUp() {
  ParkMarker();
  StopPlaying();
  isUndoingRecording = false;
}

void SolutionControl::AbandonUndo() {
  if (isUndoingRecording) CleanUp();
}

void SolutionControl::OnDestroy() {
  if (isUndoingRecording) Time::Get().SetScale(1);
}

const std::vector<DragPos>* SolutionControl::dragList() const {
  return hasSection() ? &solution->sectionList[solutionSectionIndex].dragList : nullptr;
}

bool SolutionControl::IsPausedDuringSolutionPlayback() const {
  if (!GameManager::instance->physicsPaused) return false;
  return isRecordingSolution || (isPlayingSolution && !(hasSection() && hasFramesLeft()));
}

bool SolutionControl::hasSection() const {
  return solution && solutionSectionIndex < std::ssize(solution->sectionList);
}

SolutionSection* SolutionControl::sectionInRecording() {
  return isRecordingSolution && hasSection() ? &solution->sectionList[solutionSectionIndex]
                                             : nullptr;
}

void SolutionControl::GoToSection(int index) {
  solutionSectionIndex = index;
  solutionPlaybackIndex = solutionDragIndex = 0;
  HideStroke();
}

void SolutionControl::OpenSection() {
  if (!solution) return;
  solution->sectionList.emplace_back();
  GoToSection(std::ssize(solution->sectionList) - 1);
}

void SolutionControl::HideStroke() {
  isShowingSolution = false;
  GameManager::instance->solutionArrow->CleanUp(true);
}

void SolutionControl::ParkMarker() { GameManager::instance->marker->SetPosition(kOutOfSight); }

}  // namespace scoopwell
