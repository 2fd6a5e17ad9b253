// What a whole frame costs. A software rasteriser works on threads of its own, so the time is the
// clock's and the CPU column counts the whole process.
#include <GLES3/gl3.h>

#include "bench/bench_game.h"
#include "platform/render/camera.h"
#include "platform/render/window.h"

namespace scoopwell {
namespace {

// The camera is asked at each call, so one board point can give different pixels in two frames if
// the camera has moved between them.
void Report(Vec2 boardPosition, TouchPhase phase) {
  Input::Get().ReportTouch(0, phase, XY(Camera::main()->WorldToScreen({boardPosition, 0})));
}

// An item is one move of the finger with the frame that follows it. A stroke of n points makes a
// batch of n - 1 items, since its first point only puts the finger down; 61 points would count as
// 60 frames.
void FramePlay(benchmark::State& state) {
  BenchGame game;
  if (!game.OpenScreen(state)) return;
  const std::vector<Vec2> stroke = BenchGame::Stroke();
  while (state.KeepRunningBatch(stroke.size() - 1)) {
    state.PauseTiming();
    // The finger that the last batch left on the glass is lifted before the board is filled again.
    // The frame after the new touch is drawn off the clock, so the first timed frame handles a
    // move like the others.
    Report(stroke.back(), TouchPhase::Ended);
    game.PlayFullBoard();
    Report(stroke.front(), TouchPhase::Began);
    game.RunAndDrawFrame();
    state.ResumeTiming();
    for (size_t i = 1; i < stroke.size(); ++i) {
      Report(stroke[i], TouchPhase::Moved);
      game.RunAndDrawFrame();
    }
  }
}
BENCHMARK(FramePlay)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// There is no vertex buffer: the corners come from the vertex number alone. Numbers 0 to 3 give uv
// (0,0), (1,0), (0,1) and (1,1); number 2, for example, lands at (-1, 1) in clip space, the upper
// left. Drawn as a strip, the four cover the whole viewport.
constexpr const char* kQuadVertexShader = R"(#version 300 es
out vec2 uv;
out vec3 normal;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  normal = vec3(uv * 0.2, -1.0);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// At uv (0,0) the normal is (0, 0, -1), the dot product 0.71 and the light 0.5 + 0.6 * 0.71, about
// 0.93.
constexpr const char* kQuadFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec3 normal;
out vec4 color;
void main() {
  float light = 0.5 + 0.6 * max(dot(normalize(normal), vec3(-0.38, 0.59, -0.71)), 0.0);
  color = vec4(texture(picture, uv).rgb * light, 1.0);
})";

bool UseQuadProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, kQuadVertexShader),
                                     std::pair(GL_FRAGMENT_SHADER, kQuadFragmentShader)}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
  // A shader that fails to compile raises no GL error by itself, but the program then does not
  // link, and using an unlinked program does raise one. So this one check covers all the steps
  // above.
  return glGetError() == GL_NO_ERROR;
}

void BindPicture() {
  constexpr int kSize = 512;
  const std::vector<GLuint> pixels(kSize * kSize, 0xFF62BDF5);
  GLuint texture;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // The default filter reads mipmaps. Only level 0 is uploaded, so without this line the texture
  // would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

// Zero samples gives plain storage through the same call. Colour and depth must have equal sample
// counts, or the framebuffer is incomplete, so both take `samples`.
GLuint MakeFramebuffer(glm::ivec2 size, int samples) {
  GLuint framebuffer;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  for (const auto& [attachment, format] : {std::pair(GL_COLOR_ATTACHMENT0, GL_RGBA8),
                                           std::pair(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24)}) {
    GLuint buffer;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }
  return framebuffer;
}

void FrameBare(benchmark::State& state) {
  const glm::ivec2 size = Options().size;
  const std::unique_ptr<Window> window = Window::OpenOffscreen(size);
  // The window is tested first because the GL calls in UseQuadProgram need its context.
  if (!window || !UseQuadProgram()) return state.SkipWithError("OpenGL ES 3 is not available");
  BindPicture();
  // As the renderer has them at Medium quality: four samples a pixel, resolved, and then shown.
  const GLuint smoothed = MakeFramebuffer(size, 4), resolved = MakeFramebuffer(size, 0);
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_DEPTH_TEST);

  const auto copy = [&](GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  };
  const auto drawFrame = [&] {
    // The copies leave framebuffer 0 bound for drawing, so the multisampled one has to be bound
    // again for each frame.
    glBindFramebuffer(GL_FRAMEBUFFER, smoothed);
    // The quad has the same depth in each frame. Under the default test, which passes only what is
    // nearer, it would vanish from the second frame on if the depth were not cleared.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    copy(smoothed, resolved);
    copy(resolved, 0);
    // GL only queues the commands. Waiting here puts the drawing itself inside the measured time.
    glFinish();
  };
  // The first frame compiles the shaders.
  drawFrame();
  // GL keeps an error until it is asked for, so this also catches one from making the texture or
  // the framebuffers.
  if (glGetError() != GL_NO_ERROR) return state.SkipWithError("The quad could not be drawn");
  for (auto _ : state) drawFrame();
}
BENCHMARK(FrameBare)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace scoopwell
