/*
 * Contacts and triggers only note that something burning touched the ice, and the step turns that
 * note into one melt, however many touches there were. A hit that is fast enough for the other
 * thing's tag shatters the block at once. Shattering and the last melt both move the node to the
 * hidden layer, which also marks the ice as spent.
 */
#include "play/obstacles/breakables/ice_box_script.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/math/qb_lerp.h"
#include "platform/physics/contact.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/debris/splitter_script.h"
#include "play/elements/fire/flamable_part_script.h"

namespace scoopwell {
namespace {

// The area below which the block counts as gone.
constexpr float kMeltedSize = 0.1f;
constexpr float kMeltSeconds = 1;

// The speed above which a hit on such a thing shatters ice. Nothing for what never does.
std::optional<float> ShatteringSpeed(std::string_view tag) {
  using namespace tags;
  const auto isAny = [&](auto... these) { return ((tag == these) || ...); };
  if (isAny(kSplitter, kWater, kBalloon, kBall)) return std::nullopt;
  if (tag == kSoil) return 50;
  // A hit at 15 shatters ice against a rock, but not against a thing with an unlisted tag.
  return isAny(kStone, kRock, kBumper, kArc, kWall) ? 10 : 20;
}

}  // namespace

void IceBoxScript::OnStart() {
  startScale_ = node().scale();
  size_ = startSize_ = startScale_.x * startScale_.y;
}

void IceBoxScript::OnContactBegin(const Contact& contact) {
  // It may hit two things in one step.
  if (node().layer() == LayerNumber::Hidden) return;
  const Node& other = contact.other.node();
  const std::optional<float> limit = ShatteringSpeed(other.tag());
  if (limit && contact.relativeSpeed() > *limit) {
    Shatter(XY(other.position()), contact.relativeVelocity);
  }
}

void IceBoxScript::OnContactStay(const Contact& contact) {
  heated_ |= FlamablePartScript::IsBurning(contact.other);
}

void IceBoxScript::OnTriggerStay(Collider& other) {
  heated_ |= FlamablePartScript::IsBurning(other);
}

void IceBoxScript::OnStep() {
  // Reading the flag clears it, so melting stops once the fire is gone. A block of area 12 is
  // spent after 12 heated steps.
  if (std::exchange(heated_, false)) Melt();
}

void IceBoxScript::Shatter(Vec2 pos, Vec2 force) {
  node().SetLayer(LayerNumber::Hidden);
  if (Node* spawner = GameManager::instance->AddLevelObject("IceSplitter", node().position())) {
    spawner->Get<SplitterScript>()->InitIce(node(), pos, force);
  }
}

void IceBoxScript::Melt() { StartRoutine(melting_, Melt_CR()); }

Routine IceBoxScript::Melt_CR() {
  size_ = std::max(size_ - 1, 0.f);
  // The layer changes before the shrinking starts, so hits during the last animation no longer
  // shatter it.
  if (size_ < kMeltedSize) node().SetLayer(LayerNumber::Hidden);
  // Starts from the scale of the moment, which may be partway through an earlier melt.
  const Vec3 from = node().scale();
  const Vec3 to{XY(startScale_) * size_ / startSize_, startScale_.z};
  co_await Animate(kMeltSeconds, [&](float elapsed) {
    node().SetScale(QBLerp::EaseOutCubic(from, to, elapsed, kMeltSeconds));
  });
}

}  // namespace scoopwell
