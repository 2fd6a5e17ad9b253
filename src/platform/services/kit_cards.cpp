/*
 * Builds the kit's cards from nodes in code, each under a canvas of its own at the top of the
 * scene tree. `ShowCanvas` makes that canvas and hands it to a builder; the adverts and the
 * privacy card fill it through `BuildCard`, which adds the `Card` component that holds the
 * `closed` callback. A tap on the close button or a full bar leads to `Card::Close`, which
 * destroys the node and then reports. The banner has no `Card`, so nothing here closes it and the
 * holder of the returned node has to.
 */
#include "platform/services/kit_cards.h"

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr int kOverEverything = 1000;
constexpr float kAdvertSeconds = 3;
constexpr Color kBackground = Color::Hex(0x1F2A44);
constexpr Color kTrack = Color::Hex(0x39486E);
constexpr Color kAccent = Color::Hex(0xFF9A2E);
constexpr Placement kWhole{.anchorMin = Vec2(0), .anchorMax = Vec2(1)};

// Closes when its button is tapped or, when it has a bar, once that is full.
class Card : public Component {
 public:
  explicit Card(std::function<void(bool)> closed) : closed_(std::move(closed)) {}

  void OnStart() override {
    // `ShowAdvert` sets the bar only after `BuildCard` has added this component, so the check must
    // run after the builder is done. The privacy card leaves it null and waits for a tap.
    if (bar) StartRoutine(Play_CR());
  }

  void Close(bool finished) {
    node().Destroy();
    if (closed_) closed_(finished);
  }

  Image* bar = nullptr;

 private:
  Routine Play_CR() {
    // At 1.5 of the 3 seconds the bar is at 0.5. Unscaled time keeps it filling while game time is
    // slowed or stopped.
    const auto fill = [&](float elapsed) { bar->fillAmount = elapsed / kAdvertSeconds; };
    co_await Animate(kAdvertSeconds, fill, Clock::Unscaled);
    Close(true);
  }

  std::function<void(bool)> closed_;
};

template <typename T>
T& AddPart(Node& parent, std::string name, const Placement& placement) {
  Node& node = parent.AddChild(std::move(name));
  RectTransform::Of(node).SetPlacement(placement);
  return node.Add<T>();
}

Image& AddPlate(Node& parent, const Placement& placement, Color color, float cornerRadius = 0) {
  Image& plate = AddPart<Image>(parent, "Plate", placement);
  plate.color = color;
  plate.cornerRadius = cornerRadius;
  return plate;
}

void AddText(Node& parent, std::string words, float size, const Placement& placement) {
  Text& text = AddPart<Text>(parent, "Text", placement);
  text.style.size = size;
  text.SetText(std::move(words));
}

Node& ShowCanvas(std::string name, const Builder& build) {
  Node& node = Scene::Get().top().AddChild(std::move(name), [&](Node& canvas) {
    canvas.Add<Canvas>(kOverEverything);
    build(canvas);
  });
  Scene::Get().KeepAcrossScenes(node);
  return node;
}

Card& BuildCard(Node& node, std::string title, std::string body, std::function<void(bool)> closed) {
  Card& card = node.Add<Card>(std::move(closed));
  AddPlate(node, kWhole, kBackground).node().Add<TouchArea>();
  AddPart<Image>(node, "Picture", {.position = {0, 110}, .sizeDelta = {270, 180}})
      .SetPicture("Logo");
  AddText(node, std::move(title), 28, {.position = {0, -20}, .sizeDelta = {320, 40}});
  AddText(node, std::move(body), 17, {.position = {0, -75}, .sizeDelta = {300, 70}});

  // Anchored and pivoted at the top right, so the 44-unit button ends 16 units from the right edge
  // and 32 below the top.
  const Placement corner{Vec2(1), Vec2(1), Vec2(1), {-16, -32}, Vec2(44)};
  Button& close = AddPart<Button>(node, "close", corner);
  close.clicked.Subscribe(&card, [&card] { card.Close(false); });
  // The radius of 22 is half the button's 44, which makes the plate a circle.
  AddPlate(close.node(), kWhole, kTrack, 22);
  AddText(close.node(), "×", 32, kWhole);
  return card;
}

Node& ShowAdvert(std::string title, std::string body, std::function<void(bool)> closed) {
  // The builder captures the parameters by reference, so it has to run before this function
  // returns.
  return ShowCanvas("Advert", [&](Node& node) {
    Card& card = BuildCard(node, title, body, closed);
    const Placement track{.position = {0, -135}, .sizeDelta = {240, 14}};
    // Two plates share one placement: the track stays whole, and the accent plate added after it
    // is the one that fills.
    AddPlate(node, track, kTrack, 7);
    card.bar = &AddPlate(node, track, kAccent, 7);
    card.bar->fill = Image::Fill::Horizontal;
  });
}

}  // namespace

Node& ShowVideoCard(std::function<void(bool)> closed) {
  return ShowAdvert("Video break", "Watch to the end to get your reward.", std::move(closed));
}

Node& ShowInterstitialCard(std::function<void(bool)> closed) {
  return ShowAdvert("Advert break", "The game goes on in a moment.", std::move(closed));
}

Node& ShowPrivacyCard() {
  return ShowCanvas("Privacy", [](Node& node) {
    BuildCard(node, "Privacy", "The adverts in this game send nothing about you anywhere.", {});
  });
}

Node& ShowBannerCard() {
  return ShowCanvas("Banner", [](Node& node) {
    // Stretched along the bottom edge: a width delta of 0 keeps the full width of the canvas, and
    // only the height is fixed.
    const Placement strip{{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kBannerHeight}};
    Node& plate = AddPlate(node, strip, kBackground).node();
    plate.Add<TouchArea>();
    AddText(plate, "Advert", 17, kWhole);
  });
}

}  // namespace scoopwell
