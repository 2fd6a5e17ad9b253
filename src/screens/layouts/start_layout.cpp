#include "screens/layouts/start_layout.h"

#include "screens/layouts/widgets.h"
#include "screens/start/start_view.h"

namespace scoopwell {

void BuildStartView(Node& node) {
  auto& view = AddView<StartView>(node);
  Node& screen = *view.container;
  AddShape(screen, "Sky", at::Fill(), palette::kSky);
  AddPicture(screen, "Backdrops/Dunes", at::BottomBar(420)).keepAspect = false;
  AddPicture(screen, "Logo", at::Center({320, 260}, {0, 150}));

  view.levelLabel = &AddLabel(screen, "", at::Bottom({300, 40}, 186), kOutlined.Sized(26));
  auto& play = AddButton(screen, "play", at::Bottom({220, 80}, 96), {kPrimary, "", "Play"});
  view.playButtonAnim = play.OnClick(&view, &StartView::PlayButtonTapped).animator;
}

}  // namespace scoopwell
