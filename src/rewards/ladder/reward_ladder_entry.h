// One rung of the prize ladder: its prize on a bubble to one side, its experience threshold on a
// sign to the other, the unlock animation and the popup that a tap opens. The ladder controller
// makes and destroys them.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Animator;
class ParticleEmitter;
class RewardData;
class SpriteRenderer;
class WorldLabel;

class RewardLadderEntry : public Component {
 public:
  enum class RewardEntryState : std::int32_t { Locked = 0, Unlocked = 1, NewlyUnlocked = 2 };

  // The index of the rung that was tapped.
  static inline Event<int> OnRewardEntryClicked;

  void OnCreate() override;

  // Laid out for the right-hand side; `isRight` false mirrors it, the first time only.
  void Setup(std::shared_ptr<const RewardData> data, int index, int expValue,
             RewardEntryState state, bool isRight);
  void TryUnlockReward(int index);
  void EntryClicked();
  void MirrorRewardDisplay();
  void UpdateRewardState();
  // The rung at the foot of the ladder, which shows nothing.
  void ShowAsEmpty();

  std::shared_ptr<const RewardData> rewardData;
  std::int32_t entryIndex = 0;
  RewardEntryState rewardState = RewardEntryState::Locked;
  float animWaitTime = 0.3f;
  bool created = false;
  bool inactive = false;

  // --- Set by the template

  Node* container = nullptr;
  Node* iconPointer = nullptr;
  Animator* buttonAnimator = nullptr;
  // The prize, faded behind a lock, while the rung is locked.
  SpriteRenderer* rewardIconMask = nullptr;
  Node* lockMark = nullptr;
  SpriteRenderer* rewardIcon = nullptr;
  Node* expPointer = nullptr;
  WorldLabel* expLabel = nullptr;
  Node* shineIcon = nullptr;
  ParticleEmitter* party = nullptr;

 private:
  Routine Unlock_CO();

  RoutineHandle unlocking_;
};

// Passes taps on the prize's bubble to its entry.
class RewardLadderEntryButton : public Component {
 public:
  // A finger that travels scrolls the ladder instead.
  void OnPointerClick(const PointerEvent&) override;

  RewardLadderEntry* entry = nullptr;
};

}  // namespace scoopwell
