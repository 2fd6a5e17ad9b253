// The credits, which roll upwards without end and can be dragged and flung. Its node has a
// draggable `TouchArea`, which is enabled only while the view is shown.
#pragma once

#include "screens/view_script.h"

namespace scoopwell {

class RectTransform;
class Text;

class CreditsView : public ViewScript {
 public:
  static inline Ref<CreditsView> instance;

  void OnCreate() override;
  void Show() override;
  void Hide() override;
  void OnFrame() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  // Hangs by its upper edge from that of `scrollParent`, the frame that it shows in.
  RectTransform* scrollContent = nullptr;
  RectTransform* scrollParent = nullptr;
  Text* textbody = nullptr;

 private:
  Routine Speed_CR();

  float posY_ = 0;
  // 1 is the resting speed.
  float speedY_ = 0;
  bool dragged_ = false;
  RoutineHandle easing_;
};

}  // namespace scoopwell
