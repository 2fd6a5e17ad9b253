// The heavy, loose obstacles: stone blocks, rocks and blocks of ice.
#pragma once

namespace scoopwell {

void RegisterStoneworkTemplates();

}  // namespace scoopwell
