// The look of a stage picker's pages.
#pragma once

#include "platform/base/math.h"

namespace scoopwell {

class Node;

inline constexpr Vec2 kStagePageSize{304, 488};

void BuildStagePage(Node& node);
void BuildStagePlaceholder(Node& node);

}  // namespace scoopwell
