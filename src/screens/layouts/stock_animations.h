// The motion that the stock animations share with those of the stage world.
#pragma once

namespace scoopwell {

// Swings to and fro that many times between t = 0 and 1, dying away.
float Wobble(float t, float swings);

}  // namespace scoopwell
