// The look of a wallet: its icon and its amount in a pill.
#pragma once

#include "platform/ui/rect_transform.h"
#include "rewards/wallets/wallet.h"

namespace scoopwell {

class Button;

inline constexpr Vec2 kWalletSize{112, 36};

// Its node is named "coins", "solutions", "undos" or "xp".
Button& AddWallet(Node& parent, Wallet::Kind kind, const Placement& placement);

}  // namespace scoopwell
