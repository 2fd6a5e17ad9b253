/*
 * Runs the skin shop: it rebuilds the pages from PlayerData, sells or grants skins, and changes
 * the one that is worn. A purchase goes from CoinButtonTapped to UnlockRandomButtonTapped, which
 * draws and stores the skin, then through the hops of Random_CR to Reveal. With a single locked
 * skin on the page the hops are skipped. While the hops run, unrevealed_ is set, and unlocking()
 * then turns away taps, closing and price updates. After a change of ownership the grids must be
 * set up again, because freeSkins is only a snapshot.
 */
#include "rewards/skins/skins_view.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_random.h"
#include "core/qb_tune.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "platform/audio/audio_source.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/services/hexfold_kit.h"
#include "platform/ui/animator.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"
#include "play/common/clip_choice.h"
#include "rewards/skins/skin_box.h"
#include "rewards/skins/skin_picker.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr int kBasePrice = 200;
constexpr int kPricePerSkin = 150;
constexpr Color kTooDear = Color::Hex(0xFF0000);

// The waits grow from 0.1 to 0.8 seconds, so eight hops take 3.6 seconds.
constexpr int kHops = 8;
// Each hop lasts this much longer than the one before.
constexpr float kHopSlowing = 0.1f;
constexpr int kHopSounds = 3;

constexpr float kOfferStartScale = 0.25f;
constexpr float kOfferBounceSeconds = 1;

// Below `count`, which is at least two, and not `last`.
int DrawAnother(int count, int last) { return (last + QBRandom::Range(1, count)) % count; }

}  // namespace

int SkinsView::GetPrice() {
  // With three skins in the list the price is 200 + 3 * 150 = 650.
  return kBasePrice + kPricePerSkin * static_cast<int>(PlayerData::skins().size());
}

void SkinsView::GetRewardSkin(Skin skinID) { PlayerData::AddEarnedSkins(skinID); }

bool SkinsView::IsSkinsCohort() {
  const std::string& cohort = HexfoldKit::Get().cohort();
  return cohort == "FreeSkins" || cohort == "VideoSkins";
}

bool SkinsView::IsOfferDue(int solved) {
  if (!IsSkinsCohort()) return false;
  // True at 25, 50, 100, 200 and so on, but not at 75. The test for solved > 0 is needed because 0
  // % 100 is 0 too.
  return solved == 25 || solved == 50 || (solved > 0 && solved % 100 == 0);
}

void SkinsView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void SkinsView::OnStart() {
  // Without the shop there would be no way to take a skin off.
  if (!QBTune::gameGlobalsRemoteTune.skinsShop) PlayerData::SetSkinID(Skin::Ball);
}

void SkinsView::Show() {
  // Leaving early keeps a second call from subscribing to ChangeCoins again or moving the player
  // to another page.
  if (active) return;
  ViewScript::Show();
  picker->Init();
  // Finds selectedIndex, the page of the worn skin, which the next line opens.
  SetupGrids();
  OpenPage(selectedIndex);
  SetupOffer();
  PlayerData::ChangeCoins.Subscribe(this, &SkinsView::UpdateOffer);
  if (StartView::instance) StartView::instance->active = false;
}

void SkinsView::Hide() {
  // The view can therefore still be active after a call to Hide, which is why CloseButtonTapped
  // checks.
  if (unlocking()) return;
  ViewScript::Hide();
  PlayerData::ChangeCoins.Unsubscribe(this);
}

void SkinsView::ShowOffer() {
  if (unlocking()) return;
  Show();
  const auto stocked =
      std::ranges::find_if(grids, [](const SkinGrid& page) { return !page.freeSkins.empty(); });
  // Moves only if the open page is sold out, and then to the first page with a locked skin. When
  // every page is sold out, the player stays where Show opened.
  if (grid().freeSkins.empty() && stocked != grids.end())
    OpenPage(static_cast<int>(stocked - grids.begin()));
  StartRoutine(bouncing_, Bounce());
}

Routine SkinsView::Bounce() {
  co_await Animate(kOfferBounceSeconds, [&](float t) {
    scaleObject->SetScale(QBLerp::EaseOutBounce(kOfferStartScale, 1.f, t, kOfferBounceSeconds));
  });
  scaleObject->SetScale(1.f);
}

void SkinsView::OpenPage(int index) {
  picker->Setup(index);
  SelectGrid(index);
}

void SkinsView::SelectGrid(int index) {
  // Set first, because SetupGrid ends in UpdateOffer, which reads the current grid. Swiping
  // arrives here through SkinPicker::PageChanged, without OpenPage.
  gridIndex = index;
  titleLabel->SetText(LocalizationManager::GetLocalizedValue(titles[index], titles[index]));
  SetupGrid(index);
}

void SkinsView::SetupGrids() {
  for (int index = 0; index < std::ssize(grids); ++index) SetupGrid(index);
}

void SkinsView::SetupGrid(int index) {
  SkinGrid& page = grids[index];
  page.freeSkins.clear();
  for (int cell = 0; cell < std::ssize(page.boxes); ++cell) {
    const Skin skin = allSkins[index][cell];
    // A skin just drawn is already owned, so without the second test a refresh during the hops
    // would give the result away.
    const bool locked = !PlayerData::HasSkin(skin) || skin == unrevealed_;
    const bool selected = skin == PlayerData::skinID();
    if (selected) selectedIndex = index;
    // Stores the cell's number on the page, not the skin.
    if (locked) page.freeSkins.push_back(cell);
    page.boxes[cell]->Init(selected, locked, skin);
  }
  UpdateOffer();
}

void SkinsView::SetupOffer() {
  videoButton->node().SetActive(false);
  unlockButton->node().SetActive(QBTune::gameGlobalsRemoteTune.coinsInSkinShop);
  UpdateOffer();
}

void SkinsView::UpdateOffer() {
  unlockButton->interactable = !unlocking() && !grid().freeSkins.empty();
  // The next price waits until the skin that was paid for has been seen.
  if (unlocking()) return;
  // Kept in a field so that a purchase charges the amount on the label.
  price = GetPrice();
  unlockPriceLabel->SetText(std::to_string(price));
  unlockPriceLabel->color = PlayerData::coins() >= price ? kWhite : kTooDear;
}

// A developer can see the offer that players get after some levels.
void SkinsView::SkinsButtonTapped() {
  Input::Get().IsDeveloperShortcutHeld() ? ShowOffer() : Show();
}

void SkinsView::CloseButtonTapped() {
  Hide();
  // Any other screen is still there underneath.
  if (!active && UIManager::state == GameState::mainView && GameGlobals::startViewOn) {
    StartView::instance->Show();
  }
}

void SkinsView::CoinButtonTapped() {
  if (unlocking() || grid().freeSkins.empty()) return;
  // Copied because price can change before the coins are taken. When one locked skin is left, it
  // is revealed at once and UpdateOffer raises the price, say from 650 to 800; the player still
  // pays 650.
  const int cost = price;
  if (PlayerData::coins() < cost) {
    coinsAnimator->Play("Shake");
    Audio::Get().PlayOneShot("Denied");
    return QBAnalyticsManager::LogCustomEvent("Skin_Not_Enough_Coins");
  }
  // Logged before the draw, so the count leaves out the new skin.
  QBAnalyticsManager::LogCustomEvent("Skin_Unlocked",
                                     {{"count", std::to_string(PlayerData::skins().size())}});
  UnlockRandomButtonTapped();
  PlayerData::SetCoins(PlayerData::coins() - cost);
}

// The whole draw is made and its skin stored at once, so that quitting during the hops loses
// nothing.
void SkinsView::UnlockRandomButtonTapped() {
  const int count = static_cast<int>(grid().freeSkins.size());
  if (unlocking() || count == 0) return;
  // Goes from a position in freeSkins to a cell, then to its box: with freeSkins {2, 5, 7},
  // position 1 is boxes[5].
  const auto lockedBox = [&](int position) { return grid().boxes[grid().freeSkins[position]]; };

  std::vector<SkinBox*> hops;
  int current = QBRandom::Range(0, count);
  // With one candidate there is no other cell to hop to, and DrawAnother needs at least two.
  while (count > 1 && std::ssize(hops) < kHops) {
    hops.push_back(lockedBox(current));
    // Adds 1 to count - 1, so the same cell never comes twice running: of four, last 3 plus 2
    // gives 5 % 4 = 1. The draw after the final hop is the winner.
    current = DrawAnother(count, current);
  }
  SkinBox* won = lockedBox(current);
  PlayerData::AddSkin(won->id());
  if (hops.empty()) return Reveal(*won);
  StartRoutine(hopping_, Random_CR(std::move(hops), won));
}

// Takes the hops by value, since the routine outlives the call that started it.
Routine SkinsView::Random_CR(std::vector<SkinBox*> hops, SkinBox* won) {
  unrevealed_ = won->id();
  picker->Hold();
  UpdateOffer();

  const std::vector<AudioClip> audioClips = AudioClip::Variants("Hop", kHopSounds);
  float wait = 0;
  for (SkinBox* box : hops) {
    PlayAnotherClip(*audioSource, audioClips);
    box->Bounce();
    wait += kHopSlowing;
    co_await Seconds(wait);
  }

  // Must precede Reveal, which would otherwise list the won skin as locked and leave the old price
  // standing.
  unrevealed_.reset();
  picker->ShowNav();
  Reveal(*won);
}

void SkinsView::Reveal(SkinBox& box) {
  // Drops the skin from freeSkins before SetupOffer decides whether anything is left to buy.
  SetupGrids();
  box.Unlock();
  SetupOffer();
}

void SkinsView::VideoButtonTapped() {
  Log("•••Unlock Skin button tapped");
  HexfoldKit::Get().ShowRewardedVideo(Bind(this, &SkinsView::RewardedVideoToUnlockSkinCompleted));
}

void SkinsView::RewardedVideoToUnlockSkinCompleted(bool success) {
  Log("RewardedVideoToUnlockSkinCompleted success:{}", success ? "True" : "False");
  // In a development run the skin is granted even when the video reports failure.
  if (!success && !Device::Get().isDevelopment()) return;
  QBAnalyticsManager::instance->didShowRewardedVideo("skin");
  UnlockRandomButtonTapped();
}

void SkinsView::SkinBoxTapped(const SkinBox& box) {
  if (unlocking()) return;
  if (PlayerData::HasSkin(box.id())) PlayerData::SetSkinID(box.id());
  SetupGrids();
}

void SkinsView::BounceBuyButton() {
  Node& button = unlockButton->node();
  if (!unlocking() && QBTune::gameGlobalsRemoteTune.coinsInSkinShop)
    button.Get<Animator>()->Play("BigBounce");
}

void SkinsView::UnlockSkinTapped(SkinBox& box) {
  if (unlocking()) return;
  if (!PlayerData::HarStoreBoughtSkin(box.id())) PlayerData::AddSkin(box.id());
  Reveal(box);
}

void SkinsView::LockSkinTapped(const SkinBox& box) {
  // Ball is never taken away, as it is what the player falls back on.
  if (unlocking() || box.id() == Skin::Ball) return;
  PlayerData::RemoveSkin(box.id());
  if (PlayerData::skinID() == box.id()) {
    Skin nearest = Skin::Ball;
    for (const Skin skin : PlayerData::skins()) {
      // Picks the highest owned skin below the removed one, in any list order: if 2, 4 and 7
      // remain, a worn 5 gives way to 4. Ball stands when none is found.
      if (skin < box.id()) nearest = std::max(nearest, skin);
    }
    PlayerData::SetSkinID(nearest);
  }
  SetupGrids();
}

}  // namespace scoopwell
