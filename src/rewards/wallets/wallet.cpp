#include "rewards/wallets/wallet.h"

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "core/qb_tune.h"
#include "data/player_data.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr float kCountSeconds = 0.75f;
// Experience keeps pace with the player's climb up the leaderboard.
constexpr float kLeaderboardCountSeconds = 1.5f;

struct Account {
  int (*amount)();
  void (*setAmount)(int);
  PlayerData::ChangeEvent& changed;
  int developerGrant;
};

const Account& AccountOf(Wallet::Kind kind) {
  static const Account kAccounts[] = {
      {PlayerData::coins, PlayerData::SetCoins, PlayerData::ChangeCoins, 100},
      {PlayerData::solutions, PlayerData::SetSolutions, PlayerData::ChangeHints, 1},
      {PlayerData::undos, PlayerData::SetUndos, PlayerData::ChangeUndos, 5},
      {PlayerData::xp, PlayerData::SetXP, PlayerData::ChangeXP, 100}};
  return kAccounts[static_cast<int>(kind)];
}

}  // namespace

void Wallet::Click() {
  // A player's build would otherwise hand out coins to anyone with an Alt key.
  if (!Input::Get().IsDeveloperShortcutHeld()) return;
  const Account& account = AccountOf(kind_);
  account.setAmount(account.amount() + account.developerGrant);
}

void Wallet::OnEnable() {
  if (!GameManager::instance) return;
  AccountOf(kind_).changed.Subscribe(this, &Wallet::OnChange);
  ShowAmount(AccountOf(kind_).amount());
}

void Wallet::OnDisable() {
  AccountOf(kind_).changed.Unsubscribe(this);
  counting_.Stop();
}

void Wallet::OnChange() { StartRoutine(counting_, Count_CR()); }

Routine Wallet::Count_CR() {
  const int from = shown_;
  const int to = AccountOf(kind_).amount();
  const bool slow = kind_ == Kind::XP && QBTune::gameGlobalsRemoteTune.leaderboard;
  const float seconds = slow ? kLeaderboardCountSeconds : kCountSeconds;
  co_await Animate(seconds, [&](float t) {
    ShowAmount(RoundToInt(QBLerp::EaseOutCubic(from, to, t, seconds)));
  });
  // Experience ends on what it counted to, so that a ladder that takes some meanwhile is not
  // shown before it climbs; the other amounts end on what the player has.
  ShowAmount(kind_ == Kind::XP ? to : AccountOf(kind_).amount());
}

void Wallet::ShowAmount(int amount) {
  shown_ = amount;
  label_.SetText(std::to_string(amount));
}

}  // namespace scoopwell
