/*
 * Builds the pill for one kind of amount and binds its button to the Wallet that keeps the label
 * current.
 */
#include "rewards/wallets/wallet_layout.h"

#include "screens/layouts/widgets.h"

namespace scoopwell {

Button& AddWallet(Node& parent, Wallet::Kind kind, const Placement& placement) {
  struct Look {
    const char* name;
    const char* icon;
    Color tint = kWhite;
  };
  // Indexed by Wallet::Kind, so the rows must keep the order of that enum.
  constexpr Look kLooks[] = {
      {"coins", "Coin"}, {"solutions", "Bulb"}, {"undos", "Undo", palette::kBlue}, {"xp", "XP"}};
  const Look& look = kLooks[static_cast<int>(kind)];

  Node& pill = AddShape(parent, look.name, placement, kPlain.lip, kRound).node();
  AddShape(pill, "Face", at::Fill(2), palette::kCream, kRound);
  AddIcon(pill, look.icon, at::Left({42, 42}, -6), look.tint);
  // The icon ends at -6 + 42 = 36, so the text starts at 38 to clear it.
  Text& label = AddLabel(pill, "0", at::Fill(38, 2, 12, 3), kHeading.Sized(20));
  label.style.wrap = false;

  auto& button = pill.Add<Button>();
  button.clicked.Subscribe(&pill.Add<Wallet>(kind, label), &Wallet::Click);
  return button;
}

}  // namespace scoopwell
