// How much of the memory that the game frees the allocator holds on to.
#pragma once

namespace scoopwell::memory {

// The software rasteriser allocates and frees megabytes in every frame. Handing them back to the
// system each time costs 5 to 10 ms, so freed memory is kept for the next frame.
void KeepFreed();

// While one lives, blocks of a megabyte or more come from the system and go back to it when they
// are freed: for the copies of a picture on its way to the screen, which would otherwise leave
// holes in the heap that the next frame cannot fill. Only while freed memory is kept.
class LargeBlocksApart {
 public:
  LargeBlocksApart();
  ~LargeBlocksApart();
  LargeBlocksApart(const LargeBlocksApart&) = delete;
  LargeBlocksApart& operator=(const LargeBlocksApart&) = delete;
};

// Hands what is free back to the system at the end of this frame, once the frame has released
// what was destroyed in it: for after the board or the scene has been built anew.
void ReturnFreedAfterFrame();
// Hands what is free back to the system now: before something large is made, so that it does not
// come on top of what the frames before it freed.
void ReturnFreedNow();
// The engine's end of a frame.
void ReturnFreedIfAsked();

}  // namespace scoopwell::memory
