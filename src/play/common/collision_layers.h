// Which layers meet which, as solids and as triggers.
#pragma once

namespace scoopwell {

class Physics;

// Sets the whole table. The game scene does so as it is built.
void SetupCollisionLayers(Physics& physics);

}  // namespace scoopwell
