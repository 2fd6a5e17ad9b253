// The power-up pickup, and what each power looks like on a ball.
#pragma once

namespace scoopwell {

// The obstacle, in powers.cpp, along with the effects.
void RegisterPowerTemplates();
// "PowerUpBomb" and the other seven, in power_effects.cpp.
void RegisterPowerEffectTemplates();

}  // namespace scoopwell
