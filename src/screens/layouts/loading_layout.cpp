/*
 * Builds the loading canvas with two complete backgrounds, a day and a dusk one, and gives the
 * view a pointer to each. The logo and progress bar are added after them and so lie in front of
 * either.
 */
#include "screens/layouts/loading_layout.h"

#include "platform/ui/canvas.h"
#include "screens/layouts/widgets.h"
#include "screens/loading/loading_controller.h"
#include "screens/loading/loading_screen_view.h"

namespace scoopwell {
namespace {

constexpr float kSandHeight = 370;

Node& AddBackground(Node& canvas, const std::string& sky, const std::string& decoration) {
  Node& background = AddBox(canvas, sky);
  // Sky and sand may be stretched out of proportion to span any screen; the decoration and the
  // channel keep theirs.
  AddPicture(background, "Loading/" + sky, at::Fill()).keepAspect = false;
  AddPicture(background, "Loading/" + decoration, at::Top({520, 300}));
  AddPicture(background, "Loading/Sand", at::BottomBar(kSandHeight)).keepAspect = false;
  AddPicture(background, "Loading/Channel", at::Bottom({375, kSandHeight}));
  return background;
}

}  // namespace

void BuildLoadingScreen(Node& node) {
  node.Add<Canvas>();
  auto& view = node.Add<LoadingScreenView>();
  view._controller = &node.Add<LoadingController>();
  view._bg = &AddBackground(node, "DaySky", "Clouds");
  view._bgChina = &AddBackground(node, "DuskSky", "Lanterns");

  // The part above the sand, reaching 10 into it, so the logo is centred on the open sky and not
  // on the screen.
  Node& sky = AddBox(node, "Sky", at::Fill(0, 30, 0, kSandHeight - 10));
  AddPicture(sky, "Logo", at::Center({330, 220}));
  view._loadingBar = &AddProgressBar(node, "Progress", at::Bottom({240, 22}, 30));
}

}  // namespace scoopwell
