/*
 * Fills the strip with rows for one gain in score and animates the player's climb through them.
 * Show works out the ranks and steps that Count_CR and Stop read later, so it has to run before
 * either. Count_CR slides the whole list down by one row height per step while the player's own
 * score and rank are recounted. The rows watch that slide themselves and drop once the player
 * passes. A missing connection or an empty board brings up the noConnection node instead.
 */
#include "screens/results/leaderboard_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/math/number_formats.h"
#include "core/math/qb_lerp.h"
#include "data/leaderboard/leaderboard_db.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/services/network.h"
#include "platform/ui/animator.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/effects/star_party.h"
#include "screens/results/leaderboard_cell.h"

namespace scoopwell {
namespace {

// A climb takes longer the more places and points it gains, within this many seconds.
constexpr float kLongestClimb = 9;
constexpr float kPointsPace = 0.7f;
constexpr float kStartDelay = 0.05f;
constexpr float kAfterBounce = 0.1f;
constexpr float kAfterAlert = 1;
// Who has played this many levels without a name is asked for one.
constexpr int kScoreToAskForName = 10;

// The longer of the two estimates wins. 20 places and 100 points give ln 21 = 3.04 against (ln 101
// - 1) * 0.7 = 2.53, so 3.04 seconds. No gain at all gives 0, and the climb's loop is then
// skipped. A loss of points counts as 0.
float ClimbSeconds(int steps, int points) {
  const float byPlaces = std::log(steps + 1.f);
  const float byPoints = (std::log(std::max(points, 0) + 1.f) - 1) * kPointsPace;
  return std::min(std::max(byPlaces, byPoints), kLongestClimb);
}

}  // namespace

void LeaderBoardScript::Show(int newFromScore, int newToScore) {
  fromScore = newFromScore;
  toScore = newToScore;
  container->SetActive(true);
  ResetCells();
  if (!Network::Get().IsReachable()) return ShowNoConnection(true);

  ShowNoConnection(false);
  const LeaderboardDB::LeaderboardData board = LeaderboardDB::GetLeaderboard(fromScore, toScore);
  if (board.playerList.empty()) return ShowNoConnection(true);

  fromRank = board.playerList[board.fromIndex].place;
  toRank = board.playerList[board.toIndex].place;
  // A better place has a smaller number: from 120 to 115 is 5 steps.
  steps = fromRank - toRank;
  myCell->SetRanking(fromRank);
  myCell->scoreLabel->SetText(ToScore(fromScore));
  // An earlier climb leaves the list shifted down.
  parent->SetAnchoredPosition({0, 0});

  const int count = static_cast<int>(board.playerList.size());
  for (int k = 0; k < count; ++k) {
    const LeaderboardDB::Player& player = board.playerList[k];
    Node& row = parent->node().AddChild(fmt::format("{}", player.username), cellTemplate);
    LeaderboardCell* cell = list.emplace_back(row.Get<LeaderboardCell>());
    // The first player gets the highest slot and the last gets slot 1, so ten players take slots
    // 10 down to 1.
    cell->Init(count - k, player, *this);
  }
}

void LeaderBoardScript::ShowNoConnection(bool shown) {
  noConnection->SetActive(shown);
  myCell->node().SetActive(!shown);
}

void LeaderBoardScript::Count(Action newDoneAction) {
  doneAction = std::move(newDoneAction);
  StartRoutine(countCR, Count_CR());
}

Routine LeaderBoardScript::Count_CR() {
  const float seconds = ClimbSeconds(steps, toScore - fromScore);
  Log("dur:{}", seconds);
  const Vec2 start{0, 0};
  const Vec2 end{0, -LeaderboardCell::kHeight * steps};
  co_await Seconds(kStartDelay);

  // `eased` is the share of the climb that is done, from 0 to 1, which is why the easing gets a
  // duration of 1.
  const auto showPlayer = [this](float eased) {
    myCell->scoreLabel->SetText(
        ToScore(RoundToInt(QBLerp::EaseInOutCubic(fromScore, toScore, eased, 1))));
    myCell->SetRanking(RoundToInt(QBLerp::EaseInOutCubic(fromRank, toRank, eased, 1)));
  };
  for (float elapsed = 0; elapsed < seconds;) {
    parent->SetAnchoredPosition(QBLerp::EaseInOutCubic(start, end, elapsed, seconds));
    co_await EndOfFrame();
    elapsed += Time::Get().unscaledDelta();
    // The last frame overshoots the duration, and the easing would overshoot the numbers.
    showPlayer(std::min(elapsed / seconds, 1.f));
  }
  // A climb too short to be animated still ends on the new numbers.
  showPlayer(1);

  parent->SetAnchoredPosition(end);
  cellAnim->Play("Bounce");
  if (fromRank != toRank) starParty->Show();
  co_await Seconds(kAfterBounce);
  if (!PlayerData::HasCustomUsername() && PlayerData::score() > kScoreToAskForName) {
    editButton->Play("Alert");
  }
  co_await Seconds(kAfterAlert);
  if (doneAction) doneAction();
}

// The rows that the jump passes drop below the player in the next frame, each by itself.
void LeaderBoardScript::Stop() {
  // The routine ends here, so a stopped climb does not call doneAction.
  countCR.Stop();
  parent->SetAnchoredPosition({0, -LeaderboardCell::kHeight * steps});
}

void LeaderBoardScript::Hide() {
  if (editButton->node().active()) editButton->Play("Idle");
  ResetCells();
  container->SetActive(false);
  countCR.Stop();
}

void LeaderBoardScript::ResetCells() {
  // The cells go with their nodes, so the list must be emptied too, before Show fills it again.
  for (LeaderboardCell* cell : list) cell->node().Destroy();
  list.clear();
}

}  // namespace scoopwell
