// A label that follows one of the player's amounts, and counts to each new value instead of
// jumping. It only shows: others change the amounts.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Text;

class Wallet : public Component {
 public:
  enum class Kind { Coins, Hints, Undos, XP };

  Wallet(Kind kind, Text& label) : kind_(kind), label_(label) {}

  // In a development run, with the left Alt key held, grants some.
  void Click();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChange();
  Routine Count_CR();
  void ShowAmount(int amount);

  const Kind kind_;
  Text& label_;
  int shown_ = 0;
  RoutineHandle counting_;
};

}  // namespace scoopwell
