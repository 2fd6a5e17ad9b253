/*
 * Runs the interface for a frame and answers questions about it. HandleInput refits the canvases
 * to a changed screen, then feeds the focused field and the pointer router. Draw paints the
 * graphics of a survey in order and the running overlays above them. Draw and the queries that
 * need a survey each build their own, so nothing found in one call is kept for the next.
 */
#include "platform/ui/ui.h"

#include "platform/base/device.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/ui/brush.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/survey.h"
#include "platform/ui/text.h"
#include "platform/ui/world_label.h"

namespace scoopwell {
namespace {

// Where a partly covered control is tried, as shares of its size: the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
// How far around its centre a pointer target is tried, in canvas units.
constexpr Vec2 kTargetProbeSize{60};
// Anything smaller, in pixels, has been scaled away.
constexpr float kSmallestVisible = 2;

// Null when no field has the focus.
InputField* FocusedField() {
  InputField* focused = nullptr;
  InputField::ForEach([&](InputField& field) {
    if (field.focused()) focused = &field;
  });
  return focused;
}

template <typename Visit>
void ForEachOverlay(const Visit& visit) {
  UiOverlay::ForEach([&](UiOverlay& overlay) {
    if (overlay.running()) visit(overlay);
  });
}

bool IsVisible(const Rect& area) {
  return area.size().x >= kSmallestVisible && area.size().y >= kSmallestVisible;
}

Rect VisiblePart(Node& node, const Rect& clip) {
  return Intersection(RectTransform::Of(node).ScreenBounds(), clip);
}

// Where that point of the node shows, if it does.
std::optional<Vec2> OnScreen(const Node& node, Vec3 localPoint) {
  const Camera* camera = CameraOf(node);
  if (!camera) return {};
  const Vec3 point = camera->WorldToScreen(node.ToWorld(localPoint));
  if (point.z <= 0 || !ScreenRect().Contains(XY(point))) return {};
  return XY(point);
}

// Tries up to 25 points, row by row from the middle, and lists the node once, with the first point
// where the survey hits this very node. A control covered at all of them is left out.
void ListIfReached(const Survey& survey, const Node& node, const Rect& area,
                   std::vector<ControlInfo>& controls) {
  if (!IsVisible(area)) return;
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      // Across an area from x = 100 to 200 this tries 150, 130, 170, 110 and 190.
      const Vec2 position = glm::round(glm::mix(area.min, area.max, Vec2(x, y)));
      if (survey.HitAnything(position).node != &node) continue;
      return controls.push_back({node.name(), position});
    }
  }
}

}  // namespace

Ui::Ui() : router_(std::make_unique<PointerRouter>()), discs_(std::make_unique<DiscCache>()) {}
// Defined here because the header only declares the types that the pointers own, and deleting them
// needs the full definitions.
Ui::~Ui() = default;

void Ui::HandleInput() {
  // Stores the new size while comparing the old one, so the canvases are refitted once per change.
  // This comes before the input, which then meets the new layout.
  if (std::exchange(screenSize_, Device::Get().screenSize) != Device::Get().screenSize) {
    Canvas::ForEach([](Canvas& canvas) {
      if (canvas.running()) canvas.FitToScreen();
    });
  }
  if (InputField* field = FocusedField()) field->TakeKeyboardInput();
  router_->Update();
}

void Ui::Draw(Painter& painter) {
  const Survey survey;
  for (const auto& [graphic, alpha, clip] : survey.graphics()) {
    // A graphic wholly outside its clip would leave no pixels, so it is skipped.
    if (!graphic->rectTransform().ScreenBounds().Overlaps(clip)) continue;
    painter.SetClip(clip == ScreenRect() ? std::nullopt : std::optional(clip));
    graphic->Draw(Brush(painter, *discs_, graphic->node().worldMatrix(), alpha));
  }
  // Without this the overlays would be cut by the clip of the last graphic.
  painter.SetClip({});
  ForEachOverlay([&](UiOverlay& overlay) { overlay.Draw(painter); });
}

bool Ui::IsOverUi(Vec2 screenPosition) { return Survey().HitUi(screenPosition).onUi; }

bool Ui::OwnsFinger(int fingerId) const { return router_->OwnsFinger(fingerId); }

bool Ui::IsTyping() const { return FocusedField(); }

std::vector<ControlInfo> Ui::Controls() {
  const Survey survey;
  std::vector<ControlInfo> controls;
  for (const auto& shown : survey.areas()) {
    // The survey's areas may belong to components that are not controls, which are passed over.
    const auto* control = dynamic_cast<const Control*>(shown.component);
    if (!control || !control->IsUsable()) continue;
    ListIfReached(survey, control->node(), VisiblePart(control->node(), shown.clip), controls);
  }
  PointerTarget::ForEach([&](const PointerTarget& target) {
    const auto center = target.running() ? OnScreen(target.node(), target.center) : std::nullopt;
    if (!center) return;
    // A pointer target gives a point rather than an area, so a square around it is probed. Its 60
    // canvas units become 120 pixels at a scale factor of 2.
    const Rect around = Rect::Around(*center, kTargetProbeSize * Canvas::scaleFactor());
    ListIfReached(survey, target.node(), Intersection(around, ScreenRect()), controls);
  });
  ForEachOverlay([&](const UiOverlay& overlay) { overlay.ListControls(controls); });
  return controls;
}

// World labels come first, then canvas texts, then overlays. A label counts by its node's position
// alone, while a canvas text needs a visible part of at least kSmallestVisible pixels each way.
std::vector<std::string> Ui::VisibleTexts() {
  std::vector<std::string> texts;
  Roster<WorldLabel>::ForEach([&](const WorldLabel& label) {
    if (label.running() && OnScreen(label.node(), {})) texts.push_back(label.text());
  });
  const Survey survey;
  for (const auto& shown : survey.graphics()) {
    const auto* text = dynamic_cast<const Text*>(shown.component);
    if (text && IsVisible(VisiblePart(text->node(), shown.clip)))
      texts.push_back(text->PlainText());
  }
  ForEachOverlay([&](const UiOverlay& overlay) { overlay.ListTexts(texts); });
  std::erase(texts, "");
  return texts;
}

}  // namespace scoopwell
