/*
 * Kicks bodies off a plate and plays the spring's movement as a small state machine. A contact
 * passes through the trigger to Bump, which pushes the body and starts the growing state; the
 * physics steps then lead through bouncing and shrinking back to idle. While the state is anything
 * but idle, further contacts are ignored. OnStart must come first, since it fits colliders and
 * models to the record's length and notes the place that the steps hold the bumper to.
 */
#include "play/obstacles/machines/bumper_script.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/level/play_events.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_random.h"
#include "core/model/obstacle.h"
#include "core/solution/solution_control.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/obstacles/obstacle_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr float kKickImpulse = 22;
constexpr LayerMask kKicked = MaskOf(LayerNumber::Ball, LayerNumber::Obstacle, LayerNumber::Hinge,
                                     LayerNumber::Spike, LayerNumber::StoneBall);

// In seconds.
constexpr float kGrowTime = 0.1f;
constexpr float kBounceTime = 0.3f;
constexpr float kShrinkTime = 0.3f;

// How much shorter than the bumper its colliders are, in board units.
constexpr float kTopInset = 2;
constexpr float kBaseInset = 0.4f;
constexpr float kLongestMiddlePiece = 2;

// Copies of the model, side by side and centred under `parent`.
void AddRow(Node& parent, const MeshRenderer& model, int count, float spacing, float width) {
  // Centres the row on zero: three pieces with a spacing of 2 lie at -2, 0 and 2.
  for (int i = 0; i < count; ++i) {
    const float x = spacing * (i - (count - 1) / 2.f);
    AddModel(parent, "Piece", model.mesh, model.sharedMaterial(), {x, 0, 0})
        .node()
        .SetScale({width, 1, 1});
  }
}

// Fills the extra length with middle pieces, in the plate's stretched units. A bumper of length 12
// has a stretch of 2 and a gap of 6, so it gets 3 pieces of local width 1, each 2 on the board.
// The stretch must be above 1, or the count is zero and divides the width.
void BuildFromPieces(const BumperScript::Plate& plate, float stretch) {
  // Switches off just the renderer; the node stays active because the middle pieces hang under it.
  plate.whole->SetEnabled(false);
  for (MeshRenderer* end : {plate.left, plate.right}) {
    end->node().SetActive(true);
    // Cancels the stretch, so that the round ends keep their shape.
    end->node().SetScale({1 / stretch, 1, 1});
  }
  const float gap = (stretch - 1) * BumperScript::kModelLength;
  const int count = static_cast<int>(std::ceil(gap / kLongestMiddlePiece));
  const float width = gap / stretch / count;
  AddRow(plate.whole->node(), *plate.middle, count, width, width);
}

void BuildSprings(MeshRenderer& spring, float stretch) {
  spring.SetEnabled(false);
  // One spring for each whole model length. The max below keeps a single spring, as at a stretch
  // of 1.5, from dividing by zero.
  const int count = static_cast<int>(stretch);
  AddRow(spring.node(), spring, count, stretch / std::max(count - 1, 1), 1 / stretch);
}

}  // namespace

void BumperScript::OnStart() {
  SetHeight(minHeight);
  const float stretch = node().Get<ObstacleScript>()->obstacle->length / kModelLength;
  // The insets are divided by the stretch because the node's scale multiplies them again: at
  // length 12 the top is 5 local units, which makes 10 on the board.
  bumperCollider->SetSize({kModelLength - kTopInset / stretch, 0.7f});
  springCollider->SetSize({kModelLength - kBaseInset / stretch, 1});
  bottomCollider->SetSize({kModelLength - kBaseInset / stretch, 0.6f});
  if (stretch > 1) {
    BuildFromPieces(bumper, stretch);
    BuildFromPieces(bottom, stretch);
    BuildSprings(*spring, stretch);
  }
  rb->SetType(BodyType::Kinematic);
  startPos_ = node().position();
}

// Moves the top and scales the spring together, so that the spring's end stays with the plate.
void BumperScript::SetHeight(float height) {
  bumper.whole->node().SetLocalPosition({0, height, 0});
  spring->node().SetScale({1, height, 1});
}

void BumperScript::Bump(const Contact& contact) {
  RigidBody* body = contact.other.body();
  if (state != BumperState::idle || !body) return;
  // The push follows the bumper's own up direction, not the contact's, so a tilted bumper kicks at
  // a slant.
  body->AddImpulseAt(kKickImpulse * XY(node().up()), contact.point);
  BumpNow();
}

void BumperScript::BumpNow() {
  // If the event is turned down, the state stays idle, with neither sound nor movement.
  if (!GameManager::instance->events().TriggerBumper(*node().Get<ObstacleScript>())) return;
  if (SettingsView::instance->soundOn()) {
    audioSource->SetPitch(QBRandom::Range(0.95f, 1.05f));
    audioSource->Play();
  }
  Enter(BumperState::growing, kGrowTime);
}

void BumperScript::Enter(BumperState next, float duration) {
  state = next;
  elapsedTime_ = 0;
  duration_ = duration;
}

void BumperScript::OnStep() {
  if (node().position() != startPos_) node().SetPosition(startPos_);
  // A shown solution halts the spring at its present height; the state and the elapsed time are
  // kept.
  if (state == BumperState::idle || GameManager::instance->solutions().isShowingSolution) return;
  MoveSpring();
}

void BumperScript::MoveSpring() {
  // The curves take the time before this step, so each stage begins exactly at its starting
  // height.
  const float elapsed = elapsedTime_;
  elapsedTime_ = std::min(duration_, elapsed + Time::Get().step());
  const bool done = elapsedTime_ >= duration_;
  if (state == BumperState::growing) {
    SetHeight(QBLerp::EaseOutCubic(minHeight, maxHeight, elapsed, duration_));
    if (done) Enter(BumperState::bouncing, kBounceTime);
  } else if (state == BumperState::bouncing) {
    SetHeight(QBLerp::EaseOutBounce(maxHeight, middleHeight, elapsed, duration_));
    if (done) Enter(BumperState::shrinking, kShrinkTime);
  } else {
    // The curve, being one step behind, would stop just short of the end, so the last step sets
    // the resting height itself.
    SetHeight(done ? minHeight
                   : QBLerp::EaseInOutCubic(middleHeight, minHeight, elapsed, duration_));
    if (done) state = BumperState::idle;
  }
}

// Also runs while a contact lasts, so a ball left lying on the plate is kicked again once the
// bumper is idle.
void BumperTrigger::OnContactStay(const Contact& contact) {
  if (HasLayer(kKicked, contact.otherObject().layer())) bumper_.Bump(contact);
}

}  // namespace scoopwell
