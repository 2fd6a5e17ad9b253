/*
 * Connects the ladder's screen with its world and with the screens that lead to it. The static
 * methods ask the ladder controller whether a prize is waiting, so other screens can call them
 * without a view. `Show` turns the world on and the game level off before it opens the view, and
 * remembers a visit made while a prize waited, which ends the automatic jumps.
 */
#include "rewards/ladder/reward_ladder_view.h"

#include <string>

#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "rewards/ladder/content_ladder_world_controller.h"
#include "rewards/prizes/reward_data.h"

namespace scoopwell {
namespace {

constexpr int kExpButtonGift = 100;

}  // namespace

// Without a ladder controller the answer is false.
bool RewardLadderView::HasUnlockedPrize() {
  const ContentLadderWorldController* ladder = ContentLadderWorldController::Instance.get();
  return ladder && (ladder->CanUnlockNextReward() || ladder->HasUnclaimedPrize());
}

// `Show` stores 1 under the key, so this can be true after several levels in a row until the
// player has opened the ladder with a prize waiting.
bool RewardLadderView::ShouldJumpToLadder() {
  return HasUnlockedPrize() && Preferences::Get().GetInt(kSeenKey) != 1;
}

void RewardLadderView::UpdateLadderButton(Node& button, Animator& badge) {
  const bool on = QBTune::gameGlobalsRemoteTune.XPLadder;
  button.SetActive(on);
  // With the ladder switched off, the badge is hidden even if a prize waits.
  const bool waiting = on && HasUnlockedPrize();
  badge.node().SetActive(waiting);
  if (waiting) badge.Play("BigBounce");
}

void RewardLadderView::UpdateExperienceLabel(float expLerp) {
  // The cast drops the fraction, so 149.9 shows as 149 while the number is counting up.
  if (instance) instance->experienceLabel->SetText(std::to_string(static_cast<int>(expLerp)));
}

void RewardLadderView::ShowPopupForReward(const RewardData& rewardData) {
  Log("Show popup for {}", rewardData.GetName());
}

void RewardLadderView::OnCreate() {
  // The first view made stays; a later one destroys its own node and leaves `instance` alone.
  if (instance && instance.get() != this) return node().Destroy();
  instance = this;
  if (!active) ViewScript::OnCreate();
}

void RewardLadderView::Show() {
  if (ladderWorld) ladderWorld->SetActive(true);
  if (ContentLadderWorldController::Instance) ContentLadderWorldController::Instance->ShowLadder();
  GameManager* game = GameManager::instance;
  if (game && game->gameLevel) game->gameLevel->SetActive(false);
  Setup();
  ViewScript::Show();
  if (HasUnlockedPrize()) Preferences::Get().SetInt(kSeenKey, 1);
}

void RewardLadderView::Hide() {
  if (ladderWorld) ladderWorld->SetActive(false);
  ViewScript::Hide();
}

void RewardLadderView::Setup() { UpdateExperienceLabel(PlayerData::ladderExp()); }

void RewardLadderView::GoBackToStartView() {
  HomeButtonTapped();
  if (ContentLadderWorldController::Instance) {
    ContentLadderWorldController::Instance->DoLeaveLadderView();
  }
}

void RewardLadderView::ExpButtonTapped() {
  if (!Input::Get().IsDeveloperShortcutHeld()) return;
  PlayerData::SetXP(PlayerData::xp() + kExpButtonGift);
}

}  // namespace scoopwell
