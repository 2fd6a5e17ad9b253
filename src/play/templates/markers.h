// The obstacles that nobody sees: holes in the sand, piles of it, and the fail trigger.
#pragma once

namespace scoopwell {

void RegisterMarkerTemplates();

}  // namespace scoopwell
