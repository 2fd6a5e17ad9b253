// A ball's face: a mouth for each mood, eyes that blink, and irises that follow the finger, a bump
// or another ball. It hangs under its ball's model, and the ball tells it what happens.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace scoopwell {

class BallScript;
class MeshRenderer;
class SpriteRenderer;

enum class FaceState { moved, happy, idle, bounce, look, lookAtMovingBall };

class FaceScript : public Component {
 public:
  void Move();
  void StopMove();
  void Fall();
  void Bounce(Vec2 contactPoint);
  // The smile stays for the rest of the level, whatever the mood does.
  void Happy();
  void LookAtBall(BallScript& other);
  void StopLookAtBall();

  FaceState state() const { return state_; }
  int frame() const { return frame_; }

  void OnStart() override;
  void OnFrame() override;

  // The eye through one blink, the open eye first.
  std::vector<Picture> frames;
  Picture bounceEye;
  // By `FaceState`.
  std::vector<TexturePtr> faces;
  // The song holds indices into `singFaces`, spread evenly over the music; 0 is a closed mouth.
  std::vector<TexturePtr> singFaces;
  std::vector<int> song;

  SpriteRenderer* leftEye = nullptr;
  SpriteRenderer* rightEye = nullptr;
  Node* leftIris = nullptr;
  Node* rightIris = nullptr;
  MeshRenderer* face = nullptr;
  // How far an iris goes from the middle, in its eye's units.
  float eyeRadius = 0.075f;
  // Without one the face only blinks.
  BallScript* ball = nullptr;

  bool isHappy = false;

 private:
  bool isAbsorbed() const {
    return state_ == FaceState::happy || state_ == FaceState::lookAtMovingBall;
  }
  void SetState(FaceState state);
  void SetFrame(int frame);
  void ChooseWhereToLook();
  void MoveIris(const Node& eye, Node* iris, Vec2& offset) const;
  void Sing();

  Routine Blink_CR();
  Routine ResetContact_CR();

  FaceState state_ = FaceState::idle;
  int frame_ = 0;
  float timeToBlink_ = 0;
  std::optional<Vec2> contactPos_;
  std::optional<Vec2> lookPos_;
  Vec2 leftOffset_;
  Vec2 rightOffset_;
  Ref<BallScript> watchBall_;
  RoutineHandle blinking_;
  RoutineHandle resettingContact_;
};

}  // namespace scoopwell
