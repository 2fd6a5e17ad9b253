#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/base/device.h"
#include "platform/render/camera.h"
#include "platform/render/gl/frame_target.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/scene_pass.h"
#include "platform/render/gl/shadow_map.h"
#include "platform/render/light.h"
#include "platform/render/painter.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// Every OpenGL ES 3 device has this many.
constexpr int kSamples = 4;

// In the order of drawing, from the last one whose background hides all before it.
std::vector<const Camera*> CamerasThatShow() {
  std::vector<const Camera*> cameras;
  Camera::ForEach([&](const Camera& camera) {
    if (camera.running()) cameras.push_back(&camera);
  });
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  for (int i = static_cast<int>(cameras.size()) - 1; i > 0; --i) {
    if (cameras[i]->background) return {cameras.begin() + i, cameras.end()};
  }
  return cameras;
}

const Light* LightOf(const Camera& camera, Light::Kind kind) {
  const Light* found = nullptr;
  Light::ForEach([&](const Light& light) {
    if (!found && light.kind == kind && light.running() && camera.Sees(light.node().layer())) {
      found = &light;
    }
  });
  return found;
}

void Clear(GLbitfield buffers, Color color) {
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(buffers);
}

}  // namespace

// All that belongs to one context.
struct Renderer::Pipeline {
  void DrawCameras(const std::vector<const Camera*>& cameras, glm::ivec2 size, Quality quality) {
    if (std::exchange(drawnAt, quality) != quality) LetGoOfUnusable(quality);
    const int samples = quality == Quality::Low ? 0 : kSamples;
    FrameTarget& target = samples > 0 ? smoothed : frame;
    for (const Camera* camera : cameras) {
      Lighting lighting{LightOf(*camera, Light::Kind::Directional),
                        LightOf(*camera, Light::Kind::Spot)};
      const DrawList list(*camera,
                          quality == Quality::High && lighting.sun && lighting.sun->castsShadows);
      if (!list.shadowCasters().empty()) {
        if (!shadows) shadows.emplace(gpu);
        shadows->Draw(list, lighting.sun->node().rotation());
        lighting.shadows = &*shadows;
      }
      target.Begin(gpu, size, samples);
      Clear(GL_DEPTH_BUFFER_BIT | (camera == cameras.front() ? GL_COLOR_BUFFER_BIT : 0),
            camera->background.value_or(kBlack));
      scenePass.Draw(list, lighting);
    }

    // The overlay's edges are smooth already, and it is cheaper to draw without the samples.
    frame.Begin(gpu, size, 0);
    if (cameras.empty()) {
      Clear(GL_COLOR_BUFFER_BIT, kBlack);
    } else if (samples > 0) {
      smoothed.CopyTo(&frame);
    }
  }

  // A slow device stays at the quality it has stepped down to, so what the higher ones need would
  // only take up memory: the smoothed target is tens of megabytes. The shader variants lit by the
  // spot light or the shadows go too, as the quality decides whether there are any. All of it is
  // made again if it is needed.
  void LetGoOfUnusable(Quality quality) {
    if (quality == Quality::Low) smoothed = FrameTarget();
    if (quality != Quality::High) shadows.reset();
    scenePass.ForgetVariantsLitBySpotOrShadows();
  }

  std::optional<Quality> drawnAt;
  Gpu gpu;
  FrameTarget frame, smoothed;
  std::optional<ShadowMap> shadows;
  ScenePass scenePass{gpu};
  OverlayPass overlayPass{gpu};
  Painter painter;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer::Pipeline* Renderer::CurrentPipeline() {
  if (pipeline_ && !pipeline_->gpu.ledger().isCurrent()) pipeline_.reset();
  if (!pipeline_ && GpuLedger::HasContext()) pipeline_ = std::make_unique<Pipeline>();
  return pipeline_.get();
}

void Renderer::Draw(const Overlay& overlay) {
  Pipeline* pipeline = CurrentPipeline();
  if (!pipeline) return;
  const glm::ivec2 size = glm::max(glm::round(Device::Get().screenSize), 1.f);
  pipeline->gpu.ledger().DeleteDropped();
  pipeline->DrawCameras(CamerasThatShow(), size, quality);

  if (overlay) overlay(pipeline->painter);
  pipeline->overlayPass.Draw(pipeline->painter, size);
  pipeline->painter.Clear();
  pipeline->frame.CopyTo(nullptr);
}

void Renderer::Finish() {
  if (CurrentPipeline()) glFinish();
}

Bitmap Renderer::Capture() {
  const Pipeline* pipeline = CurrentPipeline();
  return pipeline ? pipeline->frame.Read() : Bitmap();
}

}  // namespace scoopwell
