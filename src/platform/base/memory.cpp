#include "platform/base/memory.h"

#include <malloc.h>

namespace scoopwell::memory {
namespace {

bool asked = false;

}  // namespace

void KeepFreed() {
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

void ReturnFreedAfterFrame() { asked = true; }

void ReturnFreedNow() { malloc_trim(0); }

void ReturnFreedIfAsked() {
  if (asked) malloc_trim(0);
  asked = false;
}

}  // namespace scoopwell::memory
