/*
 * Switches a cell between a tinted lock and a skin's picture, and sends taps on it to the shop.
 * SkinsView runs Init on each refresh of a page, which overwrites the id, the lock and the
 * selected mark. Click only picks a SkinsView handler from locked_; the view answers through Init,
 * Unlock or Bounce.
 */
#include "rewards/skins/skin_box.h"

#include <iterator>

#include "core/math/qb_lerp.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "rewards/skins/skin_icon.h"
#include "rewards/skins/skins_view.h"
#include "screens/effects/star_party.h"
#include "screens/layouts/palette.h"

namespace scoopwell {
namespace {

constexpr Color kLockColors[] = {palette::kGreen, palette::kYellow, palette::kBlue, palette::kPink,
                                 palette::kOrange};
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 1;

}  // namespace

void SkinBox::Init(bool selected, bool locked, Skin id) {
  id_ = id;
  selectedImage->node().SetActive(selected);
  // Value 7 gives 7 % 5 = 2, blue, so a skin keeps its lock colour through every refresh.
  lockedImage->color = kLockColors[static_cast<int>(id) % std::ssize(kLockColors)];
  SetLocked(locked);
}

void SkinBox::Select(Skin skinID) { selectedImage->node().SetActive(skinID == id_); }

void SkinBox::SetLocked(bool locked) {
  locked_ = locked;
  lockedImage->node().SetActive(locked);
  skinImage->node().SetActive(!locked);
  // Reads id_, so Init has to store the id before it calls this.
  if (!locked) skinImage->SetPicture(SkinIcon::PictureOf(id_));
}

void SkinBox::Unlock() {
  SetLocked(false);
  party->Show();
  Bounce();
}

void SkinBox::Bounce() { StartRoutine(bouncing_, Bounce_CR()); }

Routine SkinBox::Bounce_CR() {
  // Relative to the present scale: a bounce begun at 1.1 starts from 1.32, not 1.2.
  const float from = kBounceScale * node().scale().x;
  co_await Animate(kBounceSeconds, [&](float t) {
    node().SetScale(QBLerp::EaseOutBounce(from, 1.f, t, kBounceSeconds));
  });
  node().SetScale(1.f);
}

void SkinBox::OnDisable() { node().SetScale(1.f); }

void SkinBox::Click() {
  SkinsView& view = *SkinsView::instance;
  // The left Alt key grants and takes skins in a development run only.
  if (Input::Get().IsDeveloperShortcutHeld()) {
    locked_ ? view.UnlockSkinTapped(*this) : view.LockSkinTapped(*this);
  } else {
    locked_ ? view.BounceBuyButton() : view.SkinBoxTapped(*this);
  }
}

}  // namespace scoopwell
