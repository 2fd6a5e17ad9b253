#include "platform/base/memory.h"

#include <malloc.h>

namespace scoopwell::memory {
namespace {

bool asked = false;
bool keeping = false;

// The rasteriser's blocks of every frame stay below this, so that they are kept.
constexpr int kKeptBlock = 32 << 20;
// A picture the size of the screen is some megabytes.
constexpr int kPictureBlock = 1 << 20;

}  // namespace

void KeepFreed() {
  keeping = true;
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, kKeptBlock);
}

LargeBlocksApart::LargeBlocksApart() {
  if (keeping) mallopt(M_MMAP_THRESHOLD, kPictureBlock);
}

LargeBlocksApart::~LargeBlocksApart() {
  if (keeping) mallopt(M_MMAP_THRESHOLD, kKeptBlock);
}

void ReturnFreedAfterFrame() { asked = true; }

void ReturnFreedNow() { malloc_trim(0); }

void ReturnFreedIfAsked() {
  if (asked) malloc_trim(0);
  asked = false;
}

}  // namespace scoopwell::memory
