// Toys, creatures and other small things.
#include "platform/render/shapes.h"
#include "screens/layouts/palette.h"
#include "screens/world/templates/modeller.h"
#include "screens/world/templates/props.h"

namespace scoopwell::props {
namespace {

Color ToyColor(Modeller& m) {
  return m.OneOf({palette::kRed, palette::kBlue, palette::kGreen, palette::kPink});
}

// Spins a profile into wedges that take the colours in turn.
Mesh Striped(const std::vector<Vec2>& profile, int stripes, const std::vector<Color>& colors) {
  const Mesh plain = shapes::Lathe(profile, 2 * stripes);
  Mesh striped;
  for (std::size_t i = 0; i < plain.indices.size(); i += 3) {
    Vec3 middle;
    for (int corner = 0; corner < 3; ++corner) middle += plain.positions[plain.indices[i + corner]];
    const int stripe = (std::atan2(middle.x, middle.z) / (2 * kPi) + 1) * stripes;
    for (int corner = 0; corner < 3; ++corner) {
      const int vertex = plain.indices[i + corner];
      striped.indices.push_back(striped.AddVertex(plain.positions[vertex], plain.normals[vertex]));
      striped.colors.push_back(colors[stripe % colors.size()]);
    }
  }
  return striped;
}

}  // namespace

void Bucket(Modeller& m) {
  const Color color = ToyColor(m);
  m.Add(
      shapes::Lathe(
          {{0.62f, 0}, {0.82f, 1.2f}, {0.95f, 1.2f}, {0.95f, 1.4f}, {0.76f, 1.4f}, {0.7f, 1}}, 14),
      {.color = color});
  m.Ball({0, 1.1f, 0}, {0.74f, 0.36f, 0.74f}, Color::Hex(0xF2B559));
  std::vector<Vec3> handle;
  for (const Vec2& p : shapes::Arc({}, 0.92f, 0, 180, 6)) {
    handle.emplace_back(p.x, 1.3f + 0.9f * p.y, 0.4f * p.y);
  }
  for (std::size_t i = 1; i < handle.size(); ++i) m.Stick(handle[i - 1], handle[i], 0.07f, kIvory);
}

void Spade(Modeller& m) {
  const Color color = ToyColor(m);
  const Vec3 lean{14, 0, -16};
  const Quat turn = FromEuler(lean);
  Mound(m, Color::Hex(0xF6C46E));
  const auto blade = shapes::RoundCorners(
      {{0, 0}, {0.55f, 0.6f}, {0.55f, 1.5f}, {-0.55f, 1.5f}, {-0.55f, 0.6f}}, 0.25f, 2);
  m.Add(shapes::Extrude(blade, 0.16f), {.euler = lean, .color = color});
  m.Stick(turn * Vec3(0, 1, 0), turn * Vec3(0, 2.8f, 0), 0.14f, color);
  m.Stick(turn * Vec3(-0.42f, 2.8f, 0), turn * Vec3(0.42f, 2.8f, 0), 0.16f, color);
}

void Truck(Modeller& m) {
  m.Add(shapes::RoundedBox({1.05f, 1.3f, 1.4f}, 0.2f, 1),
        {{-1, 1.1f, 0}, {}, Vec3(1), palette::kRed});
  m.Box({-1.05f, 1.1f, 0}, {0.6f, 0.45f, 1.44f}, Color::Hex(0xBFEBFF));
  m.Box({0, 0.35f, 0}, {3, 0.3f, 1.3f}, palette::kRed);
  m.Box({0.6f, 0.7f, 0}, {1.9f, 0.85f, 1.55f}, palette::kBlue);
  m.Ball({0.6f, 1.5f, 0}, {0.85f, 0.5f, 0.68f}, Color::Hex(0xF2B559));
  for (const float x : {-0.9f, 0.9f}) {
    m.Stick({x, 0.45f, -0.9f}, {x, 0.45f, 0.9f}, 0.45f, kCoal);
    m.Stick({x, 0.45f, -0.94f}, {x, 0.45f, 0}, 0.22f, palette::kYellow);
  }
}

void Blocks(Modeller& m) {
  static const Mesh kBlock = shapes::RoundedBox(Vec3(0.85f), 0.1f, 1);
  m.Add(kBlock, {{-0.5f, 0.42f, 0}, {0, 12, 0}, Vec3(1), palette::kBlue});
  m.Add(kBlock, {{0.5f, 0.42f, -0.1f}, {0, -15, 0}, Vec3(1), palette::kGreen});
  m.Add(kBlock, {{0, 1.27f, 0}, {0, 30, 0}, Vec3(1), m.OneOf({palette::kRed, palette::kPink})});
}

void BeachBall(Modeller& m) {
  static const Mesh kBall =
      Striped(shapes::Arc({}, 0.72f, -90, 90, 7), 6,
              {palette::kRed, kWhite, palette::kBlue, kWhite, palette::kYellow, kWhite});
  m.Add(kBall, {{0, 0.72f, 0}, {m.Random(-50, -10), 0, m.Random(-40, 40)}});
}

void Parasol(Modeller& m) {
  const Color color = ToyColor(m);
  m.Box({0.5f, 0, -0.5f}, {1.1f, 0.06f, 1.9f}, ToyColor(m), {0, -25, 0});
  m.Stick({}, {-0.25f, 2.6f, 0.3f}, 0.07f, kIvory);
  m.Add(Striped({{1.45f, 0}, {0.85f, 0.45f}, {0, 0.68f}}, 8, {color, kWhite}),
        {{-0.2f, 1.85f, 0.25f}, {8, 0, 6}});
}

void Present(Modeller& m) {
  m.Box({}, {0.95f, 0.8f, 0.95f}, ToyColor(m));
  m.Box({}, {0.22f, 0.83f, 1}, palette::kYellow);
  m.Box({}, {1, 0.83f, 0.22f}, palette::kYellow);
  for (const float x : {-0.2f, 0.2f})
    m.Ball({x, 0.95f, 0}, {0.22f, 0.17f, 0.14f}, palette::kYellow);
}

void AppleCrate(Modeller& m) {
  m.Box({}, {1.4f, 0.62f, 1}, kWood);
  m.Box({0, 0.26f, 0}, {1.43f, 0.07f, 1.03f}, kBark);
  for (const float x : {-0.42f, 0.f, 0.42f}) {
    for (const float z : {-0.22f, 0.22f}) m.Ball({x, 0.72f, z}, 0.24f, palette::kRed);
  }
}

void TrafficCone(Modeller& m) {
  m.Box({}, {1.1f, 0.14f, 1.1f}, palette::kOrange.Shaded(0.9f));
  m.Taper({}, {0.46f, 0.08f}, 1.4f, palette::kOrange);
  m.Taper({0, 0.55f, 0}, {0.33f, 0.25f}, 0.32f, kWhite);
}

void Duck(Modeller& m) {
  const Color yellow = palette::kYellow.Shaded(1.08f);
  m.Ball({0, 0.45f, 0.1f}, {0.62f, 0.48f, 0.78f}, yellow);
  m.Ball({0, 0.8f, 0.75f}, 0.24f, yellow);
  m.Ball({0, 1.15f, -0.3f}, 0.45f, yellow);
  m.Ball({0, 1.08f, -0.78f}, {0.26f, 0.1f, 0.24f}, Color::Hex(0xFF7A1F));
  m.Eyes({0, 1.34f, -0.64f}, 0.4f, 0.08f);
}

void Sheep(Modeller& m) {
  for (const float x : {-0.4f, 0.4f}) m.Stick({x, 0, -0.25f}, {x, 0.5f, -0.25f}, 0.11f, kCoal);
  m.Ball({0, 0.9f, 0}, {0.75f, 0.6f, 0.62f}, kWhite);
  m.Ball({0.5f, 0.9f, 0}, 0.48f, kWhite);
  m.Ball({-0.35f, 1.2f, -0.1f}, 0.42f, kWhite);
  m.Ball({-0.6f, 1.05f, -0.5f}, {0.32f, 0.36f, 0.34f}, Color::Hex(0x5A4A50));
  for (const float side : {-1.f, 1.f}) {
    m.Ball({-0.6f + 0.38f * side, 1.2f, -0.45f}, {0.18f, 0.08f, 0.1f}, Color::Hex(0x5A4A50));
    m.Ball({-0.6f + 0.13f * side, 1.22f, -0.76f}, 0.07f, kWhite);
  }
}

void Crab(Modeller& m) {
  m.Ball({0, 0.32f, 0}, {0.6f, 0.3f, 0.44f}, palette::kRed);
  for (const float side : {-1.f, 1.f}) {
    m.Ball({0.75f * side, 0.5f, -0.45f}, 0.25f, palette::kRed);
    m.Ball({0.2f * side, 0.7f, -0.2f}, 0.15f, kWhite);
    for (const float z : {-0.1f, 0.3f})
      m.Stick({0, 0.4f, 0}, {0.95f * side, 0, z}, 0.06f, palette::kRed);
  }
  m.Eyes({0, 0.77f, -0.3f}, 0.4f, 0.08f);
}

void Starfish(Modeller& m) {
  static const Mesh kStar = shapes::Extrude(shapes::Star(5, 0.55f, 0.25f), 0.2f);
  m.Add(kStar, {{0, 0.08f, 0},
                {90, m.Random(0, 72), 0},
                Vec3(1),
                m.OneOf({palette::kOrange, palette::kPink, Color::Hex(0xFF7F66)})});
}

void Snowman(Modeller& m) {
  m.Ball({0, 0.7f, 0}, 0.9f, kWhite);
  m.Taper({0, 1.38f, 0}, Vec2(0.62f), 0.26f, palette::kRed);
  m.Ball({0, 2.05f, 0}, 0.62f, kWhite);
  m.Taper({0, 2.5f, 0.2f}, Vec2(0.52f), 0.08f, kCoal, 10, {22, 0, 0});
  m.Taper({0, 2.5f, 0.2f}, Vec2(0.34f), 0.55f, kCoal, 10, {22, 0, 0});
  m.Eyes({0, 2.3f, -0.52f}, 0.42f, 0.09f);
  m.Taper({0, 2.1f, -0.55f}, {0.13f, 0}, 0.55f, palette::kOrange, 8, {-90, 0, 0});
  for (const float side : {-1.f, 1.f}) m.Stick({0, 0.9f, 0}, {1.45f * side, 1.7f, 0}, 0.06f, kBark);
  for (const Vec3& button : {Vec3(0, 1.1f, -0.8f), Vec3(0, 0.75f, -0.9f)})
    m.Ball(button, 0.09f, kCoal);
}

}  // namespace scoopwell::props
