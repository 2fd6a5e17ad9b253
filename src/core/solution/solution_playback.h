// Does to the objects on the board what a recorded frame says.
#pragma once

namespace scoopwell {

struct SolutionPlaybackFrame;

// An entry whose object is gone, or never was, does nothing.
void PlaybackFrame(const SolutionPlaybackFrame& frame);

}  // namespace scoopwell
