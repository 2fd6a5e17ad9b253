// What every level stands on. Each builder fills one node of the game scene.
#pragma once

namespace scoopwell {

class Node;

// The container of the sand pieces, with the `SandTerrain`. Keep it at the origin.
void BuildSoil(Node& soil);
// The `BoardFrameScript` and its five parts. Keep it at the origin.
void BuildBoardFrame(Node& frame);
// Two children of the play camera: the `GradientSprite`, and the pool of light on the sand.
void BuildBackdrop(Node& backdrop);
void BuildSpotlight(Node& spotlight);
// The sun: a `Light` from the upper left.
void BuildDirectionalLight(Node& sun);

// The sand piece and the spawners of debris.
void RegisterBoardTemplates();

}  // namespace scoopwell
