/*
 * Picks one of two backgrounds when created, then copies the controller's progress to the bar on
 * each frame. All four pointers must be set before that.
 */
#include "screens/loading/loading_screen_view.h"

#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "screens/loading/loading_controller.h"

namespace scoopwell {

void LoadingScreenView::OnCreate() {
  const bool regional = HexfoldKit::Get().isRegionalEdition();
  _bg->SetActive(!regional);
  _bgChina->SetActive(regional);
}

void LoadingScreenView::OnFrame() { UpdateTimer(_controller->LoadingProgress()); }

// The controller's value can go a step past 1.
void LoadingScreenView::UpdateTimer(float progress) { _loadingBar->fillAmount = Clamp01(progress); }

}  // namespace scoopwell
