/*
 * Fills the smaller dialog and opens it either with the common bounce or by growing out of a
 * button. Both ways run on `opening_` and start from the resting place noted at creation.
 */
#include "screens/popups/small_popup_view.h"

#include "core/math/qb_lerp.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr float kGrowSeconds = 1;
constexpr float kGrowFromScale = 0.15f;
constexpr float kGrowToScale = 0.5f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void SmallPopupView::OnCreate() {
  instance = this;
  // Noted before `Grow_CR` first moves the dialog; read later, it could be a point on the way.
  restingPlace_ = RectTransform::Of(*scaleObject).anchoredPosition();
  ViewScript::OnCreate();
}

void SmallPopupView::Setup(std::string titleText, std::string bodyText, std::string acceptText,
                           const std::optional<std::string>& declineText, Action acceptAction,
                           std::string_view illustrationName, Node* fromButton) {
  SetContent(std::move(titleText), std::move(bodyText), illustrationName);
  acceptButtonLabel->SetText(std::move(acceptText));
  this->acceptAction = std::move(acceptAction);
  declineButton->node().SetActive(declineText.has_value());
  Show();

  // The last dialog may have been closed or replaced on its way.
  RectTransform::Of(*scaleObject).SetAnchoredPosition(restingPlace_);
  // `Grow_CR` fades the dialog in from 0, but `Bounce` leaves the alpha alone, so it must be 1
  // from the start there.
  canvasGroup->alpha = fromButton ? 0 : 1;
  rays->SetActive(fromButton);
  StartRoutine(opening_, fromButton ? Grow_CR(fromButton) : Bounce());
}

Routine SmallPopupView::Grow_CR(Ref<Node> fromButton) {
  const Vec3 end = scaleObject->position();
  co_await Reveal_CR();
  co_await Animate(kGrowSeconds, [&](float t) {
    // Read anew on each step, so the path follows a button that moves. If the button is destroyed
    // meanwhile, the start becomes the end and the dialog grows in place.
    const Vec3 start = fromButton ? fromButton->position() : end;
    scaleObject->SetScale(QBLerp::EaseInCubic(kGrowFromScale, kGrowToScale, t, kGrowSeconds));
    scaleObject->SetPosition(QBLerp::EaseInOutCubic(start, end, t, kGrowSeconds));
    canvasGroup->alpha = QBLerp::EaseOutCubic(0.f, 1.f, t, kGrowSeconds);
  });
  // Takes over at the scale where the growing stopped, 0.5, so there is no jump.
  co_await BounceFrom_CR(kGrowToScale, kSettleSeconds);
}

}  // namespace scoopwell
