/*
 * Colours the blob and bends its outline round the ring of points, late in the frame when they
 * have moved. The filled shape and the shine on it get the same knots, so that they keep to one
 * curve.
 */
#include "play/powers/slime/slime_script.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/powers/slime/soft_outline.h"

namespace scoopwell {
namespace {

// A handle's length, as a share of the way to the neighbouring point.
constexpr float kTangentShare = 0.75f;
constexpr float kThicknessWhenCrowded = 1.1f;

}  // namespace

void SlimeScript::OnLateFrame() {
  if (ball) TakeColor();
  if (spriteShape) FollowPoints();
  // Cancels the ball's rolling. `JellyRing` takes its spokes for directions in the world, and the
  // sag would otherwise turn with the ball.
  node().SetRotation({});
}

// In every frame, for a ball can change its colour and the blob is all that shows of it.
void SlimeScript::TakeColor() {
  const Color color = ball->palette.MainToneOf(ball->ballColor).WithAlpha(opacity);
  for (SpriteRenderer* sprite : sprites) sprite->color = color;
  if (spriteShapeRenderer) SetGlowingColor(spriteShapeRenderer->material(), color);
  if (shineShape) shineShape->node().Get<MeshRenderer>()->material().color.a = opacity;
}

void SlimeScript::FollowPoints() {
  const int count = static_cast<int>(points.size());
  const auto pointAt = [&](int i) { return XY(points[(i + count) % count]->localPosition()); };
  Vec2 middle;
  for (int i = 0; i < count; ++i) middle += pointAt(i) / static_cast<float>(count);

  for (int i = 0; i < count; ++i) {
    const Vec2 previous = pointAt(i - 1), point = pointAt(i), next = pointAt(i + 1);
    const Vec2 outwards = Normalized(point - middle);
    // The handles run parallel to the line between both neighbours, so the curve passes through
    // the knot without a kink. With the next point 4 away, the right handle is 3 long.
    const Vec2 along = kTangentShare * Normalized(next - previous);
    SoftOutline::Knot knot{point + kThickness * outwards, -glm::distance(previous, point) * along,
                           glm::distance(next, point) * along};
    // If either shape refuses the knot, both try again a little further out, so they stay alike.
    // Refused once more, a knot keeps its last place.
    if (!spriteShape->SetKnot(i, knot) || !shineShape->SetKnot(i, knot)) {
      knot.position = point + kThicknessWhenCrowded * outwards;
      spriteShape->SetKnot(i, knot);
      shineShape->SetKnot(i, knot);
    }
  }
  spriteShape->Redraw();
  shineShape->Redraw();
}

}  // namespace scoopwell
