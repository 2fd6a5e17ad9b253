// What the stand-in kit puts on the screen. Each card lies over everything else, outlives scene
// loads, and destroys its node when it closes.
#pragma once

#include <functional>

namespace scoopwell {

class Node;

// In canvas units.
inline constexpr float kBannerHeight = 40;

// `closed` learns whether the card ran to its end.
Node& ShowVideoCard(std::function<void(bool)> closed);
Node& ShowInterstitialCard(std::function<void(bool)> closed);
Node& ShowPrivacyCard();
Node& ShowBannerCard();

}  // namespace scoopwell
