/*
 * Goes through a camera's list in order, choosing for each item the shader variant that fits its
 * material, mesh and lights, and compiles that variant on first use. GL state and uniforms are set
 * in layers: camera and lights once per variant and pass, material when it or the variant changes,
 * and the matrix for each item. `pass_` tells whether a variant already holds the current camera
 * and lights.
 */
#include "platform/render/gl/scene_pass.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "platform/base/log.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/gl/shadow_map.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

enum Unit { kTextureUnit, kNormalUnit, kEmissionUnit, kShadowUnit };

// What the shaders can test with #ifdef. Bit n of a variant's features is the nth of these.
constexpr const char* kFeatureNames[] = {"TEXTURE",
                                         "VERTEX_COLORS",
                                         "TRANSPARENT",
                                         "ADDITIVE",
                                         "LIT",
                                         "NORMAL_MAP",
                                         "GLOSS",
                                         "METAL",
                                         "EMISSION",
                                         "EMISSION_MAP",
                                         "EMISSION_MAP_SHARED",
                                         "SPOT",
                                         "SHADOWS",
                                         "TWO_SIDES"};

constexpr unsigned FeatureBit(std::string_view name) {
  for (unsigned i = 0; i < std::size(kFeatureNames); ++i) {
    if (kFeatureNames[i] == name) return 1u << i;
  }
  return 0;
}

constexpr unsigned kLitBySpotOrShadows = FeatureBit("SPOT") | FeatureBit("SHADOWS");

// The entries of `used` must stay in the order of `kFeatureNames`. A feature that builds on
// another is only set along with it, which saves variants: an unlit material gives the same bits
// whatever the lights. A lit, opaque, textured surface with no more than that gives bits 0 and 4,
// so 17.
unsigned FeaturesOf(const DrawList::Item& item, const Lighting& lighting) {
  const Material& material = *item.material;
  const bool lit = !material.unlit;
  const bool emits = material.emission.WithAlpha(1) != kBlack;
  const bool used[std::size(kFeatureNames)] = {
      material.texture != nullptr,
      !item.mesh->colors.empty(),
      material.blend != Blend::Opaque,
      material.blend == Blend::Additive,
      lit,
      lit && material.normalMap,
      lit && material.gloss > 0,
      lit && material.gloss > 0 && material.metal > 0,
      emits,
      emits && material.emissionMap,
      emits && material.emissionMap && material.emissionMap == material.texture,
      lit && lighting.spot,
      lit && lighting.shadows,
      lit && material.doubleSided};
  unsigned features = 0;
  for (unsigned i = 0; i < std::size(used); ++i) features |= used[i] << i;
  return features;
}

Vec3 Rgb(Color color) { return ToVec4(color); }

void SetSun(Program& program, const Light* light) {
  static const Light kUsualSun;
  const Light& sun = light ? *light : kUsualSun;
  // A light shines along its own z axis, so the way to the sun is its -z. With no sun, a default
  // `Light` lends its colours, but only a real light is asked for its node.
  const Quat rotation = light ? light->node().rotation() : FromEuler(Light::kFromUpperLeft);
  program.Set("uToSun", rotation * Vec3(0, 0, -1));
  program.Set("uSunColor", Rgb(sun.color) * sun.intensity);
  program.Set("uAmbient", Rgb(sun.ambient));
}

void SetSpot(Program& program, const Light& spot) {
  // Only x, y and w of the projection are used, so its depth range is of no account.
  const Mat4 cone = glm::perspectiveLH_NO(ToRadians(spot.spotAngle), 1.f, 1.f, 2.f);
  const Mat4 turn = glm::mat4_cast(glm::conjugate(spot.node().rotation()));
  // Moves the world to the light and then undoes the light's turn; w becomes the distance along
  // its axis. For a cone of 90 degrees, a point 3 ahead and 3 to the side has x / w = 1, the rim.
  program.Set("uToSpot", cone * glm::translate(turn, -spot.node().position()));
  program.Set("uSpotColor", Rgb(spot.color) * spot.intensity);
}

void SetView(Program& program, const DrawList& list, const Lighting& lighting) {
  program.Set("uTexture", kTextureUnit);
  program.Set("uNormalMap", kNormalUnit);
  program.Set("uEmissionMap", kEmissionUnit);
  program.Set("uShadowMap", kShadowUnit);
  program.Set("uViewProjection", list.viewProjection);
  program.Set("uEye", list.eye);
  SetSun(program, lighting.sun);
  if (lighting.spot) SetSpot(program, *lighting.spot);
  if (lighting.shadows) {
    program.Set("uToShadowMap", lighting.shadows->matrix());
    program.Set("uShadowTexel", lighting.shadows->texelSize());
  }
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void ScenePass::Draw(const DrawList& list, const Lighting& lighting) {
  // Variants start at `lastPass` 0, so even the first pass, 1, sets up the view.
  ++pass_;
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (lighting.shadows) lighting.shadows->Bind(kShadowUnit);

  const Variant* lastVariant = nullptr;
  const Material* lastMaterial = nullptr;
  for (const DrawList::Item& item : list.items()) {
    const Material& material = *item.material;
    Variant& variant = VariantFor(material.shader, FeaturesOf(item, lighting));
    Program& program = variant.program;
    if (&variant != lastVariant || &material != lastMaterial) {
      // When this fails, the program before stays in use along with its material, so `lastVariant`
      // and `lastMaterial` still hold true.
      if (!program.Use()) continue;
      if (std::exchange(variant.lastPass, pass_) != pass_) SetView(program, list, lighting);
      SetMaterial(program, material);
      lastVariant = &variant;
      lastMaterial = &material;
    }
    program.Set("uModel", item.matrix);
    // Mirroring, such as a scale of (-1, 1, 1), reverses the winding of the triangles; unless the
    // front face is switched too, culling would take away the wrong side.
    const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    gpu_.Draw(*item.mesh, item.part, material.normalMap != nullptr);
  }
  // The shadow map is drawn with whatever is left set here.
  glDepthFunc(GL_LEQUAL);
}

void ScenePass::ForgetVariantsLitBySpotOrShadows() {
  // The programs are only dropped into the ledger here. Unlit variants stay, as they never have
  // these bits.
  std::erase_if(variants_,
                [](const auto& entry) { return entry.first.first & kLitBySpotOrShadows; });
}

// A variant that fails to compile is kept as well, so its errors are not logged again for each
// item. References into the map survive later insertions, which `Draw` relies on for
// `lastVariant`.
ScenePass::Variant& ScenePass::VariantFor(const std::string& shader, unsigned features) {
  const std::pair key(features, shader);
  if (const auto found = variants_.find(key); found != variants_.end()) return found->second;

  std::string defines;
  for (unsigned i = 0; i < std::size(kFeatureNames); ++i) {
    if (features >> i & 1) defines += fmt::format("#define {}\n", kFeatureNames[i]);
  }
  Program program(gpu_.Make(GpuObject::Kind::Program), "standard.vert",
                  (shader.empty() ? "standard" : shader) + ".frag", defines);
  return variants_.emplace(key, Variant{std::move(program)}).first->second;
}

void ScenePass::SetMaterial(Program& program, const Material& material) const {
  const bool opaque = material.blend == Blend::Opaque;
  Switch(GL_BLEND, !opaque);
  Switch(GL_CULL_FACE, !material.doubleSided);
  Switch(GL_DEPTH_TEST, !material.ignoresDepth);
  glDepthFunc(material.onlyWhereHidden ? GL_GREATER : GL_LEQUAL);
  // Blended surfaces leave no depth, so they do not hide what is drawn after them.
  glDepthMask(opaque);

  program.Set("uColor", ToVec4(material.color));
  program.Set("uTiling", Vec4(material.tiling, material.offset));
  program.Set("uEmission", Rgb(material.emission));
  program.Set("uFinish", Vec2(material.gloss, material.metal));
  // Set after the uniforms above, so a parameter with the name of one of them wins over it.
  for (const auto& [name, value] : material.parameters) program.Set(name, value);
  if (material.texture) gpu_.Bind(*material.texture, kTextureUnit);
  if (material.normalMap) gpu_.Bind(*material.normalMap, kNormalUnit);
  if (material.emissionMap) gpu_.Bind(*material.emissionMap, kEmissionUnit);
}

}  // namespace scoopwell
