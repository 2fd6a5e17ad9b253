// The templates of what a ball collects: coins and stars.
#pragma once

namespace scoopwell {

void RegisterPickupTemplates();

}  // namespace scoopwell
