/*
 * Runs the daily scratch card from dealing to countdown. `Show` seeds the generator, draws the
 * main prize and then either deals the card or, when the day is done, shows the timer. During
 * play, `OnFrame` turns pointer presses and releases into calls to `Scratch`, which opens
 * uncovered prizes until `TestDone` finds all nine open, books the day and hands the prize to the
 * claim popup. Midnight and a watched video both set `restart`, restart the level and come back
 * through `Show`.
 */
#include "rewards/scratch/scratch_game_view.h"

#include <algorithm>
#include <cmath>

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/math/number_formats.h"
#include "core/math/qb_random.h"
#include "core/sand/sand_terrain.h"
#include "data/analytics/qb_analytics_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"
#include "play/obstacles/markers/scratch_box_script.h"
#include "rewards/prizes/claim_reward_popup_view.h"
#include "rewards/prizes/reward_data.h"
#include "rewards/scratch/scratch_prize_script.h"
#include "screens/settings/settings_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Renaming a key drops what is stored under it: without the day, for instance, it reads as -1 and
// a finished card would be dealt again.
constexpr std::string_view kRetriesKey = "scratchRetries";
constexpr std::string_view kDayKey = "scratchDay";
constexpr std::string_view kPrizeNameKey = "scratchPrizeName";

// Each card's seed: the day's, and one more for every card bought since.
constexpr int kSeedsPerDay = 100;
// The generator takes a seed of 0 for 1, which would make the install day's first card the same as
// the one that a video buys after it. That card has a seed of its own instead, out of reach of the
// others.
constexpr std::uint32_t kFirstCardSeed = 2147483646;
// Prizes stand this far behind the sand.
constexpr float kPrizeDepth = 5;
// A prize is still covered while sand lies this near it.
constexpr float kCoverRadius = 3;
// Or while its box holds at least this much sand, in square units.
constexpr Vec2 kBoxSquare{8, 8};
// Out of the 64 that the 8 by 8 square covers.
constexpr float kLeastCoveringArea = 5;
// What is cleared round an opened box.
constexpr Vec2 kClearingSize{11, 11};
constexpr float kClearingCrumbs = 7.5f;

constexpr std::string_view kPrizeTemplates = "ScratchPrizes/";

GameManager& Game() { return *GameManager::instance; }

// At 18:30 this is 00:00 of the next day; at exactly midnight it is a full day ahead.
DateTime NextMidnight() {
  return WallClock::Get().Now().date().AddSeconds(DateTime::kSecondsPerDay);
}

// Rounded up, so that 0 is never shown before midnight has come.
int SecondsUntil(DateTime time) {
  return std::max(0, static_cast<int>(std::ceil(time.SecondsSince(WallClock::Get().Now()))));
}

void PlaySound(std::string_view clip) {
  if (SettingsView::instance && SettingsView::instance->soundOn()) {
    Audio::Get().PlayOneShot(AudioClip(std::string(clip)));
  }
}

}  // namespace

int ScratchGameView::GetCurrentDay() { return QBAnalyticsManager::GetCurrentDay(); }

void ScratchGameView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
  layerMask = MaskOf(LayerNumber::Sand);
  const Preferences& preferences = Preferences::Get();
  retries_ = preferences.GetInt(kRetriesKey, 0);
  scratchDay_ = preferences.GetInt(kDayKey, -1);
  prizeName_ = preferences.GetString(kPrizeNameKey, "");
}

// The videos counted belong to the day of the last finished card, so a later day starts again from
// its first seed.
void ScratchGameView::OnStart() {
  day = GetCurrentDay();
  if (scratchDay_ < day) SetRetries(0);
}

void ScratchGameView::SetRetries(int value) {
  retries_ = value;
  Preferences::Get().SetInt(kRetriesKey, value);
}

void ScratchGameView::SetPrizeName(std::string value) {
  prizeName_ = std::move(value);
  Preferences::Get().SetString(kPrizeNameKey, prizeName_);
}

void ScratchGameView::SetScratchDay(int value) {
  scratchDay_ = value;
  Preferences::Get().SetInt(kDayKey, value);
}

// `OnFrame` acts only on `init` and `scratching`, so this state also ends the digging. The timer
// is stopped because its last step restarts the level and shows the view.
void ScratchGameView::Hide() {
  scratchState = ScratchState::hide;
  ViewScript::Hide();
  stepTime_.Stop();
}

void ScratchGameView::Show() {
  ViewScript::Show();
  day = GetCurrentDay();
  // Day 3 with two videos gives 2 + 100 * 3 = 302. The hundredth video of a day would reach the
  // next day's first seed.
  const int seed = retries_ + kSeedsPerDay * day;
  QBRandom::SetSeed(seed == 0 ? kFirstCardSeed : static_cast<std::uint32_t>(seed));
  // Drawn straight after seeding, and before `DealCard` draws the fillers from the same generator.
  // Another draw in between, or a different order, would change the card that a seed stands for.
  SetPrizeName(GetPrize(true));
  day = GetCurrentDay();
  // A day never played passes the first test, as `scratchDay_` starts at -1 and days at 0.
  // `restart` lets a further card through on a day already booked.
  if (scratchDay_ < day || restart) {
    SetupScratchGame();
  } else {
    ShowNow();
  }
}

// The player may have left the card while its prize was on its way.
void ScratchGameView::ShowIfOpen() {
  const bool onTheCard = UIManager::state == GameState::gameView && Game().levelData &&
                         Game().levelData->levelType == LevelType::scratchGame;
  if (onTheCard) Show();
}

bool ScratchGameView::IsNewDay() {
  day = GetCurrentDay();
  return scratchDay_ < day;
}

void ScratchGameView::SetupScratchGame() {
  scratchState = ScratchState::init;
  titleObj->SetActive(true);
  ShowTimerPanel(false);
  scratch_card::Deal deal = scratch_card::DealCard(prizeName_);
  prizeList = std::move(deal.prizeList);
  prizeDict = std::move(deal.prizeDict);
  SetupBoxes();
}

// Leaves `prizes` in step with `boxes` by index. `TestDone` needs all nine entries, so each box
// must be registered and each dealt name must have a template such as "ScratchPrizes/Hint2".
void ScratchGameView::SetupBoxes() {
  for (const Ref<ScratchBoxScript>& box : boxes) {
    if (!box) continue;
    const int k = box->index;
    const Vec2 at = box->pos();
    Node* object = Game().AddLevelObject(std::string(kPrizeTemplates) + prizeList[k],
                                         {at, kPrizeDepth}, Game().obstaclesParent.get());
    ScratchPrizeScript* prize = object ? object->Get<ScratchPrizeScript>() : nullptr;
    prizes[k] = prize;
    if (!prize) {
      LogWarning("no scratch prize named {}", prizeList[k]);
      continue;
    }
    prize->Setup(*box, {at, kPrizeDepth}, prizeList[k], prizeList[k] == prizeName_);
  }
}

void ScratchGameView::ShowNow() {
  SetScratchDay(day);
  SetupTimer();
  ShowTimerPanel(true);
  titleObj->SetActive(false);
  // Clearing the references also stops the digging, since `OnFrame` scratches only while there is
  // a first prize.
  for (Ref<ScratchPrizeScript>& prize : prizes) {
    if (prize) prize->HideNow();
    prize = nullptr;
  }
}

void ScratchGameView::ShowTimerPanel(bool shown) {
  canvasGroup->alpha = shown ? 1.f : 0.f;
  canvasGroup->node().SetActive(shown);
}

void ScratchGameView::SetupTimer() {
  rescratchButton->node().SetActive(Game().adverts().IsRewardedVideoAvailable());
  // Kept for the whole countdown. Asking for the next midnight at each step would jump a day ahead
  // as midnight came, and the count would never reach 0.
  midnight_ = NextMidnight();
  secondsLeft = SecondsUntil(midnight_);
  timeLabel->SetText(ToTimeLeft(secondsLeft));
  CallAfter(stepTime_, 1, [this] { StepTime(); });
}

// Read from the clock rather than counted down, so that time spent away from the game counts.
void ScratchGameView::StepTime() {
  secondsLeft = SecondsUntil(midnight_);
  timeLabel->SetText(ToTimeLeft(secondsLeft));
  if (secondsLeft > 0) return CallAfter(stepTime_, 1, [this] { StepTime(); });
  SetRetries(0);
  // Deals the new card without relying on the day count to have moved on.
  restart = true;
  Game().RestartLevel();
  Show();
}

void ScratchGameView::Add(ScratchBoxScript& box) {
  if (box.index < 0 || box.index >= kBoxCount) {
    return LogWarning("scratch box {} has no place on the card", box.index);
  }
  boxes[box.index] = &box;
}

void ScratchGameView::OnFrame() {
  if (!active) return;
  const Input& input = Input::Get();
  // A release counts only after a press made on this card, so letting go of a touch that began
  // before the deal opens nothing. Prizes are tested on release, not while the finger is still
  // digging.
  if (scratchState == ScratchState::init && input.pointerPressed()) {
    scratchState = ScratchState::scratching;
  }
  if (prizes[0] && input.pointerReleased() && scratchState == ScratchState::scratching) Scratch();
}

void ScratchGameView::Scratch() {
  if (scratchState != ScratchState::scratching) return;
  SandTerrain& sand = Game().sand();
  bool opened = false;
  for (const Ref<ScratchPrizeScript>& prize : prizes) {
    if (!prize || prize->opened || !prize->box) continue;
    const Vec2 at = prize->box->pos();
    const bool covered = !Physics::Get()
                              .OverlapCircle(XY(prize->node().position()), kCoverRadius, layerMask)
                              .empty();
    // Both tests must hold for a prize to stay covered. A grain within 3 units does not keep it
    // shut when the box holds only 4 square units of sand, nor do 20 square units when none lies
    // within 3.
    if (covered && sand.GetSandAreaInBox(at, kBoxSquare) >= kLeastCoveringArea) continue;
    sand.CutBoxHoleAt(at, kClearingSize, 0, true, kClearingCrumbs);
    prize->Open();
    opened = true;
  }
  if (!opened) return;
  PlaySound("Unlock");
  TestDone();
}

void ScratchGameView::TestDone() {
  if (!std::ranges::all_of(prizes, [](const auto& prize) { return prize && prize->opened; })) {
    return;
  }
  // Uses the day last read, not the clock. A card dealt on day 4 and finished just after midnight
  // is booked for day 4, unless `IsNewDay` has looked since, and day 5's card is still due.
  SetScratchDay(day);
  scratchState = ScratchState::completed;
  restart = false;
  Game().ScratchGameCompletedNow();

  // Read before the loop, because the prize in the centre box is itself told to win or hide there.
  const Vec3 centre = prizes[kCentreBox]->node().position();
  for (const Ref<ScratchPrizeScript>& prize : prizes) {
    prize->winning ? prize->Win(centre) : prize->Hide();
  }
  titleObj->SetActive(false);

  // The popup stores the prize at once, in the same frame as the finished day.
  const std::shared_ptr<const RewardData> reward = RewardData::Load(prizeName_);
  if (!reward) return LogWarning("no reward named {}", prizeName_);
  ClaimRewardPopupView::instance->Show(reward, true, Bind(this, &ScratchGameView::ShowIfOpen));
  // The countdown starts now, but its panel stays hidden until the claim popup calls `ShowIfOpen`
  // and `Show` finds the day booked.
  SetupTimer();
}

void ScratchGameView::ReScratchButtonTapped() {
  Log("•••Scratch Retry button tapped");
  Game().adverts().ShowRewardedVideo(
      Bind(this, &ScratchGameView::RewardedVideoToReScratchCompleted));
}

void ScratchGameView::RewardedVideoToReScratchCompleted(bool success) {
  Log("RewardedVideoToReScratchCompleted success:{}", success ? "True" : "False");
  if (!success) return;
  QBAnalyticsManager::instance->didShowRewardedVideo("scratch");
  // One more retry moves the seed on by one, from 300 to 301 on day 3, which gives another card.
  // Without `restart`, `Show` would find the day booked and bring up the timer.
  SetRetries(retries_ + 1);
  restart = true;
  Game().RestartLevel();
  Show();
}

}  // namespace scoopwell
