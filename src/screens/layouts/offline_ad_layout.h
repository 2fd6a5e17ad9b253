// The look of the house advert.
#pragma once

namespace scoopwell {

class Node;

void BuildOfflineAd(Node& node);

}  // namespace scoopwell
