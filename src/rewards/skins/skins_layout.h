// The look of the skin shop and of the buttons that open it.
#pragma once

#include "platform/ui/rect_transform.h"

namespace scoopwell {

class ButtonScript;

void BuildSkinsView(Node& node);

// A round button, named "skins", that shows the skin being worn.
ButtonScript& AddSkinsButton(Node& parent, const Placement& placement);

}  // namespace scoopwell
