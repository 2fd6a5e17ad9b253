#include "play/cups/hoop_script.h"

#include "platform/physics/cloth.h"

namespace scoopwell {

void HoopScript::UpdateClothWithBall(const BallScript& ball) {
  if (!cloth) return;
  auto& colliders = cloth->colliders;
  // With {A, B} held and C arriving, A goes and {B, C} remain. The check protects `end() - 1`.
  if (!colliders.empty()) colliders.erase(colliders.begin(), colliders.end() - 1);
  AddToCloth(ball);
}

void HoopScript::FlashPeaked(Color glow) { Log("dst color:{}", glow.ToHex()); }

}  // namespace scoopwell
