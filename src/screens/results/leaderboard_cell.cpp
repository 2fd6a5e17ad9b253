#include "screens/results/leaderboard_cell.h"

#include "core/math/number_formats.h"
#include "core/math/qb_lerp.h"
#include "platform/render/picture.h"
#include "platform/scene/node.h"
#include "platform/services/hexfold_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/results/leaderboard_script.h"

namespace scoopwell {
namespace {

// The players just below the player's old place take slots 1 to 3, drawn a row lower, so that the
// player's own row fits between them and the players above.
constexpr int kSlotsBelowPlayer = 3;
constexpr float kDropSeconds = 0.35f;
// Without a flag the name starts this far into its space.
constexpr float kNameInsetWithoutFlag = 5;

}  // namespace

void LeaderboardCell::Init(int index, const LeaderboardDB::Player& player,
                           LeaderBoardScript& owner) {
  leaderBoard = &owner;
  node().SetScale(1);
  SetRanking(player.place);
  over = index > kSlotsBelowPlayer;
  offset = over ? Vec2(0) : Vec2(0, -kHeight);
  // The player stands above these.
  if (!over) SetRanking(ranking_ + 1);

  pos = {0, kHeight * index};
  rectTRN->SetPlacement({.anchorMin = {0, 0},
                         .anchorMax = {1, 0},
                         .pivot = {0.5f, 0},
                         .position = pos + offset,
                         .sizeDelta = {0, kHeight}});
  const Vec3 local = node().localPosition();
  node().SetLocalPosition({local.x, local.y, 0});

  nameLabel->SetText(player.username);
  scoreLabel->SetText(ToScore(player.score));
  // A country that the package has no flag for shows none.
  flag->SetPicture(Picture::Find("Flags/" + player.country));
  if (HexfoldKit::Get().isRegionalEdition()) {
    flag->node().SetActive(false);
    RectTransform& name = nameLabel->rectTransform();
    name.SetOffsets({kNameInsetWithoutFlag, name.offsetMin().y}, name.offsetMax());
  }
}

void LeaderboardCell::SetRanking(int value) {
  ranking_ = value;
  rankLabel->SetText(ToRank(value));
}

void LeaderboardCell::OnFrame() {
  if (!leaderBoard || leaderBoard->myCell == this) return;
  const float myY = leaderBoard->myCell->rectTRN->anchoredPosition().y;
  // Past the middle of the player's row.
  if (over && rectTRN->anchoredPosition().y + leaderBoard->parent->anchoredPosition().y <
                  myY + kHeight / 2) {
    over = false;
    SetRanking(ranking_ + 1);
    StartRoutine(moving_, Move_CR());
  }
  rectTRN->SetAnchoredPosition(pos + offset);
}

Routine LeaderboardCell::Move_CR() {
  moving = true;
  const Vec2 from = offset;
  const Vec2 to = over ? Vec2(0) : Vec2(0, -kHeight);
  co_await Animate(
      kDropSeconds, [&](float t) { offset = QBLerp::EaseInOutCubic(from, to, t, kDropSeconds); },
      Clock::Unscaled);
  offset = to;
  moving = false;
}

}  // namespace scoopwell
