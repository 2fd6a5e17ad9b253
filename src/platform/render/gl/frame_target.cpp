/*
 * Draws into a framebuffer of two renderbuffers, colour and depth, that is then copied to another
 * target or the window, or read back as a bitmap. `Begin` must come first: it makes the
 * framebuffer and records the size that `CopyTo` and `Read` work with. The storage is made anew
 * only when the size or the sample count changes.
 */
#include "platform/render/gl/frame_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/gl/gpu.h"

namespace scoopwell {

void FrameTarget::Begin(const Gpu& gpu, glm::ivec2 size, int samples) {
  if (!framebuffer_) framebuffer_ = gpu.Make(GpuObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glViewport(0, 0, size.x, size.y);
  if (size == size_ && samples == samples_) return;
  size_ = size;
  samples_ = samples;

  const auto attach = [&](GLenum attachment, GLenum format) {
    GpuObject buffer = gpu.Make(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
    return buffer;
  };
  color_ = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
  depth_ = attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

void FrameTarget::CopyTo(const FrameTarget* other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other ? other->framebuffer_.name() : 0);
  // A blit from a multisampled framebuffer merges its samples, for which GL ES wants both
  // rectangles equal.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Bitmap FrameTarget::Read() const {
  Bitmap upsideDown(size_.x, size_.y);
  if (upsideDown.empty()) return {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  Bitmap picture(size_.x, size_.y);
  for (int y = 0; y < size_.y; ++y) {
    // GL returns the bottom row first: with a height of 4, row 0 is copied from row 3.
    std::copy_n(&upsideDown.at(0, size_.y - 1 - y), size_.x, &picture.at(0, y));
  }
  return picture;
}

}  // namespace scoopwell
