/*
 * Fills a node with the effect for a caught ball: a script, and three emitters for a ring, stars
 * and confetti, each on a named child of its own. Each emitter lets off a single burst. The styles
 * are fixed here, and nothing depends on the ball or the cup.
 */
#include "play/templates/goal_party.h"

#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/cups/goal_party_script.h"

namespace scoopwell {
namespace {

// From the depth of the balls to in front of the sand.
constexpr float kForward = -3.6f;

// Gives the emitter its own node, so that it can be brought towards the viewer, who is on the side
// of negative z, without moving the party's node.
void AddEmitter(Node& party, std::string name, ParticleStyle style) {
  Node& node = party.AddChild(std::move(name));
  node.SetLocalPosition({0, 0, kForward});
  node.Add<ParticleEmitter>(std::move(style));
}

}  // namespace

void BuildGoalParty(Node& node) {
  node.Add<GoalPartyScript>();
  // A single picture that swells as it fades: with a size of 15, the curve takes it from 4.5 units
  // across to the full 15 in 0.45 of life.
  AddEmitter(node, "Ring",
             {.burst = 1,
              .life = 0.45f,
              .size = 15,
              .colorOverLife = {kWhite, kWhite.WithAlpha(0.6f), kWhite.WithAlpha(0)},
              .sizeOverLife = {0.3f, 0.7f, 0.9f, 1},
              .picture = Picture("Effects/GoalRing")});
  // The pull along z is away from the viewer, so the stars sink back as they fall.
  AddEmitter(node, "Stars",
             {.burst = 14,
              .radius = 0.8f,
              .spread = 65,
              .speed = {16, 30},
              .life = {0.8f, 1.2f},
              .size = {1.2f, 2.3f},
              .angle = {0, 360},
              .spin = {-260, 260},
              .gravity = {0, -14, 6},
              .drag = 2.2f,
              .colors = {Color::Hex(0xFFE14D), Color::Hex(0xFFF6C9), kWhite},
              .colorOverLife = {kWhite},
              .sizeOverLife = {0.4f, 1, 1, 0.8f, 0},
              .picture = Picture("Effects/GoalStar")});
  // Shared by all parties, and scaled by each scrap's size: at 0.6 a scrap measures 0.6 by 0.33.
  static const MeshPtr kPaper = Share(shapes::Quad({1, 0.55f}));
  // Drawn as a mesh instead of a picture. The paper has to be double-sided, or a scrap would
  // vanish whenever its back is turned, and unlit, so that its colour holds.
  AddEmitter(node, "Confetti",
             {.burst = 60,
              .radius = 1,
              .spread = 40,
              .speed = {18, 46},
              .life = {1.2f, 2},
              .size = {0.6f, 1},
              .angle = {0, 360},
              .spin = {300, 720},
              .gravity = {0, -16, 0},
              .drag = 2.8f,
              .colors = {Color::Hex(0x4CC94F), Color::Hex(0xFFD23F), Color::Hex(0x3F9BFF),
                         Color::Hex(0xFF7EB6), Color::Hex(0xFF5A4A), kWhite},
              .colorOverLife = {kWhite},
              .sizeOverLife = {1, 1, 1, 1, 0},
              .mesh = kPaper,
              .material = Share(Material{.unlit = true, .doubleSided = true})});
}

}  // namespace scoopwell
