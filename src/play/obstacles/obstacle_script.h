// What every obstacle has in common. It binds the object to its record in the level, and pauses,
// undoes, records and replays its body. Each obstacle's top node has one, or one of a derived kind;
// the game manager destroys it with the level.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "play/common/body_hold.h"
#include "play/common/play_object.h"
#include "play/common/undo_stack.h"
#include "play/elements/water/floating.h"
#include "play/obstacles/balloons/balloon_carrier.h"

namespace scoopwell {

class FlamableScript;
class PegScript;
class SurfaceSounds;
struct Obstacle;

class ObstacleScript : public Component, public PlayObject, public BalloonCarrier {
 public:
  virtual void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex);
  virtual void UpdateScale(Vec3 scale);
  // Takes it out of play, leaving its outline as a hole in the sand.
  virtual void Break();
  virtual void UndoBreak();

  // `radius` is the bomb's size, 1 for an ordinary one.
  void BombDetonated(Vec2 center, float radius, float effectRadius);
  void DidTilt(Vec3 tilt);
  // Whichever of the two is burning heats the other.
  void TestFire(const Collider& other);

  // The part whose pose tells where the obstacle is: the one with the body, if there is one.
  virtual const Node& movingPart() const;
  // False once it has exploded, popped, broken, burnt away or been taken.
  virtual bool inPlay() const;

  // Whether the recorded move is one of this obstacle's.
  bool IsOwn(const SolutionPlayback& move) const;

  bool paused() const { return hold_.held(); }

  void Pause() override;
  void Resume() override;
  void SaveStateForUndo() override;
  void RestoreStateForUndo() override;
  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Playback(const SolutionPlayback& move) override;
  void EditModeBegan() override;
  void EditModeEnded() override;

  void OnStep() override { water.Step(*this); }
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override { water.TriggerEnterWithWaterDrop(*this, other); }
  void OnTriggerEnd(Collider& other) override { water.TriggerLeaveWithWaterDrop(*this, other); }

  // --- Set by the template

  // Null for an obstacle that makes no noise.
  SurfaceSounds* sounds = nullptr;
  // Part of a water box: silent, and silent to roll on.
  bool waterBoxChild = false;
  bool floatsInWater = false;
  // Unless set, the first body on the object or below it. It may have none.
  Ref<RigidBody> rigidBody;

  // --- From its set-up

  // Shared with the level.
  std::shared_ptr<Obstacle> obstacle;
  // Its place among the level's obstacles, which names it in recorded solutions.
  int index = 0;
  // Null for what cannot burn.
  FlamableScript* flamableScript = nullptr;

  // Those that it turns on.
  std::vector<Ref<PegScript>> pegs;
  Floating water;

  bool isBroken = false;
  // True for whatever can move or break.
  bool shouldSaveStateForUndo = false;
  // The level editor may change it.
  bool editable = false;

 protected:
  BodyHold hold_;
  // Where it was at the last recorded move.
  Vec3 lastPos_;

 private:
  struct SavedProps {
    Vec3 pos;
    float rotation = 0;
    Vec2 velocity{};
    float angularVelocity = 0;
    bool isBroken;
  };

  Node& PartToUndo() const;

  UndoStack<SavedProps> savedProps_;
  int layerBeforeBreak_ = 0;
  // Marks it while it is edited, where the editor draws no handles.
  Ref<Node> wireframe_;
};

}  // namespace scoopwell
