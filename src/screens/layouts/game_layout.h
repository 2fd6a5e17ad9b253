// The look of the controls that lie over the board, and of the tutorial hand.
#pragma once

#include "screens/layouts/widgets.h"

namespace scoopwell {

void BuildGameView(Node& node);
void BuildTutorialHand(Node& node);

// --- What the screens that end a level share with it

// Fills its parent but for the notch and the bottom bar.
Node& AddSafeZone(Node& parent);
ButtonScript& AddBackButton(Node& safeZone, ViewScript& view);
// The number of solutions left, and the mark that takes its place once the level's is unlocked.
Badge AddSolutionCounter(ButtonScript& button, Text*& label, Node*& unlockedMark);

}  // namespace scoopwell
