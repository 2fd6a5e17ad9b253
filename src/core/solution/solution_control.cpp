#include "core/solution/solution_control.h"

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/sand/sand_digger.h"
#include "core/solution/solution_text.h"
#include "data/local_db.h"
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
  solution = row ? DecodeSolutionFromJsonString(row->solution) : std::nullopt;
  if (solution) solutionSize = SizeOf(row->solution);
}

void SolutionControl::DeleteSolution(int level_id) {
  GameManager::instance->localDB->UpdateSolution(level_id, "", kLongAgo, /*uploaded=*/1);
  solution.reset();
}

void SolutionControl::BeginRecordSolution() {
  StopPlaying();
  isUndoingRecording = false;
  solution.emplace().sectionList.emplace_back();
  GoToSection(0);
  isRecordingSolution = true;
  GameManager::instance->RestartLevel();
  GameManager::instance->ResumePhysics();
}

void SolutionControl::EndRecordSolution(bool completed) {
  GameManager& game = *GameManager::instance;
  ParkMarker();
  isRecordingSolution = isUndoingRecording = false;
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
    if (solution) solution->sectionList.emplace_back();
    GoToSection(solutionSectionIndex + 1);
  }
  if (isPlayingSolution && hasSection() && solutionDragIndex >= std::ssize(*dragList())) {
    GoToSection(solutionSectionIndex + 1);
    isShowingSolution = false;
  }
}

void SolutionControl::StopPlaying() { isPlayingSolution = isShowingSolution = false; }

void SolutionControl::CleanUp() {
  ParkMarker();
  StopPlaying();
}

const std::vector<DragPos>* SolutionControl::dragList() const {
  return hasSection() ? &solution->sectionList[solutionSectionIndex].dragList : nullptr;
}

bool SolutionControl::IsPausedDuringSolutionPlayback() const {
  if (!GameManager::instance->physicsPaused) return false;
  const auto frames =
      hasSection() ? std::ssize(solution->sectionList[solutionSectionIndex].playbackFrames) : 0;
  return isRecordingSolution || (isPlayingSolution && solutionPlaybackIndex >= frames);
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
}

void SolutionControl::ParkMarker() { GameManager::instance->marker->SetPosition(kOutOfSight); }

}  // namespace scoopwell
