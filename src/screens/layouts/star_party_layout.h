// The look of a star burst.
#pragma once

#include "platform/ui/rect_transform.h"

namespace scoopwell {

class StarParty;

// Its stars start from the outline of `placement` and are drawn over the parent's earlier children.
StarParty& AddStarParty(Node& parent, const Placement& placement);

}  // namespace scoopwell
