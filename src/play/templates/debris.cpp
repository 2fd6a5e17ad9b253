/*
 * Sets up the spawners of sand, ice, wall and rock debris. They share AddSpawner, which hands
 * SplitterScript a function that builds one piece, and differ in the Stuff that this function
 * carries. The spawners of things that shatter also get one sound, played when they start.
 */
#include "play/templates/debris.h"

#include "core/layer_number.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/common/clip_choice.h"
#include "play/common/surface_sounds.h"
#include "play/debris/splitter_part.h"
#include "play/debris/splitter_script.h"
#include "play/templates/surfaces.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// What the pieces of one spawner are like.
struct Stuff {
  // Without one, the level's sand.
  MaterialPtr material = nullptr;
  MeshPtr mesh = LumpMesh();
  float mass = 1;
};

void AddSpawner(Node& node, const Stuff& stuff) {
  node.SetLayer(LayerNumber::Splitter);
  // The function keeps its own copy of the stuff, because pieces may be built after AddSpawner has
  // returned.
  node.Add<SplitterScript>([stuff](Node& piece) {
    MeshRenderer& model = piece.Add<MeshRenderer>(stuff.mesh);
    model.castsShadows = false;
    RigidBody& body = piece.Add<RigidBody>();
    body.SetMass(stuff.mass);
    SplitterPart& part = piece.Add<SplitterPart>(body, model);
    part.splitterMaterial = stuff.material;
    // Splitter is not in the mask, so the pieces do not look for hits among themselves.
    part.simulatedHitLayers =
        MaskOf(LayerNumber::Sand, LayerNumber::Wall, LayerNumber::Obstacle, LayerNumber::Ball);
    part.sounds = &SurfaceSounds::AddTo(piece, /*rolls=*/false);
    part.sounds->draw = ClipDraw::Unseeded;
  });
}

// The spawner sounds once for all its pieces.
class ShatterSound : public Component {
 public:
  explicit ShatterSound(const char* name) : clips_(AudioClip::Variants(name, 2)) {}

  void OnStart() override {
    // The setting is read once, at the start. With sound off, no audio source is added at all.
    if (SettingsView::instance->soundOn()) node().Add<AudioSource>().Play(ChooseAnyClip(clips_));
  }

 private:
  std::vector<AudioClip> clips_;
};

void AddRubble(Node& node, Color color) {
  // One chunk at double size serves walls and rocks alike, which differ only in colour.
  static const MeshPtr kChunk = Share(LumpMesh()->Placed({.scale = Vec3(2)}));
  AddSpawner(node, {Share(Material{.color = color}), kChunk, 2.5f});
  node.Add<ShatterSound>("Break");
}

// Splinters are pushed for one step only, so they weigh next to nothing.
void BuildIceSplitter(Node& node) {
  // Stretched twice as far along one axis as along the others, which turns the lump into a
  // splinter.
  static const MeshPtr kSplinter = Share(LumpMesh()->Placed({.scale = {3, 1.5f, 1.5f}}));
  const MaterialPtr ice = surfaces::Plastic(Color::Hex(0x7CCBFF));
  ice->emission = Color::Hex(0x305878);
  AddSpawner(node, {ice, kSplinter, 0.0015f});
  node.Add<ShatterSound>("IceCrack");
}

}  // namespace

MeshPtr LumpMesh() {
  static const MeshPtr kLump = [] {
    Mesh lump;
    lump.positions = {{0.55f, 0.1f, 0},   {0.2f, 0.5f, 0.1f}, {-0.4f, 0.35f, 0}, {-0.5f, -0.25f, 0},
                      {0.15f, -0.48f, 0}, {0.05f, 0, -0.4f},  {0, 0.05f, 0.4f}};
    // The first five positions form the rim; 5 and 6 index the points in front and behind. New rim
    // points have to go before those two, and all three numbers have to follow.
    constexpr int kRim = 5, kFront = 5, kBack = 6;
    for (int i = 0; i < kRim; ++i) {
      // Each rim edge makes a triangle with either point, ten in all. The two wind opposite ways
      // so that both face outwards, and the remainder joins the last rim point to the first.
      lump.AddTriangle(kFront, (i + 1) % kRim, i);
      lump.AddTriangle(kBack, i, (i + 1) % kRim);
    }
    return Share(lump.Facet());
  }();
  return kLump;
}

void RegisterDebrisTemplates() {
  Templates& templates = Templates::Get();
  templates.Register("Splitter", [](Node& node) { AddSpawner(node, {}); });
  templates.Register("IceSplitter", BuildIceSplitter);
  // The tint is asked for when a spawner is built, not at registration, so it can follow the
  // level.
  templates.Register("WallSplitter", [](Node& node) { AddRubble(node, WallTint()); });
  templates.Register("RockSplitter", [](Node& node) { AddRubble(node, surfaces::kGranite); });
}

}  // namespace scoopwell
