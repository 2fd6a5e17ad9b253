/*
 * Keeps a running average of the frame rate and moves the quality one step down when it is low and
 * one step up when it is high. The starting quality comes from an administrator's override or,
 * without one, from the preferences, and UpdateForQuality hands it to the renderer and the two
 * lights. OnFrame feeds the average and calls for the first decision; a later one takes another
 * call to UpdateQualityBasedOnCurrentFPS. An override stops both the measuring and the stepping.
 */
#include "core/camera/optimize_fps.h"

#include <algorithm>
#include <array>

#include "core/layer_number.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/base/device.h"
#include "platform/base/time.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr std::string_view kQualityKey = "quality";
constexpr std::string_view kShowFpsKey = "show_fps_2021";
// Indexed by the number of a Quality, so the order has to follow the enum.
constexpr std::array<std::string_view, 3> kQualityNames{"High", "Medium", "Low"};

// Frames a second.
constexpr float kLowThreshold = 55;
constexpr float kHighThreshold = 59;
constexpr float kWeightOfOneFrame = 0.01f;
// Has to be a multiple of kFramesBetweenReadouts, because OnFrame compares the counter with it
// only on readout frames.
constexpr int kFramesToMeasure = 300;
constexpr int kFramesBetweenReadouts = 20;
constexpr std::size_t kMiniLogLines = 5;

struct Readout {
  const char* name;
  const char* text;
  Vec2 anchor;
  Vec2 size;
  float fontSize;
  Color color;
};
constexpr Readout kFpsReadout{"fps", "FPS", {0.003f, 0.12f}, {260, 30}, 11, kWhite};
constexpr Readout kMiniLogReadout{"banner", "Banner State", {0.69f, 0.18f}, {180, 80},
                                  13,       {0, 0, 1, 1}};

Text& CreateText(Node& canvas, const Readout& readout) {
  Log("•••••••••••••••••");
  Node& node = canvas.AddChild(readout.name);
  node.SetLayer(LayerNumber::UI);
  RectTransform::Of(node).SetPlacement({.anchorMin = readout.anchor,
                                        .anchorMax = readout.anchor,
                                        .position = {1, 0},
                                        .sizeDelta = readout.size});
  Text& text = node.Add<Text>();
  text.style = {
      .size = readout.fontSize, .align = Align::Right, .verticalAlign = VerticalAlign::Top};
  text.color = readout.color;
  text.SetText(readout.text);
  return text;
}

// A higher number means a lower quality. The clamp absorbs a bad stored number as well as a step
// past either end: Low + 1 stays Low, and 0 - 1 stays 0.
Quality QualityNumbered(int number) {
  return static_cast<Quality>(std::clamp(number, 0, static_cast<int>(Quality::Low)));
}

const AdminButtonScript& AdminChoice() { return *AdminSettingsView::instance->qualityButton; }

bool IsHeldAtLow() { return !Renderer::Get().capableInterface && !Device::Get().isDevelopment(); }

}  // namespace

void OptimizeFPS::OnCreate() {
  if (!instance) instance = this;
}

void OptimizeFPS::OnStart() {
  const Preferences& preferences = Preferences::Get();
  // A stored override outside the list counts as its first entry.
  quality = AdminChoice().changed() ? QualityNumbered(AdminChoice().ChosenOf(3).value_or(0))
                                    : QualityNumbered(preferences.GetInt(kQualityKey));
  if (miniLogVisible) miniLogText_ = CreateText(node(), kMiniLogReadout);
  // Comes after the override and the stored value, so it wins over both.
  if (IsHeldAtLow()) {
    quality = Quality::Low;
    Log("Not Vulkan, change to low end quality");
  }
  UpdateForQuality(quality);
  if (preferences.GetInt(kShowFpsKey) == 1) StartShowFPS();
}

void OptimizeFPS::OnFrame() {
  const float frameTime = Time::Get().unscaledDelta();
  if (AdminChoice().changed() || frameTime == 0) return;
  // A steady 30 fps takes the average from 60 to 59.7 on the first frame and to about 31.5 by
  // frame 300, well under the low threshold.
  fps += (1 / frameTime - fps) * kWeightOfOneFrame;
  if (++counter_ % kFramesBetweenReadouts != 0) return;
  if (counter_ == kFramesToMeasure) UpdateQualityBasedOnCurrentFPS();
  if (debugText_) {
    debugText_->SetText(
        fmt::format("{:.1f} fps. {}", fps, kQualityNames[static_cast<int>(quality)]));
  }
}

void OptimizeFPS::UpdateQualityBasedOnCurrentFPS() {
  if (counter_ < kFramesToMeasure || AdminChoice().changed()) return;
  // Returns before the save, so the quality stored earlier survives while the device is held at
  // Low.
  if (IsHeldAtLow()) return Log("Not Vulkan, change to low end quality (Low)");
  // From 55 to 59 nothing changes, which keeps the quality from swinging on small variations.
  const int step = fps < kLowThreshold ? 1 : fps > kHighThreshold ? -1 : 0;
  const Quality wanted = QualityNumbered(static_cast<int>(quality) + step);
  if (wanted != quality) UpdateForQuality(wanted);
  Preferences::Get().SetInt(kQualityKey, static_cast<int>(quality));
}

// High has the spotlight and shadows, Medium the spotlight alone, Low neither. Storing the choice
// is left to the caller.
void OptimizeFPS::UpdateForQuality(Quality newQuality) {
  Renderer::Get().quality = quality = newQuality;
  if (spotlight) spotlight->SetActive(quality != Quality::Low);
  if (sun) {
    sun->castsShadows = quality == Quality::High;
  } else {
    LogWarning("Directonal Light not find, problem!!");
  }
}

void OptimizeFPS::StartShowFPS() {
  if (!debugText_) debugText_ = CreateText(node(), kFpsReadout);
}

void OptimizeFPS::ToggleShowFPS() {
  const bool show = Preferences::Get().GetInt(kShowFpsKey) != 1;
  Preferences::Get().SetInt(kShowFpsKey, show);
  Log("showFPS:{}", show ? "True" : "False");
  if (show) {
    StartShowFPS();
  } else if (debugText_) {
    debugText_->node().Destroy();
  }
}

void OptimizeFPS::AddToMiniLog(std::string message) {
  if (!miniLogText_) return;
  miniLog_.push_back(std::move(message));
  if (miniLog_.size() > kMiniLogLines) miniLog_.pop_front();
  std::string lines;
  for (const std::string& line : miniLog_) lines += line + '\n';
  // Drops the last line break. The list holds at least the message just added, so there is one to
  // drop.
  lines.pop_back();
  miniLogText_->SetText(std::move(lines));
}

}  // namespace scoopwell
