// The spawners of what flies about when sand is dug or something shatters.
#pragma once

#include "platform/render/mesh.h"

namespace scoopwell {

// A rough lump about a unit across, with as few triangles as will do: there are hundreds of them.
MeshPtr LumpMesh();

// "Splitter" (sand), "IceSplitter", "WallSplitter" and "RockSplitter".
void RegisterDebrisTemplates();

}  // namespace scoopwell
