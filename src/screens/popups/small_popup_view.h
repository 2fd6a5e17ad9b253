// A smaller shared dialog, which can grow out of the button that it tells about.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "screens/popups/dialog_view.h"

namespace scoopwell {

class CanvasGroup;

class SmallPopupView : public DialogView {
 public:
  static inline Ref<SmallPopupView> instance;

  void OnCreate() override;

  // A decline text only decides whether there is a button that closes the dialog.
  void Setup(std::string titleText, std::string bodyText, std::string acceptText,
             const std::optional<std::string>& declineText, Action acceptAction,
             std::string_view illustrationName, Node* fromButton = nullptr);

  CanvasGroup* canvasGroup = nullptr;
  Node* rays = nullptr;

 private:
  Routine Grow_CR(Ref<Node> fromButton);

  Vec2 restingPlace_;
};

}  // namespace scoopwell
