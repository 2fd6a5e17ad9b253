#include "play/templates/solution_arrow.h"

#include <cmath>

#include "core/solution/solution_script.h"
#include "platform/base/time.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// From the back to the front. All of it shows through the obstacles.
enum Order { kBand = 100, kDot, kEnd, kRipple, kStart };

constexpr float kBeatSeconds = 1.2f;
// In beats, from one dot to the next.
constexpr float kDotLag = 0.09f;

// From 0 to 1 through each beat. It goes by the clock, for the dots are made anew all the time.
float Beat(float lag = 0) { return glm::fract(Time::Get().now() / kBeatSeconds - lag); }

// Swells just after the dot before it, so that a wave runs along the stroke the way it is dug.
class Swell : public Component {
 public:
  void OnLateFrame() override {
    const float wave = std::sin(kPi * Beat(node().siblingIndex() * kDotLag));
    node().SetScale(1 + 0.5f * std::pow(wave, 6.f));
  }
};

// A ring that spreads and fades: "touch here".
class Ripple : public Component {
 public:
  void OnLateFrame() override {
    node().SetScale(1 + 0.6f * Beat());
    node().Get<SpriteRenderer>()->color = kWhite.WithAlpha(1 - Beat());
  }
};

Node& AddMark(Node& parent, const std::string& name, float size, Order order) {
  SpriteRenderer& sprite = AddSprite(parent, name, "Hint/" + name, Vec2(size));
  sprite.order = order;
  sprite.ignoresDepth = true;
  return sprite.node();
}

void BuildDot(Node& node) {
  AddMark(node, "Dot", 1.25f, kDot);
  node.Add<Swell>();
}

}  // namespace

void BuildSolutionArrow(Node& node) {
  auto& script = node.Add<SolutionScript>();
  script.dotPrefab = BuildDot;

  script.line = &node.AddChild("Line").Add<LineRenderer>();
  script.line->SetWidth(2.4f);
  script.line->SetColor(kWhite.WithAlpha(0.45f));
  script.line->material->order = kBand;
  script.line->material->ignoresDepth = true;

  // An open ring: most strokes begin on a ball, which should stay in sight.
  script.startTRN = &AddMark(node, "Start", 5.4f, kStart);
  AddMark(*script.startTRN, "Ripple", 5.4f, kRipple).Add<Ripple>();
  script.endTRN = &AddMark(node, "End", 3.8f, kEnd);
}

}  // namespace scoopwell
