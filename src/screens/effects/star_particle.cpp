#include "screens/effects/star_particle.h"

#include "core/math/qb_lerp.h"
#include "core/math/qb_math.h"
#include "core/math/qb_random.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {
namespace {

// At a `speed` of 1: canvas units a second, and seconds.
constexpr float kLaunchSpeed = 300;
constexpr float kLife = 3;
// At this speed the tail has its own length.
constexpr float kTailSpeed = 150;
// As a share of the outline.
constexpr float kStartJitter = 0.1f;

// From the rectangle's centre, `share` of the way clockwise from its upper left corner. Beyond 1 it
// runs on up the line of the left edge.
Vec2 PointOnOutline(Vec2 size, float share) {
  float way = share * 2 * (size.x + size.y);
  Vec2 point = Vec2(-size.x, size.y) / 2.f;
  for (const Vec2& edge : {Vec2(size.x, 0), Vec2(0, -size.y), Vec2(-size.x, 0)}) {
    const float along = std::min(way, glm::length(edge));
    point += Normalized(edge) * along;
    way -= along;
  }
  return point + Vec2(0, way);
}

}  // namespace

void StarParticle::Init(const RectTransform& party, int index, int amount, float canvasScale,
                        float maxSpeed) {
  canvasScale_ = canvasScale;
  const Vec2 size = party.size();
  const float share = static_cast<float>(index) / amount + QBRandom::value() * kStartJitter;
  Vec2 outward = PointOnOutline(size, share) * canvasScale;
  pos_ = XY(party.node().position()) + outward;
  node().SetPosition2D(pos_);

  // A wide rectangle still bursts evenly in all directions.
  if (size.x > 0 && size.y > 0) outward.x /= size.x / size.y;
  if (onlyUp) outward.y = std::abs(outward.y);
  const float speed = QBRandom::Range(0.25f * maxSpeed, maxSpeed);
  move_ = Normalized(outward) * speed * kLaunchSpeed;
  star->SetScale(QBRandom::Range(0.5f, 1.5f));
  StartRoutine(Count_CR(speed * kLife));
}

void StarParticle::OnFrame() {
  const float seconds = Time::Get().unscaledDelta();
  move_.y -= gravity * seconds;
  pos_ += move_ * canvasScale_ * seconds;
  node().SetPosition2D(pos_);
  if (!tail) return;
  tail->SetScale({tail->scale().x, glm::length(move_) / kTailSpeed, 1});
  tail->SetLocalAngle(-QBMath::GetAngle(move_.x, move_.y, true));
}

void StarParticle::OnDisable() {
  CallAfter(0, [this] { node().Destroy(); });
}

Routine StarParticle::Count_CR(float seconds) {
  co_await Animate(
      seconds, [&](float t) { node().SetScale(QBLerp::EaseInOutCubic(1.f, 0.001f, t, seconds)); });
  node().Destroy();
}

}  // namespace scoopwell
