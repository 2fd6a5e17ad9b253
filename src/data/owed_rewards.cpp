#include "data/owed_rewards.h"

#include "data/player_data.h"
#include "platform/storage/preferences.h"

namespace scoopwell::owed_rewards {
namespace {

struct Account {
  const char* key;
  int (*balance)();
  void (*setBalance)(int);
};

// By `Kind`.
constexpr Account kAccounts[] = {
    {"owed_coins", PlayerData::coins, PlayerData::SetCoins},
    {"owed_solutions", PlayerData::solutions, PlayerData::SetSolutions},
    {"owed_undos", PlayerData::undos, PlayerData::SetUndos},
    {"owed_xp", PlayerData::xp, PlayerData::SetXP},
};

}  // namespace

void Add(Kind kind, int amount) {
  const char* key = kAccounts[static_cast<int>(kind)].key;
  Preferences::Get().SetInt(key, Preferences::Get().GetInt(key) + amount);
}

// The debt and the wallet are saved together at the end of the frame, so nothing is paid twice.
void Pay() {
  for (const Account& account : kAccounts) {
    const int amount = Preferences::Get().GetInt(account.key);
    Preferences::Get().DeleteKey(account.key);
    if (amount != 0) account.setBalance(account.balance() + amount);
  }
}

}  // namespace scoopwell::owed_rewards
