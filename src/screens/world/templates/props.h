// The things that stand about in the stage world. Each is described round the origin, in world
// units; a level button is about two across.
#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace scoopwell {

class Modeller;

namespace props {

inline constexpr Color kWood = Color::Hex(0xD9954D);
inline constexpr Color kBark = Color::Hex(0x96603A);
inline constexpr Color kIvory = Color::Hex(0xFFF8EC);
inline constexpr Color kCoal = Color::Hex(0x3A3440);
inline constexpr Color kLeaf = Color::Hex(0x4DB848);

// The point at that angle on a level circle.
inline Vec3 Around(float degrees, float radius, float y = 0) {
  const Vec2 flat = Direction(degrees) * radius;
  return {flat.x, y, flat.y};
}

// --- props_nature.cpp

void Tree(Modeller& m, Color leaves, Color fruit);
void Bush(Modeller& m, Color leaves);
void SnowyPine(Modeller& m);
void Palm(Modeller& m);
void DeadTree(Modeller& m);
void Cactus(Modeller& m);
void Mushrooms(Modeller& m);
void Flower(Modeller& m);
void Tuft(Modeller& m, Color color);
void Rocks(Modeller& m, Color color);
void Crystals(Modeller& m, Color color);
void Columns(Modeller& m, Color color);
void Pool(Modeller& m, Color shore, Color liquid);
void Mound(Modeller& m, Color color);
void Crater(Modeller& m);
void Volcano(Modeller& m);
void Mesa(Modeller& m);
void Cloud(Modeller& m);

// --- props_buildings.cpp

void SandCastle(Modeller& m);
void Barn(Modeller& m);
void Windmill(Modeller& m);
void Lighthouse(Modeller& m);
void Igloo(Modeller& m);
void Rocket(Modeller& m);
void Saucer(Modeller& m);
void Wagon(Modeller& m);
void Flag(Modeller& m, Vec3 foot, float height, Color color);

// --- props_toys.cpp

void Bucket(Modeller& m);
void Spade(Modeller& m);
void Truck(Modeller& m);
void Blocks(Modeller& m);
void BeachBall(Modeller& m);
void Parasol(Modeller& m);
void Present(Modeller& m);
void AppleCrate(Modeller& m);
void TrafficCone(Modeller& m);
void Duck(Modeller& m);
void Sheep(Modeller& m);
void Crab(Modeller& m);
void Starfish(Modeller& m);
void Snowman(Modeller& m);

}  // namespace props
}  // namespace scoopwell
