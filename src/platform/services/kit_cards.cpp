#include "platform/services/kit_cards.h"

#include "platform/scene/scene.h"

namespace scoopwell {
namespace {

constexpr float kCardSeconds = 3;

class Card : public Component {
 public:
  explicit Card(std::function<void(bool)> closed) : closed_(std::move(closed)) {}

  void OnStart() override { StartRoutine(Play_CR()); }

 private:
  Routine Play_CR() {
    co_await Seconds(kCardSeconds, Clock::Unscaled);
    node().Destroy();
    if (closed_) closed_(true);
  }

  std::function<void(bool)> closed_;
};

Node& ShowCard(std::function<void(bool)> closed) {
  Node& card = Scene::Get().top().AddChild("Kit card");
  Scene::Get().KeepAcrossScenes(card);
  card.Add<Card>(std::move(closed));
  return card;
}

}  // namespace

Node& ShowVideoCard(std::function<void(bool)> closed) { return ShowCard(std::move(closed)); }
Node& ShowInterstitialCard(std::function<void(bool)> closed) { return ShowCard(std::move(closed)); }
Node& ShowPrivacyCard() { return ShowCard({}); }
Node& ShowBannerCard() { return Scene::Get().top().AddChild("Kit banner"); }

}  // namespace scoopwell
