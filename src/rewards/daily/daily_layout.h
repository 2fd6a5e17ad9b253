// The look of the daily challenge view and of the start screen's two daily buttons.
#pragma once

namespace scoopwell {

class DailyChallengeButtonScript;
class DailyMinigameButtonScript;
class Node;

void BuildDailyChallengeView(Node& node);

// Tabs on the screen's left edge, named "daily-challenge" and "daily-game".
DailyChallengeButtonScript& AddDailyChallengeButton(Node& parent);
DailyMinigameButtonScript& AddDailyMinigameButton(Node& parent);

}  // namespace scoopwell
