/*
 * Draws the depth of the shadow casters, as seen from the sun, into a square texture that lit
 * surfaces later compare against. `Draw` first fits the view around the casters, then fills the
 * map; `matrix`, `texelSize` and `Bind` hand the result to `ScenePass`, so `Draw` has to come
 * before them. It leaves its own framebuffer and viewport set, and the next target has to set both
 * again.
 */
#include "platform/render/gl/shadow_map.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gpu.h"

namespace scoopwell {
namespace {

using Kind = GpuObject::Kind;

constexpr int kTexels = 1024;
// The map's side grows in steps of this many world units, so that it seldom changes.
constexpr float kSideStep = 16;
// A caster that reaches further than this beyond the others, such as the ground, is cut off.
constexpr float kLongestSide = 192;

}  // namespace

ShadowMap::ShadowMap(const Gpu& gpu)
    : gpu_(gpu),
      program_(gpu.Make(Kind::Program), "shadow.vert", "shadow.frag"),
      depths_(gpu.Make(Kind::Texture)),
      framebuffer_(gpu.Make(Kind::Framebuffer)) {
  glBindTexture(GL_TEXTURE_2D, depths_.name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kTexels, kTexels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // `sampler2DShadow` needs this mode, in which a lookup returns the outcome of the comparison and
  // not the depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_.name(), 0);
}

void ShadowMap::FitAround(const DrawList& list, Quat sunRotation) {
  const Mat4 view = glm::mat4_cast(glm::conjugate(sunRotation));
  // Needs at least one caster.
  Bounds all = list.shadowCasters().front().bounds.Transformed(view);
  Vec2 crowd;
  for (const DrawList::Item& caster : list.shadowCasters()) {
    const Bounds seen = caster.bounds.Transformed(view);
    all = {glm::min(all.min, seen.min), glm::max(all.max, seen.max)};
    crowd += XY(seen.center()) / static_cast<float>(list.shadowCasters().size());
  }
  // `crowd` is the mean of the casters' centres. With it at 0, ground from -500 to 500 is cut to
  // -96 to 96, while the depth range below still covers all of it.
  const Vec2 min = glm::max(XY(all.min), crowd - kLongestSide / 2);
  const Vec2 max = glm::min(XY(all.max), crowd + kLongestSide / 2);

  const float needed = std::max(max.x - min.x, max.y - min.y);
  // Leaves at least a tenth of a step, 1.6 units, spare for the empty rim and the shift of the
  // corner: 30 gives 32, but 31 gives 48.
  const float side = (std::floor(needed / kSideStep + 0.1f) + 1) * kSideStep;
  texelSize_ = side / kTexels;
  // Moving by whole texels keeps the edges of shadows from crawling.
  const Vec2 corner = glm::round((min + max - side) / 2.f / texelSize_) * texelSize_;
  viewProjection_ = glm::orthoLH_NO(corner.x, corner.x + side, corner.y, corner.y + side,
                                    all.min.z - 1, all.max.z + 1) *
                    view;
}

void ShadowMap::Draw(const DrawList& list, Quat sunRotation) {
  FitAround(list, sunRotation);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glViewport(0, 0, kTexels, kTexels);
  // `glClear` heeds the depth mask, which a blended surface may have left off.
  glDepthMask(GL_TRUE);
  // Comes before the early return and the scissor test, so the rim is cleared too and a failed
  // shader leaves an empty map.
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!program_.Use()) return;

  // The rim stays clear: it is what everything beyond the map reads.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, kTexels - 2, kTexels - 2);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  for (const DrawList::Item& caster : list.shadowCasters()) {
    program_.Set("uToMap", viewProjection_ * caster.matrix);
    // The same test for tangents as in `ScenePass::Draw`, so that a changed mesh is not uploaded
    // once without them and again with them.
    gpu_.Draw(*caster.mesh, caster.part, caster.material->normalMap != nullptr);
  }
  glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, depths_.name());
}

Mat4 ShadowMap::matrix() const {
  // Takes -1 to 1 over into 0 to 1, the range of texture coordinates and stored depths.
  return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * viewProjection_;
}

}  // namespace scoopwell
