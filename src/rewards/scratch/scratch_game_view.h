// The daily scratch card, over the sand of its own level. Nine prizes lie under the sand; the
// player digs them free, and the three that match are won through the claim popup. One card a day
// is free, a video buys another, and at local midnight it starts again.
//
// The card itself is not stored: the day and the video retries seed it, so the same card comes
// back until it is finished.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/physics/layer_mask.h"
#include "rewards/scratch/scratch_card.h"
#include "rewards/scratch/scratch_state.h"
#include "screens/view_script.h"

namespace scoopwell {

class Button;
class CanvasGroup;
class ScratchBoxScript;
class ScratchPrizeScript;
class Text;

class ScratchGameView : public ViewScript {
 public:
  static constexpr int kBoxCount = scratch_card::kBoxCount;
  // The box that the winners fly to.
  static constexpr int kCentreBox = 4;

  static inline Ref<ScratchGameView> instance;

  // Whole days since the install, turning at local midnight; 0 without an install day.
  static int GetCurrentDay();
  static std::string GetPrize(bool exclude) { return scratch_card::GetPrize(exclude); }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void Hide() override;
  // Deals today's card, or shows that it is done and counts down to the next.
  void Show() override;

  // Looks at the clock: whether today's card is still to be played.
  bool IsNewDay();
  void SetupScratchGame();
  void SetupBoxes();
  void ShowNow();
  void SetupTimer();
  void StepTime();

  // By the box's obstacle index.
  void Add(ScratchBoxScript& box);
  // Opens every prize that has no sand left over it.
  void Scratch();
  void TestDone();

  void ReScratchButtonTapped();
  void RewardedVideoToReScratchCompleted(bool success);

  // Each is stored as it is written.
  int retries() const { return retries_; }
  void SetRetries(int value);
  const std::string& prizeName() const { return prizeName_; }
  void SetPrizeName(std::string value);
  int scratchDay() const { return scratchDay_; }
  void SetScratchDay(int value);

  LayerMask layerMask;
  std::array<Ref<ScratchBoxScript>, kBoxCount> boxes;
  std::array<Ref<ScratchPrizeScript>, kBoxCount> prizes;
  std::vector<std::string> prizeList;
  std::map<std::string, int> prizeDict;
  // Seconds to the next local midnight.
  int secondsLeft = 0;
  // The next `Show` deals a new card.
  bool restart = false;
  ScratchState scratchState = ScratchState::hide;
  // As of the last look at the clock.
  int day = 0;

  // --- Set by the layout

  Button* rescratchButton = nullptr;
  Text* timeLabel = nullptr;
  // The timer panel, shown on a finished card.
  CanvasGroup* canvasGroup = nullptr;
  // Shown while a card is being played.
  Node* titleObj = nullptr;

 private:
  void ShowTimerPanel(bool shown);
  // After the claim popup.
  void ShowIfOpen();

  int retries_ = 0;
  std::string prizeName_;
  int scratchDay_ = -1;
  DateTime midnight_;
  RoutineHandle stepTime_;
};

}  // namespace scoopwell
