/*
 * Fills two nodes that belong to no level, the confetti emitter and the ring of the recording
 * marker. Each builder sets its node's position and adds one component.
 */
#include "play/templates/board_effects.h"

#include "core/game_globals.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/ball/ball_palette.h"

namespace scoopwell {

void BuildLevelParty(Node& party) {
  party.SetLocalPosition({0, 19, 40});
  // A copy of the ball colours, so that white is added for the confetti alone.
  std::vector<Color> colors = BallPalette().ballColors;
  colors.push_back(kWhite);
  party.Add<ParticleEmitter>(ParticleStyle{
      .burst = 50,
      .rate = 70,
      .duration = 1.4f,
      .box = {24, 3, 6},
      .direction = {0, -1, 0},
      .spread = 50,
      .speed = {4, 16},
      .life = {3.2f, 4},
      .size = {0.5f, 0.8f},
      .angle = {0, 360},
      .spin = {200, 520},
      .gravity = {0, -12, 0},
      .drag = 1.1f,
      .colors = colors,
      .colorOverLife = {kWhite},
      .sizeOverLife = {1, 1, 1, 1, 1, 1, 0},
      .mesh = Share(shapes::Quad({1, 0.55f})),
      .material = Share(Material{.unlit = true, .doubleSided = true}),
  });
}

void BuildRecordingMarker(Node& marker) {
  // Far off to the left, so the ring stays out of sight until something moves it.
  marker.SetPosition({-1000, 0, 0});
  const Mesh ring =
      shapes::Torus(GameGlobals::cutRadius, 0.12f).Placed({.euler = shapes::kFacingViewer});
  // Ignoring depth keeps the ring visible where sand would cover it.
  marker.Add<MeshRenderer>(
      Share(ring),
      Share(Material{.color = Color::Hex(0xE8453C), .unlit = true, .ignoresDepth = true}));
}

}  // namespace scoopwell
