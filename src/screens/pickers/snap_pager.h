// A row of equally wide pages that the player swipes through, and that comes to rest with one of
// them in the middle. Its node needs a draggable `TouchArea`. Lengths are canvas units.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class RectTransform;

class SnapPager : public Component {
 public:
  // The page that it shows or is on its way to.
  int index() const { return index_; }
  int pageCount() const { return pageCount_; }

  virtual void ScrollToIndex(int toIndex);
  void JumpToIndex(int toIndex);
  virtual void UpdateButtons();
  void LeftButtonTapped() { ChoosePage(index_ - 1); }
  void RightButtonTapped() { ChoosePage(index_ + 1); }
  // While the buttons are hidden, drags are ignored too.
  void HideNav();
  void ShowNav();

  void OnFrame() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  // The strip that holds the pages, anchored at the pager's middle.
  RectTransform* rTRN = nullptr;
  float cellWidth = 0;
  // A released strip aims at where this many more frames of its speed would take it.
  float speedFactor = 13;
  bool locked = false;
  Node* leftButton = nullptr;
  Node* rightButton = nullptr;
  Node* closeButton = nullptr;

 protected:
  // Also spaces the pages for the pager's present width.
  void SetPageCount(int count);
  void PlacePage(Node& page, int position) const;
  // Rests on that page without telling `PageChanged`.
  void StartOnPage(int position);

  // The player has chosen a page, by a swipe or an arrow.
  virtual void ChoosePage(int position);
  // The strip has begun to move to another page.
  virtual void PageChanged(int from, int to) = 0;
  // How much further a strip that is released at that speed counts as having gone.
  virtual float Overshoot(float speedX) const { return speedFactor * speedX; }

  // Between a centred page and the pager's edge.
  float margin() const { return margin_; }
  // From one page to the next.
  float pitch() const { return cellWidth + margin_ / 2; }

 private:
  int Limited(int position) const;
  int NearestPage(float stripX) const;
  void UpdateScroll();

  int pageCount_ = 0;
  float margin_ = 0;
  int index_ = 0;
  int lastIndex_ = 0;
  float posX_ = 0;
  // Smoothed, in units a frame.
  float speedX_ = 0;
  // Whether it is gliding to its aim.
  bool free_ = false;
  float fromPosX_ = 0;
  float aimPosX_ = 0;
  float fromTime_ = 0;
  float scrollDuration_ = 0;
};

}  // namespace scoopwell
