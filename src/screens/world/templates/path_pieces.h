// The looks and the animations of what stands on the stage world's path.
#pragma once

#include <cmath>
#include <string>

#include "platform/base/math.h"
#include "platform/render/mesh.h"

namespace scoopwell {

class Node;
class ParticleEmitter;

// How high a level button's top is above the ground.
inline constexpr float kButtonHeight = 0.55f;

void BuildLevelButton(Node& node);
void BuildProgressBall(Node& node);
// Beside the path, with its chest; it starts hidden.
void BuildScratchButton(Node& node);
void BuildChest(Node& node);
void BuildBasket(Node& node);
void BuildGate(Node& node);

// --- What they share

// A child that shows a mesh in its vertex colours.
Node& AddPiece(Node& parent, std::string name, MeshPtr mesh, Vec3 position = {});
// The board's ball, one unit across and facing the viewer, with a face that stays as it is.
void AddBallModel(Node& model);
// A fountain of confetti.
ParticleEmitter& AddParty(Node& parent, Vec3 position);

}  // namespace scoopwell
