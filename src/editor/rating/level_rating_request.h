// The panel of the level-complete screen on which a player rates a designer's level with one to
// five stars, and opens its feedback page and discussion. A tap sends the rating at once; the
// stars given before come from the server, again whenever the app comes back to the front.
#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"

namespace scoopwell {

class Image;
class Reply;
class WWWFormWithChecksum;
namespace rows {
struct Level;
}

class LevelRatingRequest : public Component {
 public:
  static inline Ref<LevelRatingRequest> instance;
  static constexpr int kStars = 5;

  // Whether the player may rate this level now: one in review, or a later one for designers and
  // beta testers, after five solved levels, while the server asks for ratings.
  static bool IsWanted(const rows::Level& level);

  void Setup(int level_id);
  void GetRating();
  void UpdateStars();
  void DidTapStarButton(int stars);
  void DidTapFeedbackButton();
  void DidTapSlackFeedbackButton();

  void OnCreate() override;
  void OnAppPause(bool paused) override;

  std::array<Image*, kStars> stars{};
  int level_id = 0;
  int rating = 1;

 private:
  void DidGetLevelRating(const Reply& reply, const WWWFormWithChecksum& form);
  void DidGetSlackLink(const Reply& reply, const WWWFormWithChecksum& form);

  bool tappedSinceAsked_ = false;
};

// Opens an address from the server only when it is a web page.
bool OpenWebLink(const std::string& url);

// The panel's look, for the level-complete screen; inactive until a level is rated.
void AddLevelRatingPanel(Node& parent);

}  // namespace scoopwell
