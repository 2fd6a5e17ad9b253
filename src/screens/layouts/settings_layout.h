// The look of the settings screen and the credits.
#pragma once

namespace scoopwell {

class Node;

void BuildSettingsView(Node& node);
void BuildCreditsView(Node& node);

}  // namespace scoopwell
