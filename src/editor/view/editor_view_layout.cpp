#include "editor/view/editor_view_layout.h"

#include "editor/view/editor_view_script.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

// Until the view places it: as high as on a phone.
constexpr float kFirstHeight = 88;
constexpr Vec2 kBadge{44, 30};
constexpr float kBadgeMargin = 18;
constexpr float kTextMargin = kBadgeMargin + kBadge.x + 8;

// The "AD" mark that adverts carry, so that the band reads as an advert's place.
void AddAdBadge(Node& band, Vec2 corner) {
  const Placement place =
      at::Anchor({corner.x, 0.5f}, kBadge, {kBadgeMargin * (1 - 2 * corner.x), -4});
  Image& badge = AddShape(band, "Badge", place, palette::kOrange, 7);
  AddLabel(badge.node(), "AD", at::Fill(), kOutlined.Sized(16));
}

}  // namespace

void BuildEditorView(Node& node) {
  auto& view = AddView<EditorViewScript>(node);
  // Across the whole screen, growing upwards from the board's lower edge.
  const Placement band{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kFirstHeight}};
  Node& banner = AddBox(*view.container, "BannerAd", band);
  AddPicture(banner, "Editor/BannerArea", at::Fill()).keepAspect = false;
  AddAdBadge(banner, {0, 0});
  AddAdBadge(banner, {1, 0});
  AddLabel(banner, "Banner Ad", at::Fill(kTextMargin, 16, kTextMargin, 44), kOutlined.Sized(20));
  AddLabel(banner, "Room for a banner advert: keep it clear",
           at::Fill(kTextMargin, 46, kTextMargin, 12), kOutlined.Sized(12));
  view.bannerAd = &banner;
}

}  // namespace scoopwell
