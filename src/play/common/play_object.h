// The messages with which the game drives everything on the board. A component that takes any of
// them derives from this beside `Component`; the sender broadcasts down a container:
//
//   obstaclesParent->Broadcast(&PlayObject::Pause);
#pragma once

namespace scoopwell {

class BallScript;
struct SolutionPlayback;
struct SolutionPlaybackFrame;

class PlayObject {
 public:
  virtual void Pause() {}
  virtual void Resume() {}

  // Saving comes after each stroke. Restoring drops the last save and returns to the one before.
  virtual void SaveStateForUndo() {}
  virtual void RestoreStateForUndo() {}

  // In each physics step of a recording, and for each recorded move of a replay.
  virtual void RecordChanges(SolutionPlaybackFrame&) {}
  virtual void Playback(const SolutionPlayback&) {}

  virtual void EditModeBegan() {}
  virtual void EditModeEnded() {}

  // The ball that the others watch has changed.
  virtual void BallStartsMove(BallScript&) {}
  virtual void BallStopsMove(BallScript&) {}

 protected:
  ~PlayObject() = default;
};

}  // namespace scoopwell
