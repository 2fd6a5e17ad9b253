#include "rewards/skins/skin_picker.h"

#include "rewards/skins/skins_view.h"

namespace scoopwell {

void SkinPicker::Init() {
  SetPageCount(static_cast<int>(pages.size()));
  for (int position = 0; position < pageCount(); ++position) PlacePage(*pages[position], position);
}

void SkinPicker::Hold() {
  HideNav();
  // A second finger may have the strip between two pages.
  ScrollToIndex(index());
}

void SkinPicker::PageChanged(int, int to) { SkinsView::instance->SelectGrid(to); }

}  // namespace scoopwell
