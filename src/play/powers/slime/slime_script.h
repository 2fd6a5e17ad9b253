// Draws a blob in a ball's colour round a ring of moving points, one unit outside them.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace scoopwell {

class BallScript;
class MeshRenderer;
class SoftOutline;
class SpriteRenderer;

class SlimeScript : public Component {
 public:
  static constexpr float kThickness = 1;

  void OnLateFrame() override;

  // --- Set by the template

  // Children of its node, counter-clockwise. Both shapes have a knot for each.
  std::vector<Node*> points;
  SoftOutline* spriteShape = nullptr;
  SoftOutline* shineShape = nullptr;
  // These take the ball's colour.
  MeshRenderer* spriteShapeRenderer = nullptr;
  std::vector<SpriteRenderer*> sprites;
  // The ball that it hangs under.
  BallScript* ball = nullptr;

  float opacity = 1;

 private:
  void TakeColor();
  void FollowPoints();
};

}  // namespace scoopwell
