/*
 * Fills the shared message box, picks its buttons from the texts given and opens it with or
 * without a bounce. `Setup` hides the progress bar through `SetContent`, so `SetProgress` has to
 * be called after it.
 */
#include "screens/popups/popup_view.h"

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scoopwell {

void PopupView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void PopupView::Setup(std::string titleText, std::string bodyText,
                      std::optional<std::string> acceptText, std::optional<std::string> declineText,
                      Action acceptAction, std::string_view illustrationName, Action declineAction,
                      bool animated) {
  SetContent(std::move(titleText), std::move(bodyText), illustrationName);
  this->acceptAction = std::move(acceptAction);
  this->declineAction = std::move(declineAction);

  if (acceptText) {
    // The lone OK button and the accept button of the pair carry the same text, since only one of
    // them is shown at a time.
    okButtonText->SetText(*acceptText);
    acceptButtonLabel->SetText(*acceptText);
  }
  if (declineText) declineButtonLabel->SetText(*declineText);
  acceptButton->node().SetActive(declineText.has_value());
  declineButton->node().SetActive(declineText.has_value());
  okButton->node().SetActive(acceptText && !declineText);

  Show();
  if (GameManager::instance) GameManager::instance->adverts().HideBannerAd();
  if (animated) return StartRoutine(opening_, Bounce());
  // An earlier opening may be cut off here with `popup` still hidden or `scaleObject` part grown,
  // so both are put right by hand.
  opening_.Stop();
  if (popup) popup->SetActive(true);
  scaleObject->SetScale(1);
}

void PopupView::SetProgress(float progress) {
  progressBar->node().parent()->SetActive(true);
  RectTransform& bar = progressBar->rectTransform();
  // The right anchor is a share of the frame's width: 0.4 fills 40 percent, and 1.3 is held at 1.
  bar.SetAnchors(bar.anchorMin(), {Clamp01(progress), bar.anchorMax().y});
}

}  // namespace scoopwell
