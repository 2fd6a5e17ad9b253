/*
 * Lists what the running canvases show and finds what a press meets. The constructor sorts the
 * canvases, lays each out and walks its nodes with Collect, which passes alpha, clip and touch
 * blocking down from parent to child. HitUi reads the resulting areas from the end, so that what
 * is drawn last is met first. HitAnything turns to the pointer targets only when no interface is
 * there.
 */
#include "platform/ui/survey.h"

#include <algorithm>

#include "platform/base/device.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"

namespace scoopwell {
namespace {

Node* NearestTarget(Vec2 screenPosition) {
  Node* nearest = nullptr;
  float nearestDistance = 0;
  PointerTarget::ForEach([&](PointerTarget& target) {
    const Camera* camera = target.running() ? CameraOf(target.node()) : nullptr;
    if (!camera) return;
    const Ray ray = camera->ScreenRay(screenPosition);
    const std::optional<float> distance = target.Raycast(ray.origin, ray.direction);
    // Of two targets at the same distance, the one found first stays.
    if (!distance || (nearest && *distance >= nearestDistance)) return;
    nearest = &target.node();
    nearestDistance = *distance;
  });
  return nearest;
}

}  // namespace

const Camera* CameraOf(const Node& node) {
  const Camera* last = nullptr;
  Camera::ForEach([&](const Camera& camera) {
    if (!camera.running() || !camera.Sees(node.layer())) return;
    // With equal depths the later camera wins.
    if (!last || camera.depth >= last->depth) last = &camera;
  });
  return last;
}

Rect ScreenRect() { return {{}, Device::Get().screenSize}; }

Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Survey::Survey() {
  std::vector<Canvas*> canvases;
  Canvas::ForEach([&](Canvas& canvas) {
    if (canvas.running()) canvases.push_back(&canvas);
  });
  // Stable, so canvases of the same order keep the order in which they were found.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  for (Canvas* canvas : canvases) {
    canvas->FitToScreen();
    UpdateLayout(canvas->node());
    // Comes after the layout, because the masks' clips are read from the rectangles as they now
    // stand.
    Collect(canvas->node(), 1, ScreenRect(), true);
  }
}

void Survey::Collect(const Node& node, float alpha, Rect clip, bool blocksTouches) {
  if (const auto* group = node.Get<CanvasGroup>()) {
    // Groups multiply: 0.5 inside 0.5 leaves 0.25. Once a group lets touches through, none below
    // it can block them again.
    alpha *= Clamp01(group->alpha);
    blocksTouches &= group->blocksTouches;
  }
  if (const auto* mask = node.Get<RectMask>(); mask && mask->running()) {
    clip = Intersection(clip, RectTransform::Of(mask->node()).ScreenBounds());
  }
  // Drops the whole branch, so what can't be seen can't be touched either.
  if (alpha <= 0 || clip.size().x <= 0 || clip.size().y <= 0) return;

  for (int i = 0; i < node.componentCount(); ++i) {
    Component& component = node.component(i);
    if (!component.running()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
      // A graphic of clear colour is left out by itself; touch areas on the same node still count.
      if (graphic->color.a > 0) graphics_.push_back({graphic, alpha, clip});
    } else if (auto* area = dynamic_cast<TouchArea*>(&component); area && blocksTouches) {
      areas_.push_back({area, alpha, clip});
    }
  }
  for (int i = 0; i < node.childCount(); ++i) {
    if (node.child(i).active()) Collect(node.child(i), alpha, clip, blocksTouches);
  }
}

Survey::Hit Survey::HitUi(Vec2 screenPosition) const {
  bool covered = false;
  UiOverlay::ForEach([&](const UiOverlay& overlay) {
    covered |= overlay.running() && overlay.Covers(screenPosition);
  });
  // Without a node but on the interface, so that HitAnything doesn't reach through the overlay to
  // a target.
  if (covered) return {nullptr, true};

  // The margin that makes a small control easier to hit takes nothing from a neighbour.
  Node* nearMiss = nullptr;
  for (auto shown = areas_.rbegin(); shown != areas_.rend(); ++shown) {
    if (!shown->clip.Contains(screenPosition)) continue;
    const TouchArea& area = *shown->component;
    const RectTransform& rect = RectTransform::Of(area.node());
    if (!rect.Contains(screenPosition, area.minimumSize)) continue;
    if (rect.Contains(screenPosition)) {
      // A near miss on a small button wins over the panel behind it or a control that it lies
      // inside, but loses to a separate control that truly holds the point.
      const bool isNeighbour =
          nearMiss && dynamic_cast<const Control*>(&area) && !nearMiss->IsInside(area.node());
      return {nearMiss && !isNeighbour ? nearMiss : &area.node(), true};
    }
    // Only the topmost near miss is kept, and the search goes on for an area that is hit squarely.
    if (!nearMiss) nearMiss = &area.node();
  }
  return {nearMiss, nearMiss != nullptr};
}

Survey::Hit Survey::HitAnything(Vec2 screenPosition) const {
  const Hit hit = HitUi(screenPosition);
  return hit.onUi ? hit : Hit{NearestTarget(screenPosition), false};
}

}  // namespace scoopwell
