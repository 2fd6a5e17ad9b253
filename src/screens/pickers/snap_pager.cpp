/*
 * Moves a strip of pages under drags, arrows and glides. `posX_` is where the strip is, `index_`
 * the page it aims for and `lastIndex_` the page last reported. A drag moves the strip directly;
 * on release the nearest page is chosen and `OnFrame` glides there while `free_` is set.
 * `UpdateScroll` applies the position and reports a changed page, so the report comes when the
 * strip first moves after the choice.
 */
#include "screens/pickers/snap_pager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/math/qb_lerp.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {
namespace {

// The share of a frame's movement in the smoothed speed.
constexpr float kSpeedResponse = 0.3f;
// A fling that aims this far from every page chooses none.
constexpr float kFarthestSnap = 10000;
constexpr float kShortestScrollSeconds = 0.2f;
constexpr float kSecondsPerRootOfDistance = 0.01f;

}  // namespace

void SnapPager::SetPageCount(int count) {
  pageCount_ = count;
  // In a pager 400 wide, a cell of 300 leaves a margin of 50 and a pitch of 300 + 25 = 325.
  margin_ = (RectTransform::Of(node()).size().x - cellWidth) / 2;
}

void SnapPager::PlacePage(Node& page, int position) const {
  RectTransform::Of(page).SetAnchoredPosition({pitch() * position, 0});
}

void SnapPager::StartOnPage(int position) {
  // Both indices are set together, so `UpdateScroll` sees no change to report.
  index_ = lastIndex_ = Limited(position);
  // The strip moves left to show later pages: with a pitch of 325, page 2 is centred at -650.
  posX_ = aimPosX_ = -pitch() * index_;
  free_ = false;
  UpdateScroll();
  UpdateButtons();
}

void SnapPager::ChoosePage(int position) {
  ScrollToIndex(Limited(position));
  UpdateButtons();
}

void SnapPager::ScrollToIndex(int toIndex) {
  Log("ScrollToIndex:{}", toIndex);
  if (std::exchange(index_, Limited(toIndex)) != index_) Audio::Get().PlayOneShot("Whoosh");
  fromPosX_ = posX_;
  aimPosX_ = -pitch() * index_;
  fromTime_ = Time::Get().now();
  // Grows with the root of the distance, so long glides are faster: 400 units take 20 * 0.01 + 0.2
  // = 0.4 seconds.
  scrollDuration_ = std::sqrt(std::abs(fromPosX_ - aimPosX_)) * kSecondsPerRootOfDistance +
                    kShortestScrollSeconds;
  free_ = true;
}

void SnapPager::JumpToIndex(int toIndex) {
  Log("JumpToIndex:{}", toIndex);
  index_ = Limited(toIndex);
  posX_ = aimPosX_ = -pitch() * index_;
  // With no duration the next frame settles the strip. A `ScrollToIndex` called before that glides
  // from the place jumped to.
  scrollDuration_ = 0;
  free_ = true;
}

void SnapPager::UpdateButtons() {
  leftButton->SetActive(!locked && index_ > 0);
  rightButton->SetActive(!locked && index_ < pageCount_ - 1);
  closeButton->SetActive(!locked);
}

void SnapPager::HideNav() {
  locked = true;
  UpdateButtons();
}

void SnapPager::ShowNav() {
  locked = false;
  UpdateButtons();
}

void SnapPager::OnFrame() {
  if (!free_) return;
  const float t = Time::Get().now() - fromTime_;
  free_ = t < scrollDuration_;
  // The last frame takes the aim itself, so no rounding from the easing remains.
  posX_ = free_ ? QBLerp::EaseOutCubic(fromPosX_, aimPosX_, t, scrollDuration_) : aimPosX_;
  UpdateScroll();
  if (!free_) UpdateButtons();
}

void SnapPager::OnDragBegin(const PointerEvent&) {
  if (locked) return;
  free_ = false;
  speedX_ = 0;
  UpdateScroll();
}

void SnapPager::OnDrag(const PointerEvent& event) {
  if (locked) return;
  const float movement = event.delta.x / Canvas::scaleFactor();
  free_ = false;
  // Smooths out jerks: a speed of 10 and a movement of 20 give 10 + 0.3 * 10 = 13.
  speedX_ = std::lerp(speedX_, movement, kSpeedResponse);
  posX_ += movement;
  UpdateScroll();
}

void SnapPager::OnDragEnd(const PointerEvent&) {
  if (!locked) ChoosePage(NearestPage(posX_ + Overshoot(speedX_)));
}

int SnapPager::Limited(int position) const {
  // An empty pager gives 0, since the upper bound is kept from falling below the lower one.
  return std::clamp(position, 0, std::max(pageCount_ - 1, 0));
}

int SnapPager::NearestPage(float stripX) const {
  int nearest = index_;
  float shortest = kFarthestSnap;
  for (int position = 0; position < pageCount_; ++position) {
    const float distance = std::abs(stripX + pitch() * position);
    // On a tie the earlier page wins. With a pitch of 325 and the strip aimed at -500, pages 0, 1
    // and 2 are 500, 175 and 150 away, so page 2 is chosen.
    if (distance >= shortest) continue;
    shortest = distance;
    nearest = position;
  }
  return nearest;
}

void SnapPager::UpdateScroll() {
  rTRN->SetAnchoredX(posX_);
  // `lastIndex_` is updated before the call is made, so one change is reported once.
  if (index_ != lastIndex_) PageChanged(std::exchange(lastIndex_, index_), index_);
}

}  // namespace scoopwell
