// What the two reward popups share: the card that bounces in, and the wallet on it that a prize is
// counted into.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "rewards/prizes/reward_data.h"

namespace scoopwell {

class Animator;
class CanvasGroup;
class Image;
class StarParty;
class Text;

class PrizeCard : public Component {
 public:
  struct Counter {
    Animator* animator = nullptr;
    StarParty* party = nullptr;
  };

  // An empty body takes no room.
  void SetContent(std::string titleText, std::string_view picture, std::string bodyText);
  // Shows that prize's wallet alone. A skin has none.
  void ShowCounter(std::optional<RewardPrize> prize);

  // Stores the prize at once, so that it outlives the game, and leaves the wallet for `Pay`.
  void Owe(RewardPrize prize, int amount);
  // Does nothing unless something is owed. The wallet plays `animation`.
  void Pay(const char* animation);

  void Conceal();
  Routine Appear_CR();

  CanvasGroup* canvasGroup = nullptr;
  Node* popup = nullptr;
  Text* title = nullptr;
  Image* ill = nullptr;
  Text* body = nullptr;
  // Coins, solutions and undos.
  std::array<Counter, 3> counters;

 private:
  std::optional<RewardPrize> owed_;
};

}  // namespace scoopwell
