/*
 * Applies the admin setting that hides the interface, each time the component is enabled.
 */
#include "screens/buttons/hide_ui.h"

#include "editor/admin/admin_settings_view.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace scoopwell {

void HideUI::OnEnable() {
  if (!AdminSettingsView::instance) return;
  const bool hidden = AdminSettingsView::UI_is_turned_off();
  // Images only turn transparent and their nodes stay active, whereas labels are switched off.
  for (Image* image : images) image->color.a = hidden ? 0 : 1;
  for (Text* label : labels) label->node().SetActive(!hidden);
}

}  // namespace scoopwell
