// The modal message box that the whole game shares.
#pragma once

#include <optional>

#include "screens/popups/dialog_view.h"

namespace scoopwell {

class PopupView : public DialogView {
 public:
  static inline Ref<PopupView> instance;

  void OnCreate() override;

  // With a decline text there are two buttons, with only an accept text one, else none. The texts
  // are shown as they are.
  void Setup(std::string titleText, std::string bodyText, std::optional<std::string> acceptText,
             std::optional<std::string> declineText = {}, Action acceptAction = {},
             std::string_view illustrationName = {}, Action declineAction = {},
             bool animated = true);
  // From 0 to 1.
  void SetProgress(float progress);

  Button* okButton = nullptr;
  Text* okButtonText = nullptr;
  Text* declineButtonLabel = nullptr;
};

}  // namespace scoopwell
