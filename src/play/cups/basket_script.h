// The cup of one ball. Whether a ball lies in it is the ball's business. The game manager makes it
// from the template named after its `BasketType` and destroys it with the level.
#pragma once

#include <memory>

#include "core/model/ball_item.h"
#include "play/cups/cup_script.h"

namespace scoopwell {

class BombScript;
class FlamableScript;
class BasketScript : public CupScript {
 public:
  // How far above a cup's position the centre of a ball lies when it rests there, in every cup.
  static constexpr float kRestHeight = 0.67f;

  void Setup(BallScript& ball, int ballIndex);
  // A full cup stays quiet.
  void HiliteBasket() override;
  // A cup stays where it is, but a strong blast blows its fire out.
  void BombDidExplode(const BombScript& bomb);

  void EditModeBegan() override;
  void EditModeEnded() override;

  // Shared with the level and the cup's ball.
  std::shared_ptr<BallItem> ballItem;
  int index = 0;
  BasketType type = BasketType::Basket;
  // Null for a cup that cannot burn.
  FlamableScript* flamableScript = nullptr;

  // Where a caught ball's centre ends up, and where the celebration starts.
  Node* target = nullptr;
  Node* starPos = nullptr;

 private:
  // Marks it in the editor when the editor draws no handles.
  Ref<Node> wireframe_;
};

// Sits beside each collider of a cup, so that a ball finds the cup it has touched.
class BasketPart : public Component {
 public:
  explicit BasketPart(BasketScript& basket) : basket(basket) {}

  Ref<BasketScript> basket;
};

}  // namespace scoopwell
