// What shows over the board without being part of a level.
#pragma once

namespace scoopwell {

class Node;

// A child of the play camera: a `ParticleEmitter` that rains confetti down the whole view.
void BuildLevelParty(Node& party);
// The ring that shows where, and how wide, the next stroke of a recording would dig.
void BuildRecordingMarker(Node& marker);

}  // namespace scoopwell
