// Where the scratch card is in its day.
#pragma once

#include <cstdint>

namespace scoopwell {

// `init` once dealt, `scratching` from the first press, `completed` when every box is open.
enum class ScratchState : std::int32_t { hide, init, scratching, completed };

}  // namespace scoopwell
