#include "play/common/cup_blocker.h"

#include <utility>

#include "core/game_manager.h"
#include "platform/physics/rigid_body.h"
#include "play/cups/basket_script.h"

namespace scoopwell {
namespace {

// In board units a second.
constexpr float kMovingSpeed = 0.02f;
// From the point where a ball rests in a cup.
constexpr float kBlockingDistance = 0.15f;

}  // namespace

void CupBlocker::Step(const RigidBody& body) {
  const bool wasMoving = std::exchange(moving_, body.speed() > kMovingSpeed);
  if (!wasMoving || moving_ || inBasket_) return;

  GameManager& game = *GameManager::instance;
  for (const auto& item : game.levelData->ballItems) {
    const Vec2 restPoint = item->basketPos + Vec2(0, BasketScript::kRestHeight);
    if (glm::distance(body.position(), restPoint) >= kBlockingDistance) continue;
    inBasket_ = true;
    Log("iron ball lands in cup");
    item->isFull = true;
    game.IronBallEnteredCup();
  }
}

}  // namespace scoopwell
