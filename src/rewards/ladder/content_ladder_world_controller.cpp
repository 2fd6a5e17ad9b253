#include "rewards/ladder/content_ladder_world_controller.h"

#include <algorithm>
#include <string>

#include "core/math/qb_lerp.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "rewards/ladder/reward_ladder_data.h"
#include "rewards/ladder/reward_ladder_entry.h"
#include "rewards/ladder/reward_ladder_view.h"
#include "rewards/prizes/claim_reward_popup_view.h"
#include "screens/world/world_control.h"

namespace scoopwell {
namespace {

constexpr std::string_view kClaimedKey = "LadderClaimed";

// A gain counts for this long, and up to `kLongerSeconds` more for `kLargeGain` or more.
constexpr float kGainSeconds = 1.5f;
constexpr float kLongerSeconds = 0.5f;
constexpr float kLargeGain = 2000;
// The ball is left this long on its rung before the count starts.
constexpr float kPauseBeforeGain = 0.5f;

// The camera goes no higher than this above the top rung.
constexpr float kAboveTopRung = 2;

// Stored once, so that a rung unlocked afterwards does not count as claimed by default.
void RememberClaims() {
  Preferences& preferences = Preferences::Get();
  if (!preferences.HasKey(kClaimedKey)) {
    preferences.SetInt(kClaimedKey, PlayerData::rewardUnlockedIndex());
  }
}

void SetClaimedRungs(int claimed) { Preferences::Get().SetInt(kClaimedKey, claimed); }

}  // namespace

// A ladder older than this count has handed out every prize that it unlocked.
int ContentLadderWorldController::ClaimedRungs() {
  const int unlocked = PlayerData::rewardUnlockedIndex();
  return std::clamp(Preferences::Get().GetInt(kClaimedKey, unlocked), 0, unlocked);
}

void ContentLadderWorldController::OnCreate() {
  if (Instance && Instance.get() != this) return node().Destroy();
  Instance = this;
  node().SetActive(false);
}

void ContentLadderWorldController::OnDisable() {
  scrollUpdateCamera = false;
  ClearLadder();
}

// --- Showing and leaving

void ContentLadderWorldController::ShowLadder() {
  node().SetActive(true);
  gaining_.Stop();
  StartRoutine(showing_, ShowLadder_CO());
}

Routine ContentLadderWorldController::ShowLadder_CO() {
  RememberClaims();
  SetupLadder();
  if (ladderDividers.empty()) co_return;
  UpdateProgressBall(GetNormalizedValueToNextLevel(PlayerData::ladderExp()));
  co_await EndOfFrame();

  UpdateCameraYPos(progressBall->position().y);
  scrollUpdateCamera = true;
  co_await Seconds(kPauseBeforeGain);
  if (PlayerData::xp() - PlayerData::ladderExp() > 0) {
    DoExperienceGain();
  } else if (HasUnclaimedPrize()) {
    // Left from an earlier visit that ended before its popups did.
    StartRoutine(gaining_, Claim_CO());
  }
}

void ContentLadderWorldController::DoLeaveLadderView() { scrollUpdateCamera = false; }

// --- The rungs

void ContentLadderWorldController::SetupLadder() {
  ClearLadder();
  const std::vector<int>& levels = ladderData->Levels();
  const int last = ladderData->lastIndex();
  const int unlocked = PlayerData::rewardUnlockedIndex();
  for (int index = last; index >= 0; --index) {
    Node& node = content->AddChild("Entry", entryTemplate);
    node.SetLocalPosition({0, DividerHeight(index), 0});
    RewardLadderEntry& entry = *node.Get<RewardLadderEntry>();
    // A rung that an earlier gain unlocked before it was cut short counts as unlocked too.
    const bool isUnlocked = PlayerData::ladderExp() >= levels[index] || index < unlocked;
    using enum RewardLadderEntry::RewardEntryState;
    entry.Setup(PrizeOfRung(index), index, levels[index], isUnlocked ? Unlocked : Locked,
                (last - index) % 2 == 0);
    instantiatedEntries.push_back(&entry);
  }
  Node& empty = content->AddChild("EMPTY ENTRY", entryTemplate);
  empty.Get<RewardLadderEntry>()->ShowAsEmpty();
  SetupLadderDividers();
  pointB.y = DividerHeight(last) + kAboveTopRung;
}

void ContentLadderWorldController::SetupLadderDividers() {
  for (int i = 0; i <= ladderData->lastIndex(); ++i) {
    Node& divider = ladderImage->AddChild("Rung " + std::to_string(i), debugMarker);
    divider.SetLocalPosition({0, DividerHeight(i), 0});
    ladderDividers.push_back(&divider);
  }
}

void ContentLadderWorldController::ClearLadder() {
  content->DestroyChildren();
  for (Node* divider : ladderDividers) divider->Destroy();
  instantiatedEntries.clear();
  ladderDividers.clear();
}

float ContentLadderWorldController::DividerHeight(int index) const {
  return (index + 1) * entryHeight + index * spacing;
}

ContentLadderWorldController::Prize ContentLadderWorldController::PrizeOfRung(int index) const {
  Prize prize = ladderData->RewardDatas().at(index);
  const auto* skin = dynamic_cast<const SkinRewardData*>(prize.get());
  if (skin && PlayerData::HarStoreBoughtSkin(skin->skinType) &&
      std::ranges::count(PlayerData::earnedSkins(), skin->skinType) == 0) {
    return RewardData::Load("Coin100");
  }
  return prize;
}

// --- Experience

bool ContentLadderWorldController::CanUnlockNextReward() const {
  const int next = PlayerData::rewardUnlockedIndex();
  return next <= ladderData->lastIndex() && PlayerData::xp() >= ladderData->Levels()[next];
}

bool ContentLadderWorldController::CanIUnlockReward() const {
  const bool can = CanUnlockNextReward();
  Log("Can unlock next reward: {}", can ? "True" : "False");
  return can;
}

bool ContentLadderWorldController::HasUnclaimedPrize() const {
  return ClaimedRungs() < PlayerData::rewardUnlockedIndex();
}

float ContentLadderWorldController::GetNormalizedValueToNextLevel(float exp) const {
  const std::vector<int>& levels = ladderData->Levels();
  const int i = std::clamp(PlayerData::rewardUnlockedIndex(), 0, ladderData->lastIndex());
  const float v = std::clamp<float>(exp, 0, levels.back());
  const float value =
      i == 0 ? v / levels[0] : (v - levels[i - 1]) / static_cast<float>(levels[i] - levels[i - 1]);
  return Clamp01(value);
}

float ContentLadderWorldController::GetNormalizedExpFromExperienceLevel(float exp) const {
  return Clamp01(exp / ladderData->Levels().back());
}

float ContentLadderWorldController::GetNormalizedProgression() const {
  return Clamp01(progressBall->localPosition().y / ladderDividers.back()->localPosition().y);
}

void ContentLadderWorldController::UpdateProgressBall(float value) {
  normalizedLevelUpValue = value;
  const int unlocked = PlayerData::rewardUnlockedIndex();
  const int last = static_cast<int>(ladderDividers.size()) - 1;
  const Vec3 from =
      unlocked == 0 ? Vec3() : ladderDividers[std::min(unlocked, last + 1) - 1]->localPosition();
  const Vec3 to = ladderDividers[std::clamp(unlocked, 0, last)]->localPosition();
  const Vec3 at = glm::mix(from, to, Clamp01(value));
  progressBall->SetLocalPosition({at.x, at.y, 0});
}

void ContentLadderWorldController::TestGiveEXP() {
  PlayerData::SetXP(PlayerData::xp() + static_cast<int>(expDebug));
}

void ContentLadderWorldController::DoExperienceGain() { StartRoutine(gaining_, GainEXP_CO()); }

Routine ContentLadderWorldController::GainEXP_CO() {
  queuedRewardDatas.clear();
  moveY = 0;
  const float from = PlayerData::ladderExp();
  const float to = PlayerData::xp();
  const float duration = kGainSeconds + kLongerSeconds * Clamp01((to - from) / kLargeGain);
  const Vec3 start = camGroup->position();
  scrollUpdateCamera = false;
  PlayWorldSound("Count");

  // Each pass waits a frame, so that at most one rung unlocks in a frame. With every rung unlocked
  // there is nothing to wait for, and the count ends at once.
  float elapsed = 0;
  while (elapsed < duration) {
    if (PlayerData::rewardUnlockedIndex() > ladderData->lastIndex()) {
      RewardLadderView::UpdateExperienceLabel(to);
      break;
    }
    elapsed += Time::Get().delta();
    const float t = std::min(elapsed / duration, 1.f);
    const float shown = QBLerp::EaseOutQuint(from, to, t, 1);
    RewardLadderView::UpdateExperienceLabel(shown);
    const float value = GetNormalizedValueToNextLevel(shown);
    UpdateProgressBall(value);
    SetNormalizedCamPos(GetNormalizedProgression());
    MoveCameraDuringGain(start, t);
    if (value >= 1) UnlockNextRung();
    co_await NextFrame();
  }

  co_await Claim_CO();
  PlayerData::SetLadderExp(PlayerData::xp());
  moveY = 0;
  posY = camGroup->localPosition().y;
  scrollUpdateCamera = true;
}

void ContentLadderWorldController::UnlockNextRung() {
  const int index = PlayerData::rewardUnlockedIndex();
  OnRewardIndexUnlocked.Raise(index);
  PlayerData::SetRewardUnlockedIndex(index + 1);
}

// --- Claims

// One popup at a time, each after the last has closed. The count of claimed rungs is stored in the
// frame that the popup stores its prize, so that quitting at any moment pays each prize once.
Routine ContentLadderWorldController::Claim_CO() {
  queuedRewardDatas.clear();
  for (int i = ClaimedRungs(); i < PlayerData::rewardUnlockedIndex(); ++i) {
    queuedRewardDatas.push_back(PrizeOfRung(i));
  }
  for (std::size_t i = 0; i < queuedRewardDatas.size(); ++i) {
    if (!ClaimRewardPopupView::instance) break;
    popupShowing_ = true;
    SetClaimedRungs(ClaimedRungs() + 1);
    ClaimRewardPopupView::instance->Show(queuedRewardDatas[i], true,
                                         Bind(this, [this] { popupShowing_ = false; }), true);
    // A popup that something else closed ends the wait as well.
    co_await Until([this] { return !IsClaimPopupOpen(); });
  }
  queuedRewardDatas.clear();
}

void ContentLadderWorldController::RewardEntryClicked(int index) {
  if (index < PlayerData::rewardUnlockedIndex()) {
    RewardLadderView::ShowPopupForReward(*PrizeOfRung(index));
  }
}

bool ContentLadderWorldController::IsClaimPopupOpen() const {
  const ClaimRewardPopupView* popup = ClaimRewardPopupView::instance.get();
  return popupShowing_ && popup && popup->IsOpen();
}

}  // namespace scoopwell
