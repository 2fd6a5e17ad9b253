// A player's ball: it rolls, comes to rest, and is caught when that happens in a cup of its colour.
// The game manager makes it from a "Balls/..." template and destroys it with the level.
//
// Its life is in ball_script.cpp, what it does in cups in ball_in_cup.cpp, what it does on touching
// things in ball_contacts.cpp, and how it shows all that in ball_look.cpp.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "play/ball/ball_palette.h"
#include "play/common/body_hold.h"
#include "play/common/play_object.h"
#include "play/common/undo_stack.h"
#include "play/elements/water/floating.h"
#include "play/obstacles/balloons/balloon_carrier.h"

namespace scoopwell {

class BasketScript;
class BombScript;
class CircleCollider;
class FaceScript;
class FlamableScript;
class PowerContainerScript;
class RigidBody;
class SurfaceSounds;
struct BallItem;

class BallScript : public Component, public PlayObject, public BalloonCarrier {
 public:
  void Setup(std::shared_ptr<BallItem> item, int ballIndex);

  bool paused() const { return hold_.held(); }
  // In a cup of its colour, where only an undo reaches it.
  bool isCaught() const { return inBasket && correctBasketColor; }

  // --- Cups

  // Finds the cup that the ball lies in, if any, and tells the game manager.
  void CheckBallInBasket();
  void UndoBallInBasket(bool correct);
  static BasketScript* FindBasket(const BallItem& item);

  // --- Pushes

  // `radius` is the bomb's size, 1 for an ordinary one.
  void BombDetonated(Vec2 center, float radius, float effectRadius);
  // The same, given what went off.
  void BombDidExplode(const BombScript& bomb);
  void BallDidExplode(const BallScript& ball);
  // Its own bomb goes off, and throws it away from what it touches.
  void Explode();
  void DidTilt(Vec3 tilt);
  // Its velocity, turned by up to a right angle to where the way is freest. The body is left alone.
  Vec2 FindBestDirection() const;

  // --- Look. A colour index is a `BallColor` number.

  void SetupColor(int colorIndex);
  Color GetBallColor(int colorIndex) const { return palette.ColorOf(colorIndex); }
  Material& GetBasketMaterial() const;
  // Each change of colour ends the fade that is under way.
  void ChangeColor(Color color);
  void FadeToColor(Color color, float duration);
  // Squishes as after a hit at that speed.
  void Bounce(float strength);

  void Pause() override;
  void Resume() override;
  void SaveStateForUndo() override;
  void RestoreStateForUndo() override;
  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Playback(const SolutionPlayback& move) override;
  void EditModeBegan() override;
  void EditModeEnded() override;
  void BallStartsMove(BallScript& ball) override;
  void BallStopsMove(BallScript& ball) override;

  void OnStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;
  void OnTriggerEnd(Collider& other) override { waterDropsInContact.Leave(other); }

  // --- Set by the template

  BallPalette palette;
  RigidBody* rigidBody = nullptr;
  CircleCollider* collider = nullptr;
  SurfaceSounds* sounds = nullptr;
  // Without one the ball takes no powers.
  PowerContainerScript* powerContainer = nullptr;
  // Each hangs under the one before. The first points at the last contact, the second is squished,
  // the third rolls with the body and has the size that shows, and the model turns upright.
  Node* rotateObject = nullptr;
  Node* scaleObject = nullptr;
  Node* innerRotateObject = nullptr;
  Node* model = nullptr;
  MeshRenderer* renderer = nullptr;
  // These two may be null. The shine is kept upright.
  Node* shineObject = nullptr;
  FaceScript* face = nullptr;
  // The model rights itself and the face leans towards the camera.
  bool autoTurn = false;

  // --- From its set-up

  // Shared with the level and the ball's cup.
  std::shared_ptr<BallItem> ballItem;
  // Names the ball in recorded solutions.
  int index = 0;
  // Its own cup. Pink balls, extra balls and basketballs have none.
  Ref<BasketScript> basket;
  // Null for a ball that cannot burn.
  FlamableScript* flamableScript = nullptr;
  float originalSize = 1;
  float originalMass = 1;

  // --- In play

  // The colour it has now, which need not be its record's.
  int ballColor = 0;
  // It lies in a cup, right or wrong; or, for a basketball, it has scored.
  bool inBasket = false;
  bool correctBasketColor = false;
  // The cup that caught it.
  Ref<BasketScript> goalBasket;
  bool isMoving = false;
  // At the start of this step, less what damping has taken since; in board units a second.
  float speed = 0;
  // Spikes and fire do it no harm.
  bool helmetOn = false;
  // This basketball has already had its successor made.
  bool respawned = false;
  DropsInContact waterDropsInContact;

 private:
  struct SavedProps {
    Vec2 pos;
    float rotation;
    Vec2 velocity;
    float angularVelocity;
    bool inBasket;
    bool correctBasketColor;
    int ballColor;
    std::shared_ptr<BallItem> inBasketItem;
  };

  void SwapFace();
  void SlowToRest();
  void ReportMotion();
  void Vanish();
  void Apply(const SavedProps& props);

  void EnterBasket(BasketScript& cup);
  void StayInBasket(BasketScript& cup);
  void CheckIfBallLeftBasket();
  void ForgetBasket();
  void DidHitBasket(const BasketScript& cup);
  Routine Rotate_CR();

  void RememberContact(Collider& other);
  void PointAt(Vec2 contactPoint);
  // True when the contact has killed the ball.
  bool DieOnSpikes(const Contact& contact);
  void SquishOnHit(float hitSpeed);
  void HitCup(const Node& part, float hitSpeed);
  void DropThroughHoop(const Node& inside);

  void TurnUpright();
  void LeanFaceToCamera();
  Routine Squish_CR(float strength);
  Routine FadeColor_CR(float duration, Color color);

  BodyHold hold_;
  UndoStack<SavedProps> savedProps_;
  // The velocity at the start of this step, and so before any contact in it.
  Vec2 vel_;
  Vec3 lastRecordedPos_;
  // The record of the cup it lies in.
  std::shared_ptr<BallItem> inBasketItem_;

  std::vector<Ref<Collider>> contacts_;
  // Where it touches something now, and where it last met anything but sand.
  Vec2 collisionPoint_;
  Vec2 lastContact_;
  float contactAngle_ = 0;
  float lastSquish_ = 0;
  float turn_ = 0;
  RoutineHandle fading_;
  RoutineHandle squishing_;
  RoutineHandle settling_;
  // Marks it in the editor when the editor draws no handles.
  Ref<Node> wireframe_;
};

}  // namespace scoopwell
