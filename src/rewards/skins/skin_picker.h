// The pager of the skin shop.
#pragma once

#include <vector>

#include "screens/pickers/snap_pager.h"

namespace scoopwell {

class SkinPicker : public SnapPager {
 public:
  // Spaces the pages for the screen's present width.
  void Init();
  void Setup(int position) { StartOnPage(position); }
  // Keeps the player on this page until `ShowNav`.
  void Hold();

  std::vector<Node*> pages;

 private:
  void PageChanged(int from, int to) override;
};

}  // namespace scoopwell
