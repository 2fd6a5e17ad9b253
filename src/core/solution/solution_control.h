// The current level's solution, and where its recording or replay stands. Part of the game manager.
//
// Recording is in solution_control.cpp; hints, autoplay and the editor's undo in
// solution_replay.cpp.
#pragma once

#include <optional>
#include <vector>

#include "core/solution/solution.h"
#include "platform/scene/component.h"

namespace scoopwell {

class SolutionControl : public Component {
 public:
  // Takes the level's stored solution as `solution`, or none.
  void LoadStoredSolution(int level_id);
  void DeleteSolution(int level_id);

  // Restarts the level; from then on every stroke and every step between strokes is kept.
  void BeginRecordSolution();
  // A completed recording is stored. Any other is dropped, and the level restarts.
  void EndRecordSolution(bool completed);
  // These three do nothing unless a solution is being recorded.
  void RecordStep();
  void RecordEvent(const SolutionPlayback& event);
  void RecordDragPos(Vec2 position);

  // The last finger has lifted. A recording opens a new section; a replay whose stroke has been
  // traced to its end moves on to the next.
  void EndStroke();
  // Takes back the last recorded stroke, by replaying the ones before it at speed.
  void UndoRecording();

  // Restarts the level and plays its solution for the player to trace. The first time on a level
  // costs one of their solutions, unless `free`.
  void HintButtonTapped(bool free);
  // While it is on, every level that is built plays its own solution.
  void SetAutoplay(bool val);
  void StartAutolplay();
  void ShowSolution(bool on) { isShowingSolution = on; }
  // Once in each physics step of a level.
  void ReplayStep();
  void StopPlaying();
  // As the level is cleaned up.
  void CleanUp();
  // Does nothing unless an undo is being replayed.
  void AbandonUndo();
  void OnDestroy() override;

  // The current section's stroke; null when there is no such section.
  const std::vector<DragPos>* dragList() const;
  bool IsPausedDuringSolutionPlayback() const;

  std::optional<Solution> solution;
  // The length of its stored text, in units of 1024 characters.
  int solutionSize = 0;

  bool isRecordingSolution = false;
  // The editor's undo is replaying the strokes it keeps.
  bool isUndoingRecording = false;
  bool isPlayingSolution = false;
  // A stroke of the replay is on show for the player to trace.
  bool isShowingSolution = false;
  // The game digs the strokes itself.
  bool autoPlayIsRunning = false;
  int autoplayTryNum = 0;

  // The current section, and the next frame to play and position to dig in it.
  int solutionSectionIndex = 0;
  int solutionPlaybackIndex = 0;
  int solutionDragIndex = 0;

 private:
  bool hasSection() const;
  // These four need a current section.
  const SolutionSection& section() const { return solution->sectionList[solutionSectionIndex]; }
  bool isLastSection() const {
    return solutionSectionIndex + 1 == std::ssize(solution->sectionList);
  }
  bool hasFramesLeft() const {
    return solutionPlaybackIndex < std::ssize(section().playbackFrames);
  }
  bool hasStrokeLeft() const { return solutionDragIndex < std::ssize(section().dragList); }
  SolutionSection* sectionInRecording();
  void GoToSection(int index);
  void OpenSection();
  void HideStroke();
  void ParkMarker();

  bool LoadPlayableSolution();
  std::optional<Solution> Decoded(const std::string& text);
  void StartPlaying();
  void OfferStroke();
  void FinishStroke();
  void HandleAutoPlayDragHole();
  void RetryUnlessWon();
  void EndPlayback();
  void ReplayDragMove();
  Routine ReplayCR();

  RoutineHandle replayDragCR_;
  // When autoplay ran out of things to do, in game time.
  std::optional<float> solutionDoneTime_;
  // The stored text that was decoded last, and what it gave.
  std::string decodedText_;
  std::optional<Solution> decoded_;
};

}  // namespace scoopwell
