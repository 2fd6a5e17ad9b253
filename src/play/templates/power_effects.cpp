// What the powers look like. Each hangs under a ball that is one unit across, and grows with it.
#include "core/motion/sway_script.h"
#include "platform/audio/audio_source.h"
#include "platform/render/bitmap.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/templates.h"
#include "play/powers/effects/power_up_bomb_script.h"
#include "play/powers/effects/power_up_helmet_script.h"
#include "play/powers/effects/power_up_multi_script.h"
#include "play/powers/effects/power_up_recolor_script.h"
#include "play/powers/effects/power_up_reverse_script.h"
#include "play/powers/effects/power_up_size_script.h"
#include "play/powers/effects/power_up_slime_script.h"
#include "play/powers/slime/jelly_ring.h"
#include "play/powers/slime/slime_script.h"
#include "play/powers/slime/soft_outline.h"
#include "play/templates/face.h"
#include "play/templates/powers.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

// Recorded solutions depend on these. A large ball passes over a channel one finger wide, and a
// small one through a gap half as wide.
constexpr float kLargeScale = 1.5f;
constexpr float kSmallScale = 0.5f;

// The clip's name is put together from the script's own powerType, so the constructor must have
// settled that by the time it returns. The arguments go straight to that constructor, and only the
// size powers pass some.
template <typename Script, typename... Args>
Script& AddEffect(Node& node, Args... args) {
  Script& power = node.Add<Script>(args...);
  power.audioSource = &node.Add<AudioSource>(AudioClip("Power" + NameOf(power.powerType)));
  return power;
}

// A holder for signs round the ball. They are wider than a channel, so they show through the sand.
Node& AddSigns(Node& parent, SwayScript::Motion motion) {
  Node& signs = parent.AddChild("Signs");
  signs.Add<SwayScript>(motion);
  return signs;
}

SpriteRenderer& AddSign(Node& signs, std::string_view picture, Vec2 size) {
  SpriteRenderer& sign = AddSprite(signs, "Sign", picture, size);
  sign.ignoresDepth = true;
  return sign;
}

// --- Bomb

TexturePtr FuseTexture() {
  static const TexturePtr kTexture = Texture::Generated([] {
    return Bitmap::Paint(256, 16, [](Vec2 uv) {
      // Twelve stripes to the picture, three fifths of each light. Adding uv.y shifts them by
      // exactly one stripe from the bottom edge to the top, so they slant, yet the two edges match
      // where the picture closes round the tube.
      const bool light = glm::fract(12 * uv.x + uv.y) < 0.6f;
      return Color::Hex(light ? 0xFFF1D0 : 0x8A5A2B, uv.x < 0.5f ? 1 : 0);
    });
  });
  return kTexture;
}

void AddFuse(PowerUpBombScript& bomb, Node& cap) {
  constexpr int kPoints = 12;
  constexpr float kLength = 0.75f;
  // It bends over and forwards, to stay in sight in a narrow channel.
  std::vector<Vec3> path{{0, 0.58f, 0}};
  // Each step turns the heading 13 degrees further, from straight up (90) to 90 - 143 = -53, which
  // points down again. The headings are brought to unit length, so a step is 0.75 / 12 = 0.0625
  // long and the whole comes to kLength. A node stands at the start of each step: 12 nodes to 13
  // path points, with none at the tip.
  for (int i = 0; i < kPoints; ++i) {
    bomb.points.push_back(&cap.AddChild("Point"));
    bomb.points.back()->SetLocalPosition(path.back());
    const Vec3 heading(Direction(90 - 13.f * i), -0.45f);
    path.push_back(path.back() + Normalized(heading) * (kLength / kPoints));
  }
  // The tiling lays a run of kLength over half of the picture, 0.75 x 0.667 = 0.5, which is just
  // its opaque half. A new length needs no other change here, but a new split in FuseTexture does.
  bomb.fuseRend = &AddModel(
      cap, "Fuse", Share(shapes::Tube(path, 0.045f)),
      Share(Material{
          .texture = FuseTexture(), .tiling = {0.5f / kLength, 1}, .blend = Blend::Transparent}));

  // The flare spins in a holder of its own below the spark, so the emitter, which is on the spark
  // itself, does not spin with it.
  bomb.spark = &cap.AddChild("Spark");
  SpriteRenderer& flare =
      AddSign(AddSigns(*bomb.spark, {.spin = 400, .pulse = 0.25f, .beatsPerSecond = 9}),
              "Powers/Sparkle", Vec2(0.34f));
  flare.color = Color::Hex(0xFFF3A0);
  flare.order = 1;
  bomb.spark->Add<ParticleEmitter>(ParticleStyle{
      .playOnEnable = true,
      .rate = 45,
      .speed = {3, 8},
      .life = {0.2f, 0.4f},
      .size = {0.35f, 0.75f},
      .gravity = {0, -8, 0},
      .colorOverLife = {Color::Hex(0xFFE566), Color::Hex(0xFF7A1F), Color::Hex(0xF5352B, 0)},
      .picture = Picture("Powers/Sparkle")});
}

void BuildBomb(Node& node) {
  auto& bomb = AddEffect<PowerUpBombScript>(node);
  Node& cap = node.AddChild("Cap");
  // Tilting the cap leans the peg and the fuse together and leaves the effect's own node as it
  // was.
  cap.SetLocalRotation(FromEuler({-22, 0, 0}));
  static const MeshPtr kPeg = Share(shapes::Cylinder(0.15f, 0.2f, 0.03f));
  bomb.peg = &AddModel(cap, "Peg", kPeg, nullptr, {0, 0.51f, 0});
  AddFuse(bomb, cap);
}

// --- The simple ones

void BuildSize(Node& node, PowerType type, float scale, std::string_view arrows, float span) {
  // The span is measured in ball widths, so the sign changes size with the ball: 1.25 x 1.5 comes
  // to 1.875 usual widths for the large one, and 1.9 x 0.5 to 0.95 for the small one.
  auto& power = AddEffect<PowerUpSizeScript>(node, type, scale);
  power.powerRenderer = &AddSigns(node, {.pulse = 0.05f});
  AddSign(*power.powerRenderer, arrows, Vec2(span));
}

void BuildLarge(Node& node) {
  BuildSize(node, PowerType::Large, kLargeScale, "Powers/Growing", 1.25f);
}

void BuildSmall(Node& node) {
  BuildSize(node, PowerType::Small, kSmallScale, "Powers/Shrinking", 1.9f);
}

void BuildReverse(Node& node) {
  Node& signs = AddSigns(node, {});
  AddEffect<PowerUpReverseScript>(node).powerRenderer = &signs;
  for (float side : {-1.f, 1.f}) {
    // The side flips the sign of the rock, so the wings beat as mirror images, and that of the
    // width, so one picture serves for both.
    Node& shoulder = AddSigns(signs, {.rock = 22 * side, .beatsPerSecond = 3.5f});
    shoulder.SetLocalPosition({0.44f * side, -0.02f, 0});
    AddSign(shoulder, "Powers/Wing", Vec2(side, 1) * 0.6f).pivot = {0.08f, 0.17f};
  }
  Node& arrows = signs.AddChild("Arrows");
  // The ball reaches only to z = -0.5, so at -0.7 the arrows start in front of it.
  arrows.SetLocalPosition({0, 0.45f, -0.7f});
  arrows.Add<ParticleEmitter>(ParticleStyle{.playOnEnable = true,
                                            .rate = 4,
                                            .box = {0.8f, 0, 0},
                                            .spread = 0,
                                            .speed = 5,
                                            .life = 0.7f,
                                            .size = 1.3f,
                                            .picture = Picture("Powers/Rising")});
}

// A hard hat, pushed back from the eyes.
void BuildHelmet(Node& node) {
  static const MeshPtr kHat = [] {
    constexpr Color kShell = Color::Hex(0xFF7A2E);
    // The dome, from 12 degrees up to the very top. The brim's three points go in before it, since
    // the lathe takes the profile as one line: out along the brim to 0.62, back in to the dome's
    // foot at about (0.49, 0.26), then up to (0, 0.66) on the axis.
    std::vector<Vec2> profile = shapes::Arc({0, 0.16f}, 0.5f, 12, 90, 8);
    profile.insert(profile.begin(), {{0.4f, 0.19f}, {0.61f, 0.19f}, {0.62f, 0.24f}});
    std::vector<Vec3> crest;
    // The ridge's arc is laid in the plane of y and z, to run from front to back. Its radius is a
    // little less than the dome's 0.5, so the tube is partly sunk in the shell and leaves no gap.
    for (Vec2 point : shapes::Arc({0, 0.16f}, 0.47f, 30, 150, 10))
      crest.push_back({0, point.y, point.x});
    Mesh hat = shapes::Lathe(profile).Placed({.color = kShell});
    return Share(hat.Append(shapes::Tube(crest, 0.075f), {.color = Color::Hex(0xFFF6E3)}));
  }();
  // Plastic makes a new material at each call, so the glow added here stays on the hats.
  const MaterialPtr plastic = surfaces::Plastic();
  plastic->emission = Color::Hex(0x5A2408);
  Node& hat = AddModel(node, "Hat", kHat, plastic).node();
  hat.SetLocalRotation(FromEuler({14, 0, 8}));
  AddEffect<PowerUpHelmetScript>(node).powerRenderer = &hat;
}

void BuildRecolor(Node& node) {
  Node& signs = AddSigns(node, {.spin = -160});
  AddSign(signs, "Powers/PaintRing", Vec2(1.6f));
  AddEffect<PowerUpRecolorScript>(node).powerRenderer = &signs;
}

void BuildMulti(Node& node) { AddEffect<PowerUpMultiScript>(node); }

// --- Slime

SoftOutline& AddOutline(Node& blob, std::string name, int knots, Material material) {
  material.blend = Blend::Transparent;
  Node& node = AddModel(blob, std::move(name), nullptr, Share(std::move(material))).node();
  return node.Add<SoftOutline>(knots);
}

void BuildSlime(Node& node) {
  constexpr int kPoints = 12;
  // The outline's handles make a true circle at this radius; the scale fits that round the ball.
  constexpr float kRoundRadius = 1.8f;
  // About 0.29. Lengths under the blob are therefore in larger units of its own: 1.8 there is 0.52
  // of a ball, just outside the ball's radius of 0.5.
  constexpr float kScale = 0.52f / kRoundRadius;

  Node& blob = node.AddChild("Blob");
  blob.SetScale(kScale);
  SlimeScript& slime = blob.Add<SlimeScript>();
  // The outlines have a knot for each of these points, so both counts come from kPoints. The
  // points are in place before the ring is handed the script.
  for (int i = 0; i < kPoints; ++i) slime.points.push_back(&blob.AddChild("Point"));
  blob.Add<JellyRing>(slime, kRoundRadius);

  slime.spriteShape = &AddOutline(blob, "Body", kPoints, {.gloss = 0.9f, .order = kSlimeOrder});
  slime.spriteShapeRenderer = slime.spriteShape->node().Get<MeshRenderer>();
  // A small white copy of the outline is the highlight, and wobbles with it.
  slime.shineShape = &AddOutline(blob, "Shine", kPoints, {.unlit = true, .order = kShineOrder});
  slime.shineShape->node().SetLocalPosition({-0.45f, 1.02f, 0});
  slime.shineShape->node().SetLocalAngle(22);
  slime.shineShape->node().SetScale({0.17f, 0.07f, 1});

  auto& power = AddEffect<PowerUpSlimeScript>(node);
  power.slime = &slime;
  power.powerRenderer = &AddSigns(blob, {.rock = 9, .pulse = 0.07f, .beatsPerSecond = 1.3f});
  // Only x and y are a place; the third number is the drop's size, in the blob's units. The first
  // is 0.6 wide, about 0.17 of a ball.
  for (Vec3 drop : {Vec3(-1.7f, 1.75f, 0.6f), Vec3(1.45f, 1.95f, 0.75f), Vec3(2.1f, 1.2f, 0.42f)}) {
    SpriteRenderer& sprite = AddSign(*power.powerRenderer, "Powers/Drop", Vec2(drop.z));
    sprite.node().SetLocalPosition({XY(drop), 0});
    power.sprites.push_back(&sprite);
  }
  // Both scripts get the same drops. This comes after the loop, so that the list is full.
  slime.sprites = power.sprites;
}

}  // namespace

void RegisterPowerEffectTemplates() {
  Templates& templates = Templates::Get();
  templates.Register("PowerUpBomb", BuildBomb);
  templates.Register("PowerUpLarge", BuildLarge);
  templates.Register("PowerUpSmall", BuildSmall);
  templates.Register("PowerUpReverse", BuildReverse);
  templates.Register("PowerUpHelmet", BuildHelmet);
  templates.Register("PowerUpRecolor", BuildRecolor);
  templates.Register("PowerUpSlime", BuildSlime);
  templates.Register("PowerUpMulti", BuildMulti);
}

}  // namespace scoopwell
