/*
 * Keeps one mood and lets it decide the mouth and where the eyes look. The ball's calls set the
 * mood, and each frame the pointer may change it too; the frame then picks a target, moves both
 * irises and sings if the mood allows. Blinking runs beside this as a routine that other calls
 * restart or stop.
 */
#include "play/ball/face_script.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sand/sand_digger.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/ball/blink.h"

namespace scoopwell {
namespace {

constexpr float kGlanceAtContactTime = 0.2f;
// With nothing to look at, the share of its offset that an iris keeps from frame to frame.
constexpr float kIrisOffsetKept = 0.75f;
constexpr float kIrisDepth = -0.01f;

}  // namespace

void FaceScript::OnStart() {
  // Drawn first, since `Blink_CR` begins by waiting this long.
  timeToBlink_ = blink::DrawPause();
  StartRoutine(blinking_, Blink_CR());
  SetState(FaceState::idle);
}

void FaceScript::Move() {
  // Rolling on does not end a bounce; `StopMove` and `Fall` do.
  if (!isAbsorbed() && state_ != FaceState::bounce) SetState(FaceState::moved);
}

void FaceScript::StopMove() {
  if (!isAbsorbed()) SetState(FaceState::idle);
}

void FaceScript::Fall() {
  if (isAbsorbed()) return;
  SetState(FaceState::moved);
  // Keeps the eyes open until a bounce or `Happy` starts the blinking again.
  blinking_.Stop();
  SetFrame(0);
}

void FaceScript::Bounce(Vec2 contactPoint) {
  contactPos_ = contactPoint;
  if (state_ == FaceState::happy) return;

  SetState(FaceState::bounce);
  SetFrame(blink::kShutFrame);
  // `SetFrame` puts in a picture from the blink and hides the irises, so the bounce picture must
  // come after it.
  leftEye->picture = rightEye->picture = bounceEye;
  timeToBlink_ = blink::kShutTime;
  StartRoutine(blinking_, Blink_CR());
  StartRoutine(resettingContact_, ResetContact_CR());
}

void FaceScript::Happy() {
  // Comes before the flag: once `isHappy` is set, `SetState` no longer changes the mouth.
  SetState(FaceState::happy);
  isHappy = true;
  SetFrame(0);
  StartRoutine(blinking_, Blink_CR());
}

void FaceScript::LookAtBall(BallScript& other) {
  SetState(FaceState::lookAtMovingBall);
  watchBall_ = other;
}

void FaceScript::StopLookAtBall() {
  SetState(FaceState::idle);
  watchBall_ = nullptr;
  lookPos_.reset();
}

void FaceScript::OnFrame() {
  if (!ball) return;
  ChooseWhereToLook();
  MoveIris(leftEye->node(), leftIris, leftOffset_);
  MoveIris(rightEye->node(), rightIris, rightOffset_);
  Sing();
}

void FaceScript::SetState(FaceState state) {
  if (!faces.empty() && !isHappy) face->material().texture = faces.at(static_cast<int>(state));
  state_ = state;
}

void FaceScript::SetFrame(int frame) {
  // A blink with too few frames stops at its last: with a single one, 2 becomes 0 and the irises
  // stay on.
  frame_ = std::min<int>(frame, frames.size() - 1);
  leftEye->picture = rightEye->picture = frames.at(frame_);
  for (Node* iris : {leftIris, rightIris}) {
    if (iris) iris->SetActive(frame_ == 0);
  }
}

void FaceScript::ChooseWhereToLook() {
  const bool held = Input::Get().pointerHeld();
  switch (state_) {
    case FaceState::bounce:
      // Returning here also skips the release check at the end, so lifting the finger does not end
      // a bounce.
      return;
    case FaceState::lookAtMovingBall:
      if (watchBall_) lookPos_ = XY(watchBall_->node().position());
      return;
    case FaceState::moved:
    case FaceState::idle:
      if (held) {
        SetState(FaceState::look);
        contactPos_.reset();
        resettingContact_.Stop();
      } else {
        lookPos_ = contactPos_;
      }
      // This shows only while there is nowhere to look: 0.075 shrinks to about 0.056, then 0.042,
      // as the iris drifts back to the middle.
      leftOffset_ *= kIrisOffsetKept;
      rightOffset_ *= kIrisOffsetKept;
      break;
    case FaceState::happy:
    case FaceState::look:
      if (held) {
        lookPos_ = GameManager::instance->digger().lastMousePos;
      } else if (state_ == FaceState::look) {
        SetState(FaceState::idle);
      }
      break;
  }
  if (Input::Get().pointerReleased()) SetState(FaceState::idle);
}

void FaceScript::MoveIris(const Node& eye, Node* iris, Vec2& offset) const {
  if (!iris) return;
  if (lookPos_) {
    const Vec2 sight = *lookPos_ - XY(eye.position());
    // The irises move in the eye's own axes, which turn with the ball. For an eye turned a quarter
    // to the left, a target to the right in the world gives (0, -1), so the iris goes to (0,
    // -0.075).
    const Vec2 inEye(glm::dot(sight, XY(eye.right())), glm::dot(sight, XY(eye.up())));
    offset = Normalized(inEye) * eyeRadius;
  }
  iris->SetLocalPosition({offset, kIrisDepth});
}

void FaceScript::Sing() {
  const bool atEase = state_ == FaceState::idle || state_ == FaceState::look;
  if (!atEase || isHappy || song.empty()) return;

  const AudioSource& music = *GameManager::instance->musicSource;
  const float progress = music.isPlaying() ? music.time() / music.clip().length() : 0;
  // The remainder catches a progress of 1: with 8 notes, 8 % 8 wraps to the first note instead of
  // reading past the end.
  const int note = song[static_cast<std::size_t>(progress * song.size()) % song.size()];
  face->material().texture = note > 0 ? singFaces.at(note) : faces.at(static_cast<int>(state_));
}

Routine FaceScript::Blink_CR() {
  co_await Seconds(timeToBlink_);
  while (true) {
    // With 5 frames, 4 is the last: the next turn opens the eyes at 0 and draws a new pause.
    const bool done = frame_ + 1 >= std::ssize(frames);
    SetFrame(done ? 0 : frame_ + 1);
    if (done) timeToBlink_ = blink::DrawPause();
    const float wait = done ? timeToBlink_ : blink::kFrameTime;
    co_await Seconds(wait);
  }
}

Routine FaceScript::ResetContact_CR() {
  co_await Seconds(kGlanceAtContactTime);
  contactPos_.reset();
}

}  // namespace scoopwell
