// The templates of the bomb and of the two effects that every blast shows.
#pragma once

namespace scoopwell {

void RegisterBombTemplates();

}  // namespace scoopwell
