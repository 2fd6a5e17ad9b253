// The look of the daily reward view.
#pragma once

namespace scoopwell {

class Node;

void BuildDailyRewardView(Node& node);

}  // namespace scoopwell
