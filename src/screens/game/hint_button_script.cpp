/*
 * Keeps a requested bounce until the button is next enabled, then plays it a little later.
 */
#include "screens/game/hint_button_script.h"

#include "data/player_data.h"
#include "platform/ui/animator.h"

namespace scoopwell {
namespace {

constexpr float kBounceDelay = 2;

}  // namespace

void HintButtonScript::BounceNow() { animator->Play("BigBounce"); }

void HintButtonScript::OnEnable() {
  // Reading the flag also clears it, so later enabling does not repeat the bounce.
  if (std::exchange(willBounce_, false)) CallAfter(kBounceDelay, [this] { BounceNow(); });
}

void HintButtonScript::OnPointerDown(const PointerEvent&) {
  if (PlayerData::solutions() == 0) badgeAnimator->Play("BigBounce");
}

}  // namespace scoopwell
