// The current level's solution, and where its recording or replay stands. Part of the game manager.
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
  void StopPlaying();
  // As the level is cleaned up.
  void CleanUp();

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
  SolutionSection* sectionInRecording();
  void GoToSection(int index);
  void ParkMarker();
};

}  // namespace scoopwell
