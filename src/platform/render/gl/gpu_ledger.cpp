/*
 * Makes and deletes GL objects through a table of calls and records each one by kind and name. A
 * handle holds only a weak pointer to its ledger, and when destroyed it just adds its name to
 * `dropped_`; `DeleteDropped` makes the GL calls later. Names stay in `made_` until then, so the
 * ledger's destructor also covers those still waiting.
 */
#include "platform/render/gl/gpu_ledger.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

namespace scoopwell {
namespace {

using Kind = GpuObject::Kind;

struct Calls {
  void (*make)(GLsizei, GLuint*);
  void (*remove)(GLsizei, const GLuint*);
};

// In the order of `Kind`.
const Calls kCalls[] = {{glGenTextures, glDeleteTextures},
                        {glGenBuffers, glDeleteBuffers},
                        {glGenVertexArrays, glDeleteVertexArrays},
                        {glGenFramebuffers, glDeleteFramebuffers},
                        {glGenRenderbuffers, glDeleteRenderbuffers},
                        {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
                         [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }}};

const Calls& CallsFor(Kind kind) { return kCalls[static_cast<int>(kind)]; }

}  // namespace

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
  // The old object passes to `other` and is dropped when that is destroyed.
  std::swap(ledger_, other.ledger_);
  std::swap(kind_, other.kind_);
  std::swap(name_, other.name_);
  return *this;
}

GpuObject::~GpuObject() {
  // An empty handle, or one that has outlived its ledger, has nothing to report.
  if (const auto ledger = ledger_.lock()) ledger->dropped_.emplace_back(kind_, name_);
}

bool GpuLedger::HasContext() { return SDL_GL_GetCurrentContext() != nullptr; }

GpuLedger::GpuLedger()
    : context_(SDL_GL_GetCurrentContext()), witness_(glCreateShader(GL_VERTEX_SHADER)) {}

GpuLedger::~GpuLedger() {
  if (!isCurrent()) return;
  for (const auto& [kind, name] : made_) CallsFor(kind).remove(1, &name);
  glDeleteShader(witness_);
}

bool GpuLedger::isCurrent() const {
  return SDL_GL_GetCurrentContext() == context_ && glIsShader(witness_);
}

GpuObject GpuLedger::Make(Kind kind) {
  GpuObject object;
  // Needs the ledger to be owned by a `shared_ptr`; otherwise the handle would read as empty.
  object.ledger_ = weak_from_this();
  object.kind_ = kind;
  CallsFor(kind).make(1, &object.name_);
  made_.emplace(kind, object.name_);
  return object;
}

void GpuLedger::DeleteDropped() {
  for (const Entry& entry : dropped_) {
    CallsFor(entry.first).remove(1, &entry.second);
    made_.erase(entry);
  }
  dropped_.clear();
}

}  // namespace scoopwell
