// The level-complete screen's reward: what a win pays, the offer to multiply it, and its count into
// the wallet.

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "core/qb_tune.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/owed_rewards.h"
#include "data/player_data.h"
#include "platform/audio/audio.h"
#include "platform/services/hexfold_kit.h"
#include "platform/storage/preferences.h"
#include "screens/effects/star_party.h"
#include "screens/game/game_view.h"
#include "screens/game/level_plate_script.h"
#include "screens/layouts/widgets.h"
#include "screens/results/leaderboard_script.h"
#include "screens/results/level_complete_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// By difficulty, from 1 on.
constexpr std::array kCoins{100, 150, 300, 500};
constexpr std::array kExperience{50, 100, 200, 300};
constexpr int kMinigameReward = 200;

// Each win moves on by one, for as long as the game is installed.
constexpr std::array kMultipliers{2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 4};
constexpr std::string_view kMultiplierIndexKey = "multiplierIndex";

// The count is paced in these seconds, and lingers over a multiplied reward.
constexpr float kBeat = 0.25f;

const GameGlobalsRemote& tune() { return QBTune::gameGlobalsRemoteTune; }
// Either switch turns the reward from coins into experience: the amounts, the icon, the wallet
// shown and the kind of debt all follow this one answer.
bool ShowsExperience() { return tune().XPLadder || tune().leaderboard; }

// Only notes the debt. owed_rewards::Pay settles it, when the count runs or, at the latest, when
// the screen hides.
void Owe(int amount) {
  using enum owed_rewards::Kind;
  owed_rewards::Add(ShowsExperience() ? Experience : Coins, amount);
}

// -1 stands for no win yet, so the first call of SetupReward stores 0.
int MultiplierIndex() { return Preferences::Get().GetInt(kMultiplierIndexKey, -1); }
// Index 5, the sixth win, gives x3 and index 11 gives x4; index 12 starts the table again. The max
// keeps a -1 from turning into a huge unsigned number in the modulo.
int Multiplier() { return kMultipliers[std::max(MultiplierIndex(), 0) % kMultipliers.size()]; }

int RewardFor(int difficulty) {
  // Both tables need the same length, or the two arrays would be different types and this choice
  // would not compile.
  const auto& table = ShowsExperience() ? kExperience : kCoins;
  // Difficulty 3 reads entry 2, which is 300 coins or 200 experience. Difficulty 0 or 5 lies
  // outside the table and pays 0.
  return difficulty >= 1 && difficulty <= std::ssize(table) ? table[difficulty - 1] : 0;
}

}  // namespace

bool LevelCompleteView::PaysRewards() { return tune().coinsInLevelCompleted || ShowsExperience(); }

void LevelCompleteView::SetupReward(const rows::Level& level) {
  // Comes before the check below, so a replay that pays nothing moves the multiplier on as well.
  Preferences::Get().SetInt(kMultiplierIndexKey, MultiplierIndex() + 1);
  const auto stats = GameManager::instance->localDB->GetLevelStats(level.id);
  // reward_ keeps the 0 that ResetPanels gave it.
  if (stats && stats->solved_times >= 2) return;

  const LevelType type = GameManager::instance->levelData->levelType;
  const bool isBonus = type == LevelType::bonusLevel;
  if (isBonus) reward_ = PlayerData::collectedValue;
  if (IsNormalLevel()) {
    reward_ = RewardFor(level.difficulty);
    difficultyView->SetActive(true);
    GameView::instance->levelPlate->ShowDifficulty(*difficultyImage, level.difficulty);
  }
  rewardTitle->SetText(Localized(isBonus ? "Coins Collected:" : "Reward:"));
  rewardLabel->SetText(
      fmt::format("{}{}", IsNormalLevel() && ShowsExperience() ? '+' : '*', reward_));

  OfferReward();
  // Has to follow OfferReward, which may just have switched this button on.
  if (type == LevelType::basketball) claimButton->SetActive(false);
  if (tune().leaderboard && leaderBoard) {
    leaderBoard->node().SetActive(true);
    // The reward is not credited yet, so the climb runs from the old total to the new one.
    // CreditForLeaderboard adds it once the screen appears.
    leaderBoard->Show(PlayerData::xp(), PlayerData::xp() + reward_);
  }
}

void LevelCompleteView::SetupMinigameReward() {
  reward_ = kMinigameReward;
  rewardTitle->SetText(Localized("Reward:"));
  rewardLabel->SetText(fmt::format("*{}", reward_));
  difficultyView->SetActive(true);
  OfferReward();
  // An active rewardView means that the offer was made. Its buttons then replace the ways out
  // until EndLeaderboard brings them back.
  if (rewardView->active()) ShowWaysOut(false);
}

// Without a video there is no offer, and the screen keeps its other buttons.
void LevelCompleteView::OfferReward() {
  if (!HexfoldKit::Get().IsRewardedVideoAvailable()) return;
  if (ShowsExperience()) {
    rewardImage->SetPicture(xpSprite);
    rewardLabel->SetSymbol('*', "Icons/XP");
  }
  rewardButtonLabel->SetText(Localized("Reward"));
  Node* wallet = ShowsExperience() ? XPButton : coinsButton;
  for (Node* part : {wallet, rewardView, rewardButton, claimButton}) part->SetActive(true);
  for (Node* part : {&multiplierAnim->node(), continueButton}) part->SetActive(false);
  // The claim button starts invisible and dead to taps; ShowClaimButton wakes it after the fade
  // that ShowReward starts.
  claimButtonCanvas->alpha = 0;
  claimButtonCanvas->interactable = false;
}

void LevelCompleteView::ShowReward() {
  // The reward can be taken while the entrance is still running, and the offer must not start up
  // again after that.
  if (rewardTaken_) return;
  multiplierLabel->SetText(fmt::format("{}*", Multiplier()));
  // x2, x3 and x4 map to colours 0, 1 and 2, so a new multiplier outside that range needs more
  // colours.
  rewardBG->color = rewardColors[Multiplier() - 2];
  multiplierAnim->node().SetActive(true);
  claimButtonAnim->Play("Idle");
  multiplierAnim->Play("Alert");
  rewardButtonAnim->Play("Reward");
}

void LevelCompleteView::ShowClaimButton() {
  claimButtonCanvas->alpha = 1;
  claimButtonCanvas->interactable = true;
}

// With a leaderboard the plain reward needs no claiming.
void LevelCompleteView::CreditForLeaderboard() {
  if (reward_ <= 0 || !tune().leaderboard) return;
  PlayerData::SetXP(PlayerData::xp() + reward_);
  // The empty action means that nothing follows this climb: the screen stays and waits for the
  // player.
  if (leaderBoard) leaderBoard->Count({});
}

void LevelCompleteView::ClaimButtonTapped() {
  // The exchange sets the flag and returns its old value, so a second tap ends here and cannot owe
  // the reward twice.
  if (std::exchange(rewardTaken_, true)) return;
  multiplierAnim->Play("Idle");
  if (tune().dailyMinigame) {
    for (Node* button : {claimButton, rewardButton}) button->SetActive(false);
  }
  // With a leaderboard the reward has already been credited, and a reward of 0 has nothing to
  // count.
  if (reward_ == 0 || tune().leaderboard) return UIManager::instance->NextLevelTapped();
  // Owed before the count starts, so that leaving halfway still pays: Hide settles what is open.
  Owe(reward_);
  StartRoutine(counting_, Count_CR(reward_));
}

void LevelCompleteView::RewardButtonTapped() {
  if (rewardTaken_) return;
  multiplierAnim->Play("Idle");
  if (leaderBoard) leaderBoard->Stop();
  Log("•••Unlock Stage button tapped");
  // With a leaderboard the base is already in the wallet, so only the rest is earned: 100 at x3
  // gives 200 there and 300 otherwise.
  const int earned = reward_ * (tune().leaderboard ? Multiplier() - 1 : Multiplier());
  HexfoldKit::Get().ShowRewardedVideo(Bind(
      this, [this, earned](bool watched) { RewardedVideoForRewardCompleted(watched, earned); }));
}

void LevelCompleteView::RewardedVideoForRewardCompleted(bool success, int earned) {
  Log("RewardedVideoForRewardCompleted success:{}", success ? "True" : "False");
  // rewardTaken_ stays false, so the player can still claim the plain reward or try the video
  // again.
  if (!success) return;
  QBAnalyticsManager::instance->didShowRewardedVideo("reward");
  rewardTaken_ = true;
  Owe(earned);
  // The screen was left while the video ran, so the reward is paid at once, without a count.
  if (!active) return owed_rewards::Pay();

  for (Node* button : {claimButton, rewardButton}) button->SetActive(false);
  if (tune().leaderboard) {
    StartRoutine(counting_, Leaderboard_CR(reward_ + earned));
  } else {
    StartRoutine(counting_, Count_CR(earned));
  }
}

Routine LevelCompleteView::Count_CR(int total) {
  // True only after a video. For 100 at x3 the label first rises from 100 to 300, then runs down
  // to 0; a plain claim only runs down.
  const bool multiplied = total > reward_;
  if (multiplied) {
    co_await Seconds(kBeat);
    rewardParty->Show();
    co_await CountLabel_CR(reward_, total, 2 * kBeat);
    co_await Seconds(kBeat);
  }
  owed_rewards::Pay();
  Audio::Get().PlayOneShot("Count");
  co_await CountLabel_CR(total, 0, multiplied ? 3 * kBeat : kBeat);
  if (multiplied) co_await Seconds(3 * kBeat);
  EndLeaderboard();
}

Routine LevelCompleteView::CountLabel_CR(int from, int to, float seconds) {
  co_await Animate(seconds, [&](float t) {
    rewardLabel->SetText(
        fmt::format("*{}", RoundToInt(QBLerp::EaseOutCubic(from, to, t, seconds))));
  });
}

Routine LevelCompleteView::Leaderboard_CR(int total) {
  co_await Seconds(2 * kBeat);
  rewardParty->Show();
  rewardLabel->SetText(fmt::format("+{}", total));
  co_await Seconds(kBeat);
  // The base reward was credited when the screen appeared, so only the extra is climbed.
  const int from = PlayerData::xp();
  // `from` must be read before this line: the payment raises the experience, and the climb would
  // otherwise start where it ends.
  owed_rewards::Pay();
  if (leaderBoard) {
    leaderBoard->Show(from, PlayerData::xp());
    leaderBoard->Count(Bind(this, &LevelCompleteView::LeaderboardDone));
  } else {
    LeaderboardDone();
  }
}

}  // namespace scoopwell
