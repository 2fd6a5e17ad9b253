// The tags by which play objects tell what they have touched.
#pragma once

#include <string_view>

namespace scoopwell::tags {

// Gives play code one spelling for each tag, so scripts compare a node's tag with a constant
// instead of a literal. The match is on exact text, case included. A tag that fits no test raises
// no error and falls through to the default: in `SuctionOn`, for instance, it simply gets full
// suction.
inline constexpr std::string_view kAccelerator = "accelerator";
inline constexpr std::string_view kAir = "air";
inline constexpr std::string_view kArc = "arc";
inline constexpr std::string_view kBall = "ball";
inline constexpr std::string_view kBalloon = "balloon";
inline constexpr std::string_view kBumper = "bumper";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kHinge = "hinge";
inline constexpr std::string_view kInsideBasket = "insideBasket";
inline constexpr std::string_view kRock = "rock";
inline constexpr std::string_view kSand = "sand";
inline constexpr std::string_view kSoil = "soil";
inline constexpr std::string_view kSpike = "spike";
inline constexpr std::string_view kSplitter = "splitter";
inline constexpr std::string_view kStone = "stone";
inline constexpr std::string_view kWall = "wall";
inline constexpr std::string_view kWater = "water";
inline constexpr std::string_view kWood = "wood";

}  // namespace scoopwell::tags
