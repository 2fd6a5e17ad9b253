// The landmarks.
#include "platform/render/shapes.h"
#include "screens/layouts/palette.h"
#include "screens/world/templates/modeller.h"
#include "screens/world/templates/props.h"

namespace scoopwell::props {
namespace {

constexpr Color kGlass = Color::Hex(0x7FD8FF);

void Door(Modeller& m, Vec3 foot, float width, Color color) {
  m.Box(foot, {width, width * 0.8f, 0.2f}, color);
  const Vec3 arch = foot + Vec3(0, width * 0.8f, 0);
  m.Stick(arch - Vec3(0, 0, 0.1f), arch + Vec3(0, 0, 0.1f), width / 2, color);
}

void SandTower(Modeller& m, Vec3 foot, float radius, float height, Color sand) {
  m.Taper(foot, {radius * 1.15f, radius}, height, sand);
  for (int i = 0; i < 5; ++i) {
    m.Box(foot + Around(72.f * i, radius * 0.75f, height), Vec3(radius * 0.48f), sand,
          {0, -72.f * i, 0});
  }
}

}  // namespace

void Flag(Modeller& m, Vec3 foot, float height, Color color) {
  m.Stick(foot, foot + Vec3(0, height, 0), 0.06f, kIvory);
  m.Add(shapes::Extrude({{0, 0}, {0, -0.7f}, {1, -0.35f}}, 0.08f),
        {.position = foot + Vec3(0, height, 0), .color = color});
}

void SandCastle(Modeller& m) {
  constexpr Color kSand = Color::Hex(0xF2B559);
  m.Box({}, {2.5f, 1.15f, 2}, kSand.Shaded(0.96f));
  for (const float x : {-1.3f, 1.3f}) {
    for (const float z : {-1.f, 1.f}) SandTower(m, {x, 0, z}, 0.52f, 1.6f, kSand);
  }
  m.Taper({0, 1.1f, 0.1f}, {0.75f, 0.65f}, 1.4f, kSand);
  m.Taper({0, 2.5f, 0.1f}, {0.85f, 0}, 1.1f, palette::kBlue);
  Flag(m, {0, 3.4f, 0.1f}, 1.1f, palette::kRed);
  Door(m, {0, 0, -1}, 0.75f, kBark);
}

void Barn(Modeller& m) {
  const std::vector<Vec2> gable{{-1.5f, 0}, {1.5f, 0}, {1.5f, 1.8f}, {0, 2.9f}, {-1.5f, 1.8f}};
  m.Add(shapes::Extrude(gable, 2.4f), {.color = Color::Hex(0xE8503F)});
  for (const float side : {-1.f, 1.f}) {
    m.Box({0.88f * side, 2.22f, 0}, {2.25f, 0.2f, 2.7f}, Color::Hex(0x8A6470), {0, 0, -36 * side});
    m.Stick({-0.6f * side, 0, -1.3f}, {0.6f * side, 1.3f, -1.3f}, 0.07f, kIvory);
  }
  m.Box({0, 0, -1.2f}, {1.5f, 1.45f, 0.08f}, kIvory);
  m.Box({0, 0, -1.23f}, {1.2f, 1.3f, 0.08f}, Color::Hex(0xB5382C));
  m.Stick({0, 2, -1.27f}, {0, 2, -1.1f}, 0.27f, kIvory);
}

void Windmill(Modeller& m) {
  m.Taper({}, {1.35f, 0.9f}, 2.8f, kIvory, 12);
  m.Taper({0, 2.8f, 0}, {1.15f, 0}, 1.3f, palette::kRed, 12);
  Door(m, {0, 0, -1.25f}, 0.7f, kBark);
  const Vec3 hub{0, 3, -1.3f};
  m.Ball(hub, 0.28f, kBark);
  const Mesh sail = shapes::Box({0.62f, 1.5f, 0.05f}).Placed({{0.3f, 1.25f, 0}});
  for (int i = 0; i < 4; ++i) {
    const Vec3 euler{18, 0, 35 + 90.f * i};
    m.Box(hub, {0.14f, 2.05f, 0.14f}, kBark, euler);
    m.Add(sail, {hub, euler, Vec3(1), Color::Hex(0xFFE9A8).Shaded(1.15f)});
  }
}

void Lighthouse(Modeller& m) {
  m.Taper({}, {1.7f, 1.4f}, 0.4f, Color::Hex(0xB9B7BE), 7);
  for (int i = 0; i < 4; ++i) {
    m.Taper({0, 0.4f + 0.75f * i, 0}, Vec2(1.1f, 1) - 0.1f * i, 0.75f,
            i % 2 ? kWhite : palette::kRed, 12);
  }
  m.Taper({0, 3.4f, 0}, Vec2(0.98f), 0.16f, kIvory, 12);
  m.Taper({0, 3.55f, 0}, Vec2(0.55f), 0.85f, palette::kYellow.Shaded(1.3f));
  m.Taper({0, 4.4f, 0}, {0.72f, 0}, 0.7f, palette::kRed, 12);
  Door(m, {0, 0.4f, -1.02f}, 0.55f, kBark);
}

void Igloo(Modeller& m) {
  constexpr Color kIce = Color::Hex(0xD5ECFF);
  // Each course of blocks is turned against the one below.
  const std::vector<Vec2> dome = shapes::Arc({}, 1.75f, 0, 90, 4);
  for (int i = 0; i < 4; ++i) {
    Mesh course = shapes::Lathe({dome[i], dome[i + 1] + Vec2(0, 0.04f), {0, dome[i + 1].y}}, 10);
    m.Add(course.Facet(), {.euler = {0, 18.f * i, 0}, .color = i % 2 ? kWhite : kIce});
  }
  m.Stick({0, 0.2f, -2.1f}, {0, 0.2f, -1}, 0.8f, kWhite);
  m.Stick({0, 0.15f, -2.13f}, {0, 0.15f, -2}, 0.56f, Color::Hex(0x35548C));
  Flag(m, {0, 1.7f, 0}, 1.2f, palette::kRed);
}

void Rocket(Modeller& m) {
  m.Taper({}, {1.75f, 1.6f}, 0.2f, Color::Hex(0x7583C4), 14);
  m.Add(shapes::Lathe({{0.5f, 0.6f}, {0.85f, 1.4f}, {0.95f, 2.3f}, {0.78f, 3.3f}}, 14), {});
  m.Add(shapes::Lathe({{0.8f, 3.25f}, {0.48f, 4.05f}, {0, 4.7f}}, 14), {.color = palette::kRed});
  const Mesh fin = shapes::Extrude({{0.5f, 0.8f}, {1.45f, 0.2f}, {1.4f, 1.2f}, {0.8f, 2}}, 0.2f);
  for (int i = 0; i < 3; ++i) m.Add(fin, {.euler = {0, 30 + 120.f * i, 0}, .color = palette::kRed});
  m.Stick({0, 2.5f, -0.98f}, {0, 2.5f, -0.6f}, 0.46f, palette::kYellow);
  m.Ball({0, 2.5f, -0.95f}, {0.35f, 0.35f, 0.16f}, palette::kBlue);
}

void Saucer(Modeller& m) {
  m.Add(shapes::Lathe({{0.5f, 0.7f}, {1.6f, 1.1f}, {1.45f, 1.3f}, {0.6f, 1.6f}}, 14),
        {.color = Color::Hex(0x9B6BE8)});
  m.Ball({0, 1.6f, 0}, 0.72f, kGlass);
  for (int i = 0; i < 6; ++i) m.Ball(Around(60.f * i, 1.18f, 1.42f), 0.16f, palette::kYellow);
  for (int i = 0; i < 3; ++i) {
    m.Stick(Around(90 + 120.f * i, 1.3f), Around(90 + 120.f * i, 0.7f, 0.9f), 0.09f, kIvory);
  }
}

void Wagon(Modeller& m) {
  m.Box({0, 0.55f, 0}, {2.7f, 0.65f, 1.5f}, kBark);
  m.Stick({-1.2f, 1.5f, 0}, {1.2f, 1.5f, 0}, 0.85f, kIvory);
  for (const float x : {-1.15f, 0.f, 1.15f}) {
    m.Stick({x - 0.08f, 1.5f, 0}, {x + 0.08f, 1.5f, 0}, 0.9f, palette::kTan);
  }
  for (const float x : {-0.85f, 0.85f}) {
    m.Stick({x, 0.55f, -0.98f}, {x, 0.55f, 0.98f}, 0.55f, palette::kBrown);
    m.Stick({x, 0.55f, -1.02f}, {x, 0.55f, 0}, 0.36f, palette::kYellow);
  }
}

}  // namespace scoopwell::props
