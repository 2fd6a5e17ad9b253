/*
 * Builds the daily reward panel and gives the view the texts and the button that it switches
 * between its two states, reward ready and countdown.
 */
#include "rewards/daily/daily_reward_layout.h"

#include "rewards/daily/daily_reward_view.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

constexpr Vec2 kPanel{300, 330};

}  // namespace

void BuildDailyRewardView(Node& node) {
  auto& view = AddView<DailyRewardViewScript>(node, Backdrop::Dim);
  Node& panel = AddPanel(*view.container, "Panel", at::Center(kPanel));
  // This view speaks English in every language.
  AddLabel(panel, "DAILY REWARD", at::TopBar(40, {20, 20}), kHeading);
  Node& medal = AddShape(panel, "Medal", at::Top({96, 96}, 66), palette::kOrange, kRound).node();
  AddIcon(medal, "Gift", at::Fill(18));
  view.textLine1 = &AddLabel(panel, "", at::Top({260, 26}, 172), kBody);
  // This line and the timer share one place, from about 200 down. The view empties the one or
  // hides the other, so they are not seen together.
  view.textLine2 = &AddLabel(panel, "", at::Top({260, 34}, 200), kHeading.Sized(24));
  view.textTimer = &AddLabel(panel, "", at::Top({260, 40}, 198), kHeading.Sized(32));
  // The view keeps the button's node, since all it does with it is to show or hide it.
  view.OKButton = &AddButton(panel, "claim", at::Bottom({180, 56}, 22), {kPrimary, "CLAIM", "Hint"})
                       .OnClick(&view, &DailyRewardViewScript::OKButtonTapped)
                       .node();
  AddIconButton(panel, "close", at::TopRight({44, 48}, {-14, -16}), "Close", kDanger)
      .OnClick(&view, &DailyRewardViewScript::CloseButtonTapped);
}

}  // namespace scoopwell
