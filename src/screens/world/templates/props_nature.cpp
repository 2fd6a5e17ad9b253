// Plants, rocks, water and weather.
#include "platform/render/shapes.h"
#include "screens/layouts/palette.h"
#include "screens/world/templates/modeller.h"
#include "screens/world/templates/props.h"

namespace scoopwell::props {

void Tree(Modeller& m, Color leaves, Color fruit) {
  m.Taper({}, {0.4f, 0.26f}, 1.8f, kBark, 8);
  m.Ball({0, 2.6f, 0}, {1.3f, 1.15f, 1.3f}, leaves);
  m.Ball({-0.85f, 2, -0.2f}, 0.8f, leaves.Shaded(0.93f));
  m.Ball({0.85f, 2.05f, -0.1f}, 0.82f, leaves.Shaded(0.9f));
  for (int i = 0; i < 5; ++i) {
    const bool high = i % 2;
    m.Ball(Around(170 + 50.f * i, high ? 0.7f : 1.18f, high ? 3.55f : 3.05f), 0.21f, fruit);
  }
}

void Bush(Modeller& m, Color leaves) {
  m.Ball({0, 0.45f, 0.1f}, 0.72f, leaves);
  m.Ball({-0.6f, 0.25f, -0.15f}, 0.5f, leaves.Shaded(1.08f));
  m.Ball({0.6f, 0.25f, -0.2f}, 0.46f, leaves.Shaded(0.92f));
}

void SnowyPine(Modeller& m) {
  const Color needles = m.OneOf({Color::Hex(0x2E9468), Color::Hex(0x3BA87C)});
  m.Taper({}, Vec2(0.28f), 0.8f, kBark, 6);
  for (int tier = 0; tier < 3; ++tier) {
    const float y = 0.6f + 1.0f * tier, radius = 1.35f - 0.32f * tier;
    m.Taper({0, y, 0}, {radius, radius * 0.55f}, 0.75f, needles, 7);
    m.Taper({0, y + 0.7f, 0}, {radius * 0.62f, 0}, 0.95f, kWhite, 7);
  }
}

void Palm(Modeller& m) {
  const float lean = m.Random(-0.06f, 0.06f);
  Vec3 top;
  for (int i = 0; i < 5; ++i) {
    m.Taper(top, {0.2f, 0.3f}, 0.7f, i % 2 ? kWood : kWood.Shaded(0.85f), 8);
    top += Vec3(lean * (i + 1), 0.66f, 0);
  }
  static const Mesh kFrond = shapes::Sphere(1, 6).Facet().Placed(
      {.position = {0.95f, 0, 0}, .scale = {1.15f, 0.16f, 0.45f}});
  for (int i = 0; i < 7; ++i) {
    m.Add(kFrond, {top + Vec3(0, 0.3f, 0),
                   {0, 51.f * i, i % 2 ? -24 : -8},
                   Vec3(1),
                   kLeaf.Shaded(i % 2 ? 0.9f : 1.08f)});
  }
  for (const float x : {-0.25f, 0.25f}) m.Ball(top + Vec3(x, -0.15f, -0.35f), 0.26f, kBark);
}

void DeadTree(Modeller& m) {
  m.Taper({}, {0.34f, 0.1f}, 2.5f, kCoal, 5);
  m.Taper({0, 0.9f, 0}, {0.17f, 0.04f}, 1.4f, kCoal, 5, {0, 0, 48});
  m.Taper({0, 1.4f, 0}, {0.15f, 0.04f}, 1.2f, kCoal, 5, {0, 0, -50});
}

void Cactus(Modeller& m) {
  const Color green = m.OneOf({Color::Hex(0x4FB35A), Color::Hex(0x68BF52)});
  m.Add(shapes::Capsule(0.44f, 3.2f, 10), {.position = {0, 1.2f, 0}, .color = green});
  for (const float side : {-1.f, 1.f}) {
    const float y = 1.15f + 0.25f * side;
    m.Stick({0, y, 0}, {0.9f * side, y, 0}, 0.25f, green);
    m.Add(shapes::Capsule(0.29f, 1.4f, 8),
          {.position = {0.9f * side, y + 0.42f, 0}, .color = green});
  }
  m.Ball({0, 2.85f, 0}, {0.26f, 0.16f, 0.26f}, m.OneOf({palette::kPink, palette::kYellow}));
}

void Mushrooms(Modeller& m) {
  for (const auto& [at, size] : {std::pair(Vec3(-0.2f, 0, 0.1f), 1.f), {{0.6f, 0, -0.4f}, 0.6f}}) {
    m.Taper(at, Vec2(0.28f, 0.2f) * size, 0.7f * size, kIvory, 8);
    m.Ball(at + Vec3(0, 0.8f * size, 0), Vec3(0.68f, 0.4f, 0.68f) * size, palette::kRed);
    for (int i = 0; i < 3; ++i) {
      m.Ball(at + Around(120.f * i + 30, 0.36f, 1.1f) * size, Vec3(0.14f, 0.07f, 0.14f) * size,
             kWhite);
    }
  }
}

void Flower(Modeller& m) {
  static const Mesh kPetals = [] {
    Mesh petals;
    for (int i = 0; i < 5; ++i)
      petals.Append(shapes::Disc(0.17f, 7), {{Direction(72.f * i) * 0.22f, 0}});
    return petals;
  }();
  const Vec3 facing{60, 0, 0};
  m.Taper({}, Vec2(0.05f), 0.5f, kLeaf, 3);
  m.Add(kPetals, {{0, 0.55f, 0},
                  facing,
                  Vec3(1),
                  m.OneOf({kWhite, kWhite, palette::kPink, Color::Hex(0xB9A0FF)})});
  m.Add(shapes::Disc(0.13f, 7), {{0, 0.58f, -0.02f}, facing, Vec3(1), palette::kYellow});
}

void Tuft(Modeller& m, Color color) {
  for (const float side : {-1.f, 0.f, 1.f}) {
    m.Taper({0.12f * side, 0, 0}, {0.13f, 0}, side == 0 ? 0.8f : 0.6f, color, 3,
            {0, 0, -28 * side});
  }
}

void Rocks(Modeller& m, Color color) {
  m.Rock({0, 0.3f, 0}, {0.85f, 0.75f, 0.7f}, color);
  m.Rock({0.75f, 0.1f, -0.45f}, Vec3(0.38f), color.Shaded(0.9f));
}

void Crystals(Modeller& m, Color color) {
  for (int i = 0; i < 4; ++i) {
    const float size = i == 0 ? 1 : m.Random(0.5f, 0.7f);
    Mesh shard = shapes::Lathe({{0.24f, 0}, {0.4f, 1.3f}, {0, 1.9f}}, 5);
    m.Add(shard.Facet(),
          {{}, {i == 0 ? 5 : 38, 120.f * i, 0}, Vec3(size), color.Shaded(i % 2 ? 0.9f : 1)});
  }
}

void Columns(Modeller& m, Color color) {
  m.Taper({0, 0, 0.3f}, Vec2(0.55f), m.Random(1.8f, 2.4f), color, 6);
  for (int i = 0; i < 4; ++i) {
    m.Taper(Around(165 + 68.f * i, 0.8f), Vec2(0.48f), m.Random(0.4f, 1.5f),
            color.Shaded(m.Random(0.85f, 1.2f)), 6);
  }
}

void Pool(Modeller& m, Color shore, Color liquid) {
  m.Puddle({}, {2.1f, 1.6f}, shore);
  m.Puddle({}, {1.85f, 1.38f}, liquid, 1);
  const Color bright = liquid + Color{0.14f, 0.2f, 0.12f, 0};
  m.Puddle({-0.1f, -0.1f}, {1.25f, 0.85f}, bright, 2);
  m.Puddle({-0.5f, 0.15f}, {0.4f, 0.09f}, Mix(bright, kWhite, 0.6f), 3);
  m.Puddle({0.3f, -0.35f}, {0.28f, 0.07f}, Mix(bright, kWhite, 0.6f), 3);
}

void Mound(Modeller& m, Color color) {
  static const Mesh kMound =
      shapes::Lathe({{1.3f, 0}, {0.95f, 0.38f}, {0.5f, 0.62f}, {0, 0.7f}}, 12);
  m.Add(kMound, {.color = color});
  m.Add(kMound, {{0.85f, 0, -0.45f}, {}, Vec3(0.6f), color});
}

void Crater(Modeller& m) {
  static const Mesh kRim =
      shapes::Lathe({{1.5f, 0}, {1.2f, 0.34f}, {1.02f, 0.38f}, {0.8f, 0.04f}}, 14);
  m.Add(kRim, {.color = Color::Hex(0xC9C5E4)});
  m.Puddle({}, Vec2(0.95f), Color::Hex(0x8983B5));
}

void Volcano(Modeller& m) {
  constexpr Color kLava = Color::Hex(0xFF6A1F);
  Mesh cone = shapes::Lathe({{2.3f, 0}, {1.45f, 1.1f}, {0.9f, 2.6f}, {0.7f, 2.3f}}, 9);
  m.Add(cone.Facet(), {.color = Color::Hex(0x6B4B4E)});
  m.Ball({0, 2.5f, 0}, {0.88f, 0.25f, 0.88f}, kLava);
  m.Ball({0, 2.65f, 0}, {0.5f, 0.18f, 0.5f}, palette::kYellow);
  for (const auto& [angle, drop] : {std::pair(225.f, 1.f), {275.f, 0.6f}, {325.f, 0.85f}}) {
    const Vec3 end = Around(angle, 0.85f + 0.55f * drop, 2.5f - 1.4f * drop);
    m.Stick(Around(angle, 0.82f, 2.55f), end, 0.19f, kLava);
    m.Ball(end, 0.26f, kLava);
  }
  for (int i = 0; i < 3; ++i) {
    m.Ball({0.3f * i * i / 2, 3.4f + 0.6f * i, 0.1f}, 0.34f + 0.12f * i, Color::Hex(0xCDBFC2));
  }
}

void Mesa(Modeller& m) {
  constexpr Color kStrata[] = {Color::Hex(0xB9502C), Color::Hex(0xF3B074), Color::Hex(0xD2663A),
                               Color::Hex(0xF8C88E), Color::Hex(0xDB7440)};
  float y = 0, radius = 1.8f;
  for (int i = 0; i < 5; ++i) {
    const float height = i % 2 ? 0.3f : m.Random(0.6f, 1.1f), next = radius - (i ? 0.08f : 0.45f);
    m.Taper({0, y, 0}, {radius, next}, height, kStrata[i], 7);
    y += height;
    radius = next - 0.04f;
  }
  m.Rock({1.5f, 0.15f, -1}, Vec3(0.45f), kStrata[0]);
}

void Cloud(Modeller& m) {
  constexpr Color kVapour{1.1f, 1.1f, 1.16f};
  m.Ball({0, 2.3f, 0}, {1.3f, 1.1f, 1.15f}, kVapour);
  m.Ball({-1.35f, 1.95f, -0.1f}, {0.95f, 0.75f, 0.85f}, kVapour);
  m.Ball({1.4f, 2, 0}, {1.05f, 0.8f, 0.9f}, kVapour);
  m.Ball({0.35f, 1.8f, -0.8f}, {0.95f, 0.62f, 0.7f}, kVapour);
}

}  // namespace scoopwell::props
