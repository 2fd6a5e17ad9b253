// How the fire's progress shows on the meshes of a burning object (shaders/burning.frag).
#pragma once

namespace scoopwell {

class Node;

// Each runs from 0 to 1.
struct Charring {
  float blackness = 0;
  // How brightly the cracks in the char glow.
  float embers = 0;
  float dissolveProgress = 0;
};

// Shows it on every mesh from `fuel` down. Their own colours are left alone, so a ball can still
// be painted while it heals.
void ShowCharring(const Node& fuel, Charring charring);

}  // namespace scoopwell
