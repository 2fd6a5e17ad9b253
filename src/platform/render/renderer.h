// Draws the scene into the current graphics context, at `Device::screenSize`. It needs no context
// until `Draw`, and follows when one context is closed and another opened.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/current.h"
#include "platform/render/bitmap.h"
#include "platform/render/quality.h"

namespace scoopwell {

class Painter;

class Renderer : public Current<Renderer> {
 public:
  using Overlay = std::function<void(Painter&)>;

  Renderer();
  ~Renderer();

  // Every running camera, and over them what `overlay` paints. Does nothing without a context.
  void Draw(const Overlay& overlay = {});
  // Waits until the frame has really been drawn, for measuring.
  void Finish();
  // The last frame drawn; empty when there is none.
  Bitmap Capture();

  // Someone waits at the end of this frame for its picture: a host that draws only on demand
  // draws this one.
  bool frameWanted = false;

  Quality quality = Quality::High;
  // Whether the graphics interface is fit for more than `Quality::Low`, as OpenGL ES 3 is.
  bool capableInterface = true;

 private:
  struct Pipeline;

  // Null without a context.
  Pipeline* CurrentPipeline();

  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace scoopwell
