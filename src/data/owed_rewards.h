// Rewards that the player has earned but that an animation has yet to count into a wallet. They are
// stored from the moment they are owed, so the next start pays what a killed game could not.
#pragma once

namespace scoopwell::owed_rewards {

enum class Kind { Coins, Solutions, Undos, Experience };

void Add(Kind kind, int amount);
// Moves everything that is owed into the wallets.
void Pay();

}  // namespace scoopwell::owed_rewards
