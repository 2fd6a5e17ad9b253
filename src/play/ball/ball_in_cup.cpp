/*
 * Decides when a ball is in a cup, settles it there and lets it out again. CheckBallInBasket
 * measures the distance to the cups and EnterBasket records the catch. In a cup of the right
 * colour, StayInBasket takes the ball from the physics and starts Rotate_CR, which moves it to its
 * rest. CheckIfBallLeftBasket clears the record once the ball is far away, while UndoBallInBasket
 * also reverses the settling. inBasket guards the way in and inBasketItem_ tells which cup it was.
 */
#include <glm/ext/quaternion_common.hpp>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_math.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "play/ball/ball_script.h"
#include "play/ball/face_script.h"
#include "play/cups/basket_script.h"
#include "play/elements/fire/flamable_script.h"
#include "play/powers/power_container_script.h"

namespace scoopwell {
namespace {

// Distances from the point where a ball rests in a cup.
constexpr float kCatchDistance = 0.55f;
constexpr float kSlimeCatchDistance = 2;
constexpr float kAlmostInDistance = 1.4f;
// Much larger than kCatchDistance, so a ball that jitters in an ordinary cup doesn't count as
// having left.
constexpr float kLeaveDistance = 2;
constexpr float kLoggedRestDistance = 4;
constexpr float kLoggedHitDistance = 14;

constexpr float kSettleTime = 0.75f;

Vec2 TargetOf(const BasketScript& cup, Vec2 cupPoint) {
  return cupPoint + Vec2(0, cup.target->localPosition().y);
}

// The main menu moves its cup away from where the level says it is.
Vec2 CupPointOf(const BallItem& item) {
  if (GameManager::instance->levelData->level_id == GameGlobals::mainMenuLevelID) {
    if (const Node* cup = Scene::Get().Find("Basket")) return XY(cup->position());
  }
  return item.basketPos;
}

}  // namespace

void BallScript::CheckBallInBasket() {
  if (inBasket) return;
  // A copy: a catch can end the level. A ball with no cup (pink, or an extra ball) is passed
  // over rather than ending the walk, or a level listing a pink ball first could never be won.
  for (const Ref<BallScript>& owner : std::vector(GameManager::instance->ballList)) {
    if (!owner || !owner->basket) continue;
    // The cups of all listed balls are measured, not just this ball's own, so a fall into a wrong
    // one is noticed too.
    BasketScript& cup = *owner->basket;
    const float distance =
        glm::distance(XY(node().position()), TargetOf(cup, CupPointOf(*owner->ballItem)));
    if (distance < kLoggedRestDistance) Log("dist:{}", distance);
    // At a distance of 1.2 a slime cup catches the ball and any other cup doesn't.
    if (distance < (cup.type == BasketType::SlimeCup ? kSlimeCatchDistance : kCatchDistance)) {
      EnterBasket(cup);
    }
  }
}

void BallScript::EnterBasket(BasketScript& cup) {
  inBasket = true;
  inBasketItem_ = cup.ballItem;
  // Goes by the ball's own ballColor, where HitCup goes by the one in its ballItem.
  correctBasketColor = static_cast<int>(cup.ballItem->basketColor) == ballColor;
  if (correctBasketColor) {
    StayInBasket(cup);
  } else {
    GameManager::instance->BallIsLost(false);
  }
  // Told last, for right and wrong cups alike, when the ball and the cup already have their new
  // state.
  GameManager::instance->BallEnteredBasket(*this, cup, correctBasketColor);
}

void BallScript::StayInBasket(BasketScript& cup) {
  node().SetLayer(LayerNumber::StoneBall);
  if (face) face->Happy();
  goalBasket = cup;
  cup.ballItem->isFull = true;
  // Kinematic and without speed, so that gravity and hits don't work against the animation.
  rigidBody->SetType(BodyType::Kinematic);
  rigidBody->SetVelocity({});
  rigidBody->SetAngularVelocity(0);
  // Needs goalBasket, which Rotate_CR reads for its target.
  StartRoutine(settling_, Rotate_CR());
  if (flamableScript) flamableScript->FireOff();
  if (cup.flamableScript) cup.flamableScript->FireOff();
  if (powerContainer) powerContainer->BallEnteredCorrectCup();
}

// Snuggles down, turns upright and looks up at the player.
Routine BallScript::Rotate_CR() {
  Node& target = *goalBasket->target;
  // Both ends are taken in world space before the ball changes its parent.
  const Vec3 from = node().position();
  const Vec3 to = target.position();
  const Vec3 fromAngles(0, 0,
                        QBMath::FixAngle(-QBMath::GetAngle(model->up().x, model->up().y, true)));
  const Vec3 toAngles(QBMath::FixAngle(ToEuler(target.rotation()).x), 0, 0);
  const Quat lean = face ? face->node().localRotation() : Quat();
  node().SetParent(&target);

  // Turn and move share one clock, but the turn eases out while the move bounces. The face's own
  // lean fades to none as share goes from 0 to 1.
  co_await Animate(kSettleTime, [&](float t) {
    model->SetRotation(FromEuler(QBLerp::EaseOutCubic(fromAngles, toAngles, t, kSettleTime)));
    node().SetPosition(QBLerp::EaseOutBounce(from, to, t, kSettleTime));
    // The whole model now does the leaning that the face did alone.
    const float share = QBLerp::EaseOutCubic(0, 1, t, kSettleTime);
    if (face) face->node().SetLocalRotation(glm::slerp(lean, Quat(), share));
  });
}

void BallScript::CheckIfBallLeftBasket() {
  // A ball that scored in a hoop has inBasket set but no inBasketItem_, so it is passed over.
  if (!inBasket || !inBasketItem_) return;
  const Vec2 restPoint = inBasketItem_->basketPos + Vec2(0, BasketScript::kRestHeight);
  if (glm::distance(XY(node().position()), restPoint) <= kLeaveDistance) return;
  // Clears only the record. goalBasket, the body type and the cup's isFull stay as they are.
  ForgetBasket();
  Log("ball left basket");
}

void BallScript::ForgetBasket() {
  inBasket = false;
  inBasketItem_ = nullptr;
}

// After a wrong cup there is nothing to reverse but the record, since StayInBasket didn't run.
void BallScript::UndoBallInBasket(bool correct) {
  ForgetBasket();
  if (!correct || !goalBasket) return;
  GameManager& game = *GameManager::instance;
  game.BallLeftBasket(*this, *goalBasket, correct);

  // Stopped first, or the animation would go on moving a ball that is back in play.
  settling_.Stop();
  node().SetParent(game.ballsParent);
  node().SetLayer(LayerNumber::Ball);
  model->SetLocalRotation({});
  if (face) face->Happy();
  // Must come before goalBasket is cleared, as the cup is reached through it.
  goalBasket->ballItem->isFull = false;
  goalBasket = nullptr;
  rigidBody->SetType(BodyType::Dynamic);
}

void BallScript::DidHitBasket(const BasketScript& cup) {
  const float distance =
      glm::distance(XY(node().position()), TargetOf(cup, cup.ballItem->basketPos));
  if (distance < kLoggedHitDistance) Log("DidHitBasket, dist:{}", distance);
  // Reached before the catch in an ordinary cup: at a distance of 1 the container is told, though
  // the ball isn't caught until it is within 0.55.
  if (distance < kAlmostInDistance && powerContainer) powerContainer->BallWillEnterCorrectCup();
}

// Matches the very same item, not an equal colour, and skips objects that are gone. Null if no cup
// belongs to it.
BasketScript* BallScript::FindBasket(const BallItem& item) {
  for (const Ref<Node>& object : GameManager::instance->levelObjects) {
    BasketScript* cup = object ? object->Get<BasketScript>() : nullptr;
    if (cup && cup->ballItem.get() == &item) return cup;
  }
  return nullptr;
}

}  // namespace scoopwell
