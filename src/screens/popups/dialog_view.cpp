#include "screens/popups/dialog_view.h"

#include <algorithm>
#include <cmath>

#include "core/math/qb_lerp.h"
#include "platform/audio/audio.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr float kBounceFromScale = 0.25f;
constexpr float kBounceSeconds = 1;

}  // namespace

void DialogView::OKButtonTapped() { CloseAndRun(acceptAction); }

void DialogView::CancelButtonTapped() { CloseAndRun(declineAction); }

// A copy: the action may be a member that hiding clears.
void DialogView::CloseAndRun(Action action) {  // NOLINT(performance-unnecessary-value-param)
  opening_.Stop();
  Hide();
  if (action) action();
}

void DialogView::SetContent(std::string titleText, std::string bodyText,
                            std::string_view illustrationName) {
  title->SetText(std::move(titleText));
  body->SetText(std::move(bodyText));
  progressBar->node().parent()->SetActive(false);
  ShowIllustration(illustrationName);
}

void DialogView::ShowIllustration(std::string_view name) {
  Picture picture;
  if (!name.empty()) picture = Picture::Find("Illustrations/" + std::string(name));
  if (!name.empty() && !picture) picture = Picture(name);
  // A name can come from the server. The dialog does without a picture that the game lacks.
  illustrationImage->node().SetActive(static_cast<bool>(picture));
  if (!picture) return;

  // The image is a square, stretched over as many whole squares as the picture is wide.
  const float squares = std::max(std::floor(picture.size().x / picture.size().y), 1.f);
  illustrationImage->SetPicture(picture);
  illustrationImage->keepAspect = squares == 1;
  illustrationImage->node().SetScale({squares, 1, 1});
}

Routine DialogView::Bounce() {
  co_await Reveal_CR();
  co_await BounceFrom_CR(kBounceFromScale, kBounceSeconds);
}

Routine DialogView::Reveal_CR() {
  if (popup) popup->SetActive(false);
  co_await Until([&] { return container->activeInScene(); });
  co_await EndOfFrame();
  if (popup) popup->SetActive(true);
  Audio::Get().PlayOneShot("PopupOpen");
}

Routine DialogView::BounceFrom_CR(float scale, float seconds) {
  co_await Animate(seconds, [&](float t) {
    scaleObject->SetScale(QBLerp::EaseOutBounce(scale, 1.f, t, seconds));
  });
  scaleObject->SetScale(1);
}

}  // namespace scoopwell
