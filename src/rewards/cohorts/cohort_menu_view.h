// The testers' menu of advertising cohorts. It puts this run of the game into one of the cohorts
// that the advert kit can give a player, and starts the game scene again so that every feature
// asks the kit anew. The next start of the game takes the cohort of its settings again.
//
// Its texts are for testers, and stay in English.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screens/view_script.h"

namespace scoopwell {

class ButtonScript;
class Text;

class CohortMenuView : public ViewScript {
 public:
  // Every cohort that changes something in the game; the empty name is no cohort at all.
  static constexpr std::array<std::string_view, 9> kCohorts = {
      "",          "Skip1",      "Skip2",        "Solution2",   "NoBannerAd",
      "FreeSkins", "VideoSkins", "DailyReward1", "DailyReward2"};

  static inline Ref<CohortMenuView> instance;

  // What the menu calls a cohort, and its button.
  static std::string_view NameOf(std::string_view cohort);
  static std::string ButtonNameOf(std::string_view cohort);

  void OnCreate() override;
  // The button of the cohort that the player is in can't be tapped.
  void Show() override;
  void CohortTapped(std::string_view cohort);

  // --- Set by the layout

  // In the order of `kCohorts`.
  std::vector<ButtonScript*> cohortButtons;
  Text* currentLabel = nullptr;
};

}  // namespace scoopwell
