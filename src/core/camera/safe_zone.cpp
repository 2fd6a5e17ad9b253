/*
 * Insets the panel's top and bottom on a tall screen and clears both insets on a wider one.
 */
#include "core/camera/safe_zone.h"

#include "platform/base/device.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {
namespace {

// Screens this narrow or narrower have a notch.
constexpr float kTallAspect = 0.5f;

}  // namespace

void SafeZone::UpdatePanel() {
  const float aspect = Device::Get().screenAspect();
  // The stored aspect starts at 0, so the first call gets through; later ones stop here until the
  // shape changes.
  if (std::exchange(aspect_, aspect) == aspect) return;
  const bool tall = aspect <= kTallAspect;
  RectTransform& panel = RectTransform::Of(node());
  panel.SetOffsets({panel.offsetMin().x, tall ? bottomMargin : 0},
                   {panel.offsetMax().x, tall ? -topMargin : 0});
}

}  // namespace scoopwell
