#include "screens/world/templates/places.h"

#include <algorithm>

#include "screens/layouts/palette.h"
#include "screens/world/templates/modeller.h"
#include "screens/world/templates/props.h"

namespace scoopwell {
namespace {

using namespace props;

// Long enough for sixteen buttons, with room for a landmark beside each bend.
const Vec2 kPath[] = {{0, -15},      {0.3f, -13.2f}, {2.2f, -11.6f}, {4.9f, -10.6f}, {5.9f, -8.1f},
                      {4, -5.9f},    {0.2f, -5.4f},  {-3.5f, -4.8f}, {-5.8f, -2.6f}, {-4.9f, 0.2f},
                      {-1.4f, 1.3f}, {2.6f, 1.6f},   {5.4f, 3.2f},   {5.5f, 6.2f},   {2.6f, 7.8f},
                      {-1.2f, 8},    {-3.9f, 9},     {-4, 11.2f},    {-1.6f, 12.2f}, {-0.2f, 13.4f},
                      {0, 15}};

template <typename... Colors>
auto In(void (*build)(Modeller&, Colors...), Colors... colors) {
  return [=](Modeller& m) { build(m, colors...); };
}

constexpr Color Hex(std::uint32_t rgb) { return Color::Hex(rgb); }

std::vector<Place> MakePlaces() {
  const auto pond = In(Pool, Hex(0xE6DDA8), Hex(0x45AEEF));
  const auto flag = [](Modeller& m) { Flag(m, {}, 2.2f, palette::kPink); };
  // Each prop: how to build it, its radius, its height, how many, and its size.
  return {
      {"Sandpit",
       Hex(0xD9954D),
       false,
       {{SandCastle, 2, 3},
        {Truck, 1.5f, 1.6f},
        {Bucket, 1, 1.6f, 2},
        {Spade, 1.2f, 2, 2},
        {In(Bush, kLeaf), 1, 1, 2},
        {Blocks, 0.9f, 1.6f, 2},
        {BeachBall, 0.75f, 1.4f, 2},
        {Duck, 0.75f, 1.3f, 2},
        {In(Mound, Hex(0xF6C46E)), 1.3f, 0.5f, 3, 0.7f},
        {Starfish, 0.6f, 0.1f, 5},
        {In(Rocks, Hex(0xDDD3C8)), 1, 0.6f, 7, 0.4f},
        {In(Tuft, Hex(0x7BC84C)), 0.4f, 0.6f, 12}}},
      {"Volcano",
       Hex(0x54464F),
       true,
       {{Volcano, 2.1f, 3, 2},
        {In(Pool, Hex(0x3E3038), Hex(0xFF6A1F)), 2, 0, 3, 0.8f},
        {In(Columns, Hex(0x574A58)), 1.2f, 2, 3},
        {DeadTree, 0.7f, 2, 3},
        {In(Crystals, Hex(0xFF8A3C)), 0.8f, 1.6f, 5, 0.85f},
        {In(Pool, Hex(0x3E3038), Hex(0xFF6A1F)), 2, 0, 5, 0.3f},
        {In(Rocks, Hex(0x4E424C)), 1, 0.6f, 12, 0.5f}}},
      {"Moon",
       Hex(0x8C94D6),
       false,
       {{Rocket, 1.8f, 3.5f},
        {Saucer, 1.6f, 2},
        {Crater, 1.5f, 0.3f, 4},
        {In(Crystals, Hex(0x5FE6E0)), 0.8f, 1.6f, 3},
        {flag, 0.6f, 2},
        {In(Crystals, Hex(0xFF8FDA)), 0.8f, 1.6f, 4, 0.7f},
        {Crater, 1.5f, 0.3f, 8, 0.42f},
        {In(Rocks, Hex(0x9C96C4)), 1, 0.6f, 9, 0.45f}}},
      {"Beach",
       Hex(0xF4A27E),
       true,
       {{Lighthouse, 1.7f, 4},
        {In(Pool, Hex(0xFFFFFF), Hex(0x2FC0DE)), 2, 0, 2},
        {Palm, 1.1f, 3.6f, 4},
        {Parasol, 1.3f, 2, 2},
        {BeachBall, 0.75f, 1.4f},
        {Crab, 0.9f, 0.6f, 3},
        {Starfish, 0.6f, 0.1f, 7},
        {In(Rocks, Hex(0xC9C2C4)), 1, 0.6f, 5, 0.45f},
        {In(Tuft, Hex(0x8FCB5A)), 0.4f, 0.6f, 10}}},
      {"Meadow",
       Hex(0xC4C2C0),
       false,
       {{Windmill, 1.7f, 4},
        {pond, 2, 0},
        {In(Tree, Hex(0x3FAE4A), Hex(0x7FD860)), 1.4f, 3.2f, 3},
        {Sheep, 0.95f, 1.3f, 4},
        {In(Bush, Hex(0x3FA548)), 1, 1, 3},
        {Mushrooms, 0.8f, 1, 3},
        {Flower, 0.42f, 0.6f, 20},
        {In(Tuft, Hex(0x5DB240)), 0.4f, 0.6f, 14}}},
      {"Canyon",
       Hex(0xC05F34),
       true,
       {{Mesa, 1.8f, 3, 3},
        {Wagon, 1.5f, 2},
        {Cactus, 0.9f, 2.6f, 5},
        {Mesa, 1.8f, 3, 2, 0.55f},
        {Cactus, 0.9f, 2.6f, 4, 0.5f},
        {In(Rocks, Hex(0xC4623A)), 1, 0.6f, 8, 0.55f},
        {In(Tuft, Hex(0xF2D06B)), 0.4f, 0.6f, 12}}},
      {"Snow",
       Hex(0xA9D4F7),
       false,
       {{Igloo, 2, 2},
        {In(Pool, Hex(0xFFFFFF), Hex(0x8FCBF5)), 2, 0},
        {Snowman, 1.1f, 2.6f, 2},
        {SnowyPine, 1.2f, 3.2f, 5},
        {SnowyPine, 1.2f, 3.2f, 5, 0.6f},
        {Present, 0.7f, 0.9f, 3},
        {In(Crystals, Hex(0x9FDCFF)), 0.8f, 1.6f, 4, 0.6f},
        {In(Mound, kWhite), 1.3f, 0.5f, 7, 0.55f}}},
      {"Orchard",
       Hex(0xE3CDB4),
       true,
       {{Barn, 1.9f, 2.8f},
        {In(Tree, Hex(0xFFA9CB), kWhite), 1.4f, 3.2f, 3},
        {In(Tree, Hex(0x55B84A), palette::kRed), 1.4f, 3.2f, 3},
        {AppleCrate, 0.85f, 0.8f, 3},
        {In(Tree, Hex(0xFFC2DA), kWhite), 1.4f, 3.2f, 3, 0.6f},
        {In(Bush, Hex(0x5DB850)), 1, 1, 3, 0.8f},
        {Flower, 0.42f, 0.6f, 14},
        {In(Tuft, Hex(0x74BA4E)), 0.4f, 0.6f, 14}}},
  };
}

}  // namespace

const Place& Place::Named(std::string_view name) {
  static const std::vector<Place> kPlaces = MakePlaces();
  const auto found = std::ranges::find(kPlaces, name, &Place::name);
  return found == kPlaces.end() ? kPlaces.front() : *found;
}

std::vector<Vec3> Place::PathPoints() const {
  std::vector<Vec3> points;
  for (const Vec2& point : kPath) points.emplace_back(mirrored ? -point.x : point.x, point.y, 0);
  return points;
}

// Inside the path's first bend, near the bottom, where the view comes first, and clear of the
// tabs that slide in at the screen's left edge.
Vec3 Place::ScratchSpot() const { return {mirrored ? 2.3f : -2.3f, -9.2f, 0}; }

}  // namespace scoopwell
