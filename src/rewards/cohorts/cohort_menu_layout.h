// The look of the cohort test menu.
#pragma once

namespace scoopwell {

class Node;

void BuildCohortMenuView(Node& node);

}  // namespace scoopwell
