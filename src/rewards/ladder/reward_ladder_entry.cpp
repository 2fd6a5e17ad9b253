/*
 * Fills in one rung's prize bubble and threshold sign, then keeps them in step with the rung's
 * state. `Setup` stores the prize, index and state. After that an unlock event or a tap changes
 * the state, and `UpdateRewardState` turns it into lock, mask and tint. Each entry subscribes to
 * the same unlock event and tells its own by index.
 */
#include "rewards/ladder/reward_ladder_entry.h"

#include <cmath>
#include <string>

#include "platform/render/particle_emitter.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "platform/ui/world_label.h"
#include "rewards/ladder/content_ladder_world_controller.h"
#include "rewards/prizes/claim_reward_popup_view.h"
#include "rewards/prizes/reward_data.h"
#include "screens/world/world_control.h"

namespace scoopwell {
namespace {

constexpr int kUnlockParticles = 30;
// A skin's outline is the skin itself on a white rim, so a locked one is paled as well.
constexpr Color kLockedTint = kWhite.WithAlpha(0.6f);

// With no ladder controller there is no gain to wait for, so taps still go through.
bool IsGainRunning() {
  const ContentLadderWorldController* ladder = ContentLadderWorldController::Instance.get();
  return ladder && ladder->expRoutineRunning();
}

// Flips x and y but keeps z, which leaves the depth alone: (2, -1, 5) becomes (-2, 1, 5).
Vec3 Negated(Vec3 position) { return {-position.x, -position.y, position.z}; }

}  // namespace

void RewardLadderEntry::OnCreate() {
  ContentLadderWorldController::OnRewardIndexUnlocked.Subscribe(
      this, &RewardLadderEntry::TryUnlockReward);
}

void RewardLadderEntry::Setup(std::shared_ptr<const RewardData> data, int index, int expValue,
                              RewardEntryState state, bool isRight) {
  // The name is read here because `data` is moved into `rewardData` below and is empty afterwards.
  node().SetName(data->GetName());
  // The name that the bubble is tapped by.
  buttonAnimator->node().SetName("rung " + std::to_string(index));
  rewardData = std::move(data);
  entryIndex = index;
  rewardState = state;
  rewardIconMask->picture = Picture(rewardData->GetSprite());
  rewardIcon->picture = Picture(state == RewardEntryState::Locked ? rewardData->GetSpriteOutLine()
                                                                  : rewardData->GetSprite());
  expLabel->SetText(std::to_string(expValue));
  // `created` is set on the first call for either side, so a later `Setup` refreshes prize, state
  // and threshold but leaves the side as it was.
  if (!std::exchange(created, true) && !isRight) MirrorRewardDisplay();
  UpdateRewardState();
}

// Must run once only: the icon and mask positions are negated, so a second call would put them
// back, while the sign and its label take the absolute x and would stay.
void RewardLadderEntry::MirrorRewardDisplay() {
  iconPointer->SetLocalPosition(Negated(iconPointer->localPosition()));
  Node& mask = rewardIconMask->node();
  mask.SetLocalPosition(Negated(mask.localPosition()));
  const Vec3 sign = expPointer->localPosition();
  expPointer->SetLocalPosition({std::abs(sign.x), sign.y, sign.z});
  // A mesh needs depth, so the sign keeps its own where a flat picture would lose it.
  expPointer->SetScale({-1, 1, 1});
  expLabel->style.align = Align::Left;
  Node& label = expLabel->node();
  const Vec3 at = label.localPosition();
  label.SetLocalPosition({std::abs(at.x), at.y, at.z});
}

// Only `Locked` looks different; the two unlocked states are drawn alike. The choice between
// outline and full picture isn't made here, so whoever changes the state sets
// `rewardIcon->picture` too.
void RewardLadderEntry::UpdateRewardState() {
  const bool locked = rewardState == RewardEntryState::Locked;
  shineIcon->SetActive(false);
  rewardIconMask->SetEnabled(locked);
  lockMark->SetActive(locked);
  rewardIcon->color = locked ? kLockedTint : kWhite;
}

// An emptied entry is still subscribed, so `inactive` has to be checked as well as the index.
void RewardLadderEntry::TryUnlockReward(int index) {
  if (inactive || index != entryIndex) return;
  StartRoutine(unlocking_, Unlock_CO());
}

Routine RewardLadderEntry::Unlock_CO() {
  buttonAnimator->Play("BigBounce");
  rewardIcon->picture = Picture(rewardData->GetSprite());
  // Set before `UpdateRewardState`, which reads it to take off the lock and the pale tint.
  rewardState = RewardEntryState::NewlyUnlocked;
  party->Emit(kUnlockParticles);
  PlayWorldSound("Unlock");
  UpdateRewardState();
  co_await Seconds(animWaitTime);
}

void RewardLadderEntry::EntryClicked() {
  if (inactive || IsGainRunning()) return;
  buttonAnimator->Play("BigBounce");
  PlayWorldSound("Tap");
  // Raised for a locked rung too; only the popup and the change of state need an unlocked one.
  OnRewardEntryClicked.Raise(entryIndex);
  if (rewardState == RewardEntryState::Locked) return;
  // Only to look at: the prize was handed out when its rung was unlocked.
  if (ClaimRewardPopupView::instance) ClaimRewardPopupView::instance->Show(rewardData, false);
  rewardState = RewardEntryState::Unlocked;
  UpdateRewardState();
}

void RewardLadderEntry::ShowAsEmpty() {
  inactive = true;
  container->SetActive(false);
}

void RewardLadderEntryButton::OnPointerClick(const PointerEvent&) {
  if (entry) entry->EntryClicked();
}

}  // namespace scoopwell
