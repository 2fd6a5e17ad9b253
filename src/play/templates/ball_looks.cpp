/*
 * Decides how the ball of each skin looks and keeps the answer. LookOf is the way in: the first
 * request for a skin has ShapeOf put together its gloss, face, shine and extra meshes, then adds
 * the name of a markings picture where one is wanted, and later requests read the kept entry.
 * White pieces go into the bulges, pieces with a colour of their own into the trimmings.
 * BallPattern paints a texture in code from a function over the sphere, which here draws the
 * basketball's seams.
 */
#include "play/templates/ball_looks.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/texture.h"
#include "play/templates/ball_trimmings.h"

namespace scoopwell {
namespace {

using namespace trimmings;

constexpr Color kRosy = Color::Hex(0xFF9FB4);
constexpr Color kAmber = Color::Hex(0xFF9D1F);
constexpr Color kCocoa = Color::Hex(0x6B4D3C);
constexpr Color kCherry = Color::Hex(0xD62F2F);

constexpr float kFurGloss = 0.3f;
constexpr float kLeatherGloss = 0.45f;

// Seams lie where x is 0, where y is 0 and along two curves at |x| = 0.56 + 0.24y², so at 0.56 on
// the equator and 0.62 where y is 0.5. All else is white, which leaves the ball's colour as it is
// when multiplied.
Color BasketballSeams(Vec3 p) {
  const float toCurve = std::abs(std::abs(p.x) - 0.56f - 0.24f * p.y * p.y);
  // At |x| = 0.56 the sphere slants away, so a step in x covers about 1 / sqrt(1 - 0.56²) = 1.21
  // times as much surface. Without the factor 1.2 the curved seams would come out wider than the
  // straight ones.
  const float toSeam = std::min({std::abs(p.x), std::abs(p.y), toCurve * 1.2f});
  return Mix(Color::Hex(0x2E2018), kWhite, glm::smoothstep(0.025f, 0.045f, toSeam));
}

BallLook Furry(MeshPtr bulges, MeshPtr trimmings) {
  return {.gloss = kFurGloss,
          .hasShine = false,
          .bulges = std::move(bulges),
          .trimmings = std::move(trimmings)};
}

BallLook Leather(MeshPtr bulges = nullptr) {
  return {.gloss = kLeatherGloss, .hasFace = false, .hasShine = false, .bulges = std::move(bulges)};
}

// Everything but the markings.
BallLook ShapeOf(Skin skin) {
  switch (skin) {
    case Skin::Ball:
      return {};

    case Skin::Cat:
      // The lining ends at 0.68, short of the ear's 0.74, so the tip keeps the ball's colour; the
      // fox's goes the full 0.8 and darkens the tip.
      return Furry(Join({Pair(Point(36, 0.46f, 0.74f))}),
                   Join({Pair(EarLining(36, 0.68f, kRosy))}));
    case Skin::Fox:
      return Furry(Join({Pair(Point(33, 0.46f, 0.8f))}), Join({Pair(EarLining(33, 0.8f, kSoot))}));
    case Skin::GrumpyCat:
      // Its scowl is painted on: the living face would smile.
      return {.gloss = kFurGloss,
              .hasFace = false,
              .hasShine = false,
              .trimmings = Join({Pair(Point(46, 0.48f, 0.74f, kCocoa))})};
    case Skin::MrGreen:
      return {.trimmings = Join({TopHat()})};
    case Skin::Panda:
      return Furry(nullptr, Join({Pair(Lump(42, {0.32f, 0.32f, 0.2f}, kSoot, 0.53f))}));
    case Skin::Pig:
      return {.trimmings = Join({Pair(Point(44, 0.42f, 0.7f, kRosy))})};
    case Skin::Penguin:
      return {.bulges = Join({Pair(Lump(108, {0.42f, 0.2f, 0.2f}, kWhite, 0.52f))}),
              .trimmings = Join({Pair(Lump(158, {0.28f, 0.14f, 0.3f}, kAmber))})};
    case Skin::Sheep:
      // Twelve lumps over 330 degrees stand 30 apart; running to 360 would lay the last one on the
      // first.
      return Furry(nullptr, Join({Lumps(0, 330, 12, Vec3(0.24f), kCream, 0.46f),
                                  Pair(Lump(75, {0.13f, 0.3f, 0.3f}, kCocoa, 0.55f))}));
    case Skin::Fish:
      return {.trimmings = Join({Pair(Fin(102, kAmber)), Point(8, 0.5f, 0.7f, kAmber)})};
    case Skin::Tiger:
      // Smaller across but deeper, 0.2 against 0.14, so the dark lump shows in front and leaves a
      // coloured rim.
      return Furry(Join({Pair(Lump(42, {0.3f, 0.3f, 0.14f}, kWhite, 0.52f))}),
                   Join({Pair(Lump(42, {0.15f, 0.15f, 0.2f}, kSoot, 0.55f))}));

    case Skin::Basketball: {
      BallLook look = Leather();
      look.pattern = BallPattern(BasketballSeams);
      return look;
    }
    case Skin::Football:
      return Leather(Join({Pair(Point(90, 0.62f, 0.64f))}));
    case Skin::Baseball:
    case Skin::Golfball:
    case Skin::Soccerball:
    case Skin::Tennisball:
      return Leather();
    case Skin::Beachball:
    case Skin::Bowlingball:
    case Skin::Poolball:
      return {.gloss = 1, .hasFace = false};
    case Skin::MarbleBall:
      return {.markingsDrift = true, .gloss = 1, .hasFace = false};

    case Skin::Orange:
      return {.trimmings = Join({Lump(0, Vec3(0.11f), kLeafGreen), Leaf(70)})};
    case Skin::Blueberry:
      return {.trimmings = Join({Point(0, 0.26f, 0.68f, Color::Hex(0x323C9C)),
                                 Pair(Point(19, 0.26f, 0.67f, Color::Hex(0x323C9C)))})};
    case Skin::Lemon:
      return {.bulges = Join({Pair(Lump(90, {0.26f, 0.32f, 0.26f}, kWhite, 0.47f))})};
    case Skin::Melon:
      return {.trimmings = Join({Stalk(0.03f, kLeafGreen)})};
    case Skin::Apple:
      // Two shoulders that rise to 0.26 + 0.3 = 0.56 at 36 degrees but only to about 0.47 at the
      // top, which leaves a dip for the stalk.
      return {.bulges = Join({Pair(Lump(36, Vec3(0.6f), kWhite, 0.26f))}),
              .trimmings = Join({Stalk(0.035f, kBark), Leaf(62, 0.54f)})};
    case Skin::Peach:
      // Not a Pair: its half turn would carry the second leaf from the front of the ball to the
      // back.
      return Furry(nullptr, Join({Leaf(82), Leaf(-82)}));
    case Skin::Pear:
      // The neck tops out at 0.32 + 0.33 = 0.65, so stalk and leaf need a higher foot than their
      // defaults, which would bury the stalk.
      return {.bulges = Join({Lump(0, {0.54f, 0.66f, 0.54f}, kWhite, 0.32f)}),
              .trimmings = Join({Stalk(0.03f, kBark, 0.58f), Leaf(88, 0.66f)})};
    case Skin::Strawberry:
      return {.bulges = Join({Lump(180, {0.56f, 0.66f, 0.56f}, kWhite, 0.25f)}),
              .trimmings = Join({Calyx(0.5f), Stalk(0.025f, kLeafGreen)})};
    case Skin::Tomato:
      return {.bulges = Join({Pair(Lump(90, {0.82f, 0.7f, 0.7f}, kWhite, 0.2f))}),
              .trimmings = Join({Calyx(0.36f), Stalk(0.035f, kLeafGreen)})};
    case Skin::Pumpkin:
      return {.hasFace = false,
              .hasCarvedEyes = true,
              .hasShine = false,
              .bulges = Join({Pair(Lump(90, {0.9f, 0.6f, 0.6f}, kWhite, 0.25f))}),
              .trimmings = Join({Stalk(0.065f, Color::Hex(0x55752A))})};

    case Skin::SlimeBall:
      return {.gloss = 1,
              .bulges = Join({Lumps(150, 210, 3, {0.15f, 0.28f, 0.15f}, kWhite, 0.48f)})};
    case Skin::JellyBall:
      return {.gloss = 1,
              .bulges = Join({Lumps(128, 232, 5, Vec3(0.25f), kWhite, 0.45f)}),
              .trimmings = Join({Lump(0, {0.34f, 0.14f, 0.34f}, kCream, 0.49f),
                                 Lump(0, Vec3(0.16f), kCherry, 0.6f)})};
  }
  return {};
}

}  // namespace

TexturePtr BallPattern(Color (*colorAt)(Vec3 point)) {
  return Texture::Generated([colorAt] {
    return Bitmap::Paint(512, 256, [colorAt](Vec2 uv) {
      // The middle of the picture lands on the front, (0, 0, -1), and its left and right edges
      // meet at the back. It is twice as wide as high because it spans 360 degrees by 180.
      const Vec2 round = Direction(360 * (uv.x - 0.5f));
      const Vec2 up = Direction(180 * (uv.y - 0.5f));
      return colorAt({round.y * up.x, up.y, -round.x * up.x});
    });
  });
}

BallLook LookOf(Skin skin) {
  // Kept, so that all balls of a skin share its meshes and its pattern.
  static std::map<Skin, BallLook> looks;
  auto [entry, isNew] = looks.try_emplace(skin);
  BallLook& look = entry->second;
  if (isNew) {
    look = ShapeOf(skin);
    // A plain ball has no picture, and a skin with a painted pattern needs none.
    if (skin != Skin::Ball && !look.pattern)
      look.markings = "Markings/" + std::string(SkinName(skin));
  }
  // Handed out as a copy, so a caller may change its gloss or face without touching the kept look.
  return look;
}

}  // namespace scoopwell
