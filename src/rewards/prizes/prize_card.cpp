/*
 * Draws a prize and splits its payment into two steps. `Owe` records the prize in the stored
 * accounts at once, and `Pay` settles it later with the wallet's animation. `owed_` links the two,
 * so a prize is animated once at most.
 */
#include "rewards/prizes/prize_card.h"

#include "core/math/qb_lerp.h"
#include "data/owed_rewards.h"
#include "platform/audio/audio.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/effects/star_party.h"

namespace scoopwell {
namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kAppearFromScale = 0.5f;

}  // namespace

void PrizeCard::SetContent(std::string titleText, std::string_view picture, std::string bodyText) {
  title->SetText(std::move(titleText));
  // A name can come from the server, and be one that this build has no picture for.
  const Picture found = Picture::Find(std::string(picture));
  ill->SetPicture(found ? found : Picture("Rewards/Gift"));
  body->node().SetActive(!bodyText.empty());
  body->SetText(std::move(bodyText));
}

void PrizeCard::ShowCounter(std::optional<RewardPrize> prize) {
  // The index is the `RewardPrize` value, so `counters` must keep that enum's order. With no prize
  // given, nothing matches and all the wallets are hidden.
  for (std::size_t i = 0; i < counters.size(); ++i) {
    counters[i].animator->node().parent()->SetActive(prize == static_cast<RewardPrize>(i));
  }
}

void PrizeCard::Owe(RewardPrize prize, int amount) {
  using enum owed_rewards::Kind;
  // Also indexed by the `RewardPrize` value, so it needs the same order as `counters`. A prize
  // without a wallet must not be passed in.
  constexpr owed_rewards::Kind kAccounts[] = {Coins, Solutions, Undos};
  owed_rewards::Add(kAccounts[static_cast<int>(prize)], amount);
  owed_ = prize;
}

void PrizeCard::Pay(const char* animation) {
  if (!owed_) return;
  const Counter& counter = counters[static_cast<int>(*owed_)];
  // Cleared before paying, so a second call returns early.
  owed_.reset();
  owed_rewards::Pay();
  // The debt is settled by now; a hidden card skips only the animation, stars and sound.
  if (!popup->activeInScene()) return;
  counter.animator->Play(animation);
  counter.party->Show();
  Audio::Get().PlayOneShot("Reward");
}

void PrizeCard::Conceal() {
  canvasGroup->alpha = 0;
  popup->SetScale(kAppearFromScale);
}

Routine PrizeCard::Appear_CR() {
  Audio::Get().PlayOneShot("PopupOpen");
  co_await Animate(kAppearSeconds, [&](float t) {
    popup->SetScale(QBLerp::EaseOutBounce(kAppearFromScale, 1.f, t, kAppearSeconds));
    canvasGroup->alpha = QBLerp::EaseOutCubic(0.f, 1.f, t, kAppearSeconds);
  });
  // Sets the exact end values, whatever the last animation step left.
  popup->SetScale(1);
  canvasGroup->alpha = 1;
}

}  // namespace scoopwell
