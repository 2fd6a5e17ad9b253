// How a sticky balloon ties itself to things, and lets go.
#include "core/math/qb_lerp.h"
#include "editor/level_editor.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/common/clip_choice.h"
#include "play/common/tags.h"
#include "play/obstacles/balloons/balloon2_script.h"
#include "play/obstacles/obstacle_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// In board units, whatever the balloon's size. What sets the trigger off must be within reach.
constexpr float kAnchorReach = 0.75f;
constexpr float kTriggerRadius = 0.5f;

constexpr float kFlashSeconds = 1;
constexpr float kFlashSize = 1.5f;
constexpr float kFlashWhiteness = 0.75f;

}  // namespace

// By the end of the frame, everything else in the level stands in its place.
Routine Balloon2Script::CheckPegsLate() {
  co_await EndOfFrame();
  // While this waited, the trigger may have tied the balloon or it may have popped, so both are
  // tested only now.
  if (!stickyAnchor->stuck && !isPopped()) CheckAndSetupHingeJoints(false);
}

// Deals with the first suitable collider that the query returns, which need not be the nearest,
// and ends there, so one call makes at most one hinge.
void Balloon2Script::CheckAndSetupHingeJoints(bool stickySound) {
  const Vec2 place = XY(anchor->node().position());
  for (const Collider* found : Physics::Get().OverlapCircle(place, kAnchorReach, hingeLayerMask)) {
    // The balloon's own colliders may lie within reach, and it must not be tied to itself.
    if (found->body() == rigidBody || found->isTrigger()) continue;
    if (found->body()) {
      TieTo(*found->body());
      if (stickySound && SettingsView::instance->soundOn()) StickySound();
    } else if (found->node().tag() != tags::kAccelerator) {
      // Without a body there is no carrier to tell, so TieTo is left out.
      AddHinge(nullptr);
    }
    return;
  }
}

void Balloon2Script::AddHinge(RigidBody* body) {
  // Kept so that RemoveConnected can take the joint away.
  hinge_ = node().Add<HingeJoint>();
  hinge_->SetAnchor(kTiePoint);
  hinge_->SetConnectedBody(body);
  hinge_->SetCollideConnected(true);
}

void Balloon2Script::TieTo(RigidBody& body) {
  AddHinge(&body);
  stickyAnchor->stuck = true;
  // Either lookup may find nothing. A carrier that is found must list the balloon, or it could not
  // make it let go later.
  state_.connectedObstacle = body.node().Get<ObstacleScript>();
  state_.connectedBall = body.node().Get<BallScript>();
  if (state_.connectedObstacle) state_.connectedObstacle->AddBalloon(*this);
  if (state_.connectedBall) state_.connectedBall->AddBalloon(*this);
}

// A carrier calls this while it walks its own list, so nothing here may change that list.
void Balloon2Script::RemoveConnected() {
  anchorGroup().SetActive(false);
  if (hinge_) hinge_->DestroyComponent();
}

void Balloon2Script::StickySound() {
  stickySource->Play(ChooseAnyClip(stickyClips));
  StartRoutine(flashing_, Sticky_CR());
}

// Each frame counts as one physics step.
Routine Balloon2Script::Sticky_CR() {
  // Read before the first change, as the end of the flash puts this glow back.
  const Color rest = renderer->material().emission;
  const Color bright = Mix(rest, kWhite, kFlashWhiteness);
  const auto show = [&](float size, Color glow) {
    anchor->node().SetScale(size);
    for (MeshRenderer* part : {anchor, knot, knot2}) part->material().emission = glow;
  };
  for (float t = 0; t < kFlashSeconds; t += Time::Get().step()) {
    show(QBLerp::EaseOutBounce(kFlashSize, 1, t, kFlashSeconds),
         QBLerp::EaseOutCubic(bright, rest, t, kFlashSeconds));
    co_await NextFrame();
  }
  // The loop ends before it has shown the final values, so they are set outright.
  show(1, rest);
}

void StickyAnchorScript::OnStart() {
  // The radius is in the node's own space: at scale 2 it is set to 0.25, which comes to 0.5 board
  // units.
  node().Get<CircleCollider>()->SetRadius(kTriggerRadius / node().worldScale().x);
}

void StickyAnchorScript::OnTriggerBegin(Collider& other) {
  if (stuck || LevelEditor::IsEditing()) return;
  Log("anchor hit: {}", other.node().name());
  balloon.CheckAndSetupHingeJoints(true);
}

}  // namespace scoopwell
