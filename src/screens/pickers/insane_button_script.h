// The start screen's way to the insane levels. It waits outside the screen's left edge, and slides
// in once the player has been told of them.
#pragma once

#include "screens/buttons/slide_in_tab.h"

namespace scoopwell {

class InsaneButtonScript : public SlideInTab {
 public:
  static inline Ref<InsaneButtonScript> instance;

  void OnCreate() override;
  void Show();
  void ShowInsanePopup();
  void PopupOkTapped();
};

}  // namespace scoopwell
