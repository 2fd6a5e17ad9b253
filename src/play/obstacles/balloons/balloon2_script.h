// A balloon that spikes and blasts pop. A sticky one has an anchor under its knot, and is tied for
// good to the first body that the anchor meets.
#pragma once

#include "platform/base/math.h"
#include "platform/physics/layer_mask.h"
#include "play/common/blast_targets.h"
#include "play/common/undo_stack.h"
#include "play/obstacles/balloons/balloon_base.h"

namespace scoopwell {

class BombScript;
class HingeJoint;
class ParticleEmitter;
class StickyAnchorScript;

class Balloon2Script : public BalloonBase, public CraterVictim {
 public:
  // Where it is tied, in its own space.
  static constexpr Vec2 kTiePoint{0, -0.7f};

  // Those that have started since the level was built.
  static inline std::vector<Ref<Balloon2Script>> list;

  bool isPopped() const { return state_.isPopped; }

  void ExplodeNow();
  void UndoExplode();
  void BombDetonatedAndCutHole(Vec2, float, float) override { ExplodeNow(); }
  // A bomb that has just hit it pops it from any distance, if the server's settings say so.
  void BombDidExplode(BombScript& bomb);

  // Ties it to what lies at the anchor, if anything does.
  void CheckAndSetupHingeJoints(bool stickySound);
  void StickySound();
  // Lets go of its load, and never sticks again.
  void RemoveConnected();

  void SaveStateForUndo() override;
  void RestoreStateForUndo() override;

  void OnStart() override;
  void OnStep() override;
  void OnContactBegin(const Contact& contact) override;

  // --- Set by the template

  // What the anchor sticks to.
  LayerMask hingeLayerMask = 0;
  // Its parent holds all that only a sticky balloon has, `knot2` and `stickyAnchor` too.
  MeshRenderer* anchor = nullptr;
  MeshRenderer* knot2 = nullptr;
  StickyAnchorScript* stickyAnchor = nullptr;
  AudioSource* stickySource = nullptr;
  std::vector<AudioClip> stickyClips;
  // Of the pop.
  std::vector<AudioClip> audioClips;
  ParticleEmitter* party = nullptr;

 private:
  struct State {
    // What it was last tied to, even after it has let go.
    Ref<ObstacleScript> connectedObstacle;
    Ref<BallScript> connectedBall;
    Ref<BombScript> lastBombContact;
    float lastBombContactTime = 0;
    Ref<BombScript> bombJustExploded;
    bool isPopped = false;
  };
  struct SavedProps {
    State state;
    float lastSquish;
    float time;
    Vec2 connectedBallPos;
  };

  bool isSticky() const;
  Node& anchorGroup() const;
  // A null body is the world.
  void AddHinge(RigidBody* body);
  void TieTo(RigidBody& body);
  void SetPopped(bool popped);
  void ShowPop();
  void MeetBomb(BombScript& bomb, float hitSpeed);
  Routine CheckPegsLate();
  Routine Sticky_CR();

  State state_;
  UndoStack<SavedProps> savedProps_;
  Ref<HingeJoint> hinge_;
  // 1 for a balloon as large as an ordinary bomb.
  float scale_ = 1;
  RoutineHandle flashing_;
};

// Sits on the trigger at a sticky balloon's anchor.
class StickyAnchorScript : public Component {
 public:
  explicit StickyAnchorScript(Balloon2Script& balloon) : balloon(balloon) {}

  void OnStart() override;
  void OnTriggerBegin(Collider& other) override;

  Balloon2Script& balloon;
  // The balloon has been tied to a body.
  bool stuck = false;
};

}  // namespace scoopwell
