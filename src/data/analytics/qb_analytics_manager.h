// What the game derives from the advertising kit's test cohorts.
#pragma once

namespace scoopwell {

class QBAnalyticsManager {
 public:
  // False in the cohorts that try other timings of the skip button.
  static bool HasADefaultSkipButton();
};

}  // namespace scoopwell
