// A hammer that swings about the end of its handle. The handle and the stone head are two bodies,
// welded together.
#pragma once

#include "play/obstacles/hinged/turn_recorder.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class SledgeHammerScript : public ObstacleScript {
 public:
  // `size` is 1 for an ordinary bomb.
  void BombDidExplode(Vec2 center, float size);

  void Pause() override;
  void Resume() override;
  void SaveStateForUndo() override;
  void RestoreStateForUndo() override;
  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Playback(const SolutionPlayback& move) override;

  void OnStep() override;

  // --- Set by the template

  // The handle, whose body is `rigidBody`.
  Node* door = nullptr;
  RigidBody* stoneHead = nullptr;

 private:
  // What the base does not keep.
  struct SavedSwing {
    Vec2 doorPos;
    Vec2 headVelocity;
  };

  void PutHeadOnHandle();
  Routine BombBlastWave(Vec2 force, float delay);

  BodyHold headHold_;
  TurnRecorder turns_;
  UndoStack<SavedSwing> savedSwings_;
};

}  // namespace scoopwell
