// The powers that a pickup can give a ball.
#pragma once

#include "platform/base/named_enum.h"

namespace scoopwell {

// Stored by number, in an obstacle's `power`: only ever append.
SCOOPWELL_NAMED_ENUM(PowerType, Bomb, Large, Small, Reverse, Helmet, ReColor, Slime, Multi);

}  // namespace scoopwell
