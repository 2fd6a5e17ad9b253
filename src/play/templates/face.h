// The face that balls wear, made for a ball one unit across.
#pragma once

#include "platform/render/mesh.h"

namespace scoopwell {

class Node;

void BuildFace(Node& node);
// Two eyes cut into a ball that has no face, which only blink.
void BuildCarvedEyes(Node& node);

// The front of such a ball, a hair above its surface, for a picture as wide as the ball.
MeshPtr BallDecalMesh();

// Whatever lies on a ball is drawn in this order, and before all else that is see-through.
enum BallDecalOrder {
  kMarkingsOrder = -12,
  kSlimeOrder,
  kFadingBallOrder,
  kMouthOrder,
  kShineOrder,
  kEyeOrder,
  kIrisOrder
};

}  // namespace scoopwell
