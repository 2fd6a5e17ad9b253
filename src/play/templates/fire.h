// The templates of flames and of the fire ball, and what makes any other template burn.
#pragma once

#include "play/elements/fire/flamable_script.h"

namespace scoopwell {

// For the end of a builder. Every collider on the object meets fire and water, and flames rise from
// the meshes on those nodes and from the one on `flaming`.
FlamableScript& MakeFlamable(Node& object, Node* flaming = nullptr);

void RegisterFireTemplates();

}  // namespace scoopwell
