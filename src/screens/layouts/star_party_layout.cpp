/*
 * Builds a star burst: a box with a StarParty that gets the function for building one star, so no
 * star exists yet when AddStarParty returns.
 */
#include "screens/layouts/star_party_layout.h"

#include "platform/audio/audio_source.h"
#include "screens/effects/star_particle.h"
#include "screens/effects/star_party.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

void BuildStar(Node& node) {
  RectTransform::Of(node).SetPlacement(at::Size(22, 22));
  auto& particle = node.Add<StarParticle>();
  // With its pivot at the middle of its upper edge, the tail stretches and turns about the end
  // next to the star.
  const Placement below = at::Center({9, 24}, {0, -12}).WithPivot({0.5f, 1});
  Image& tail = AddPicture(node, "Effects/StarTail", below);
  tail.keepAspect = false;
  particle.tail = &tail.node();
  particle.star = &AddIcon(node, "Star", at::Fill()).node();
}

}  // namespace

StarParty& AddStarParty(Node& parent, const Placement& placement) {
  Node& node = AddBox(parent, "StarParty", placement);
  // Keeps a layout group on the parent from giving the burst a slot among its children.
  node.Add<IgnoreLayout>();
  auto& party = node.Add<StarParty>();
  party.starTemplate = BuildStar;
  party.parentTRN = &node;
  party.partyTRN = &RectTransform::Of(node);
  party.audioSource = &node.Add<AudioSource>(AudioClip("Stars"));
  return party;
}

}  // namespace scoopwell
