/*
 * Asks players to rate a level with stars and takes them to its feedback pages. Setup names the
 * level and fetches the rating that the server holds; the answer repaints the stars unless a tap
 * came first. A tap shows at once and is sent without waiting for a reply. Returning to the app
 * fetches the rating again.
 */
#include "editor/rating/level_rating_request.h"

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "data/server/qb_post_server.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace scoopwell {
namespace {

// Fewer solved levels than this, and a player is not asked yet.
constexpr int kLeastScore = 5;
// Tints of the gold star picture.
constexpr Color kFilled = kWhite;
constexpr Color kEmpty{0.55f, 0.5f, 0.45f, 0.35f};

LocalDB& Db() { return *GameManager::instance->localDB; }

WWWFormWithChecksum LevelForm(int level_id) {
  WWWFormWithChecksum form;
  form.AddField("user_id", Db().user_id);
  form.AddField("level_id", level_id);
  return form;
}

}  // namespace

// Opens only addresses that begin with a lower-case http or https scheme, and returns false for
// the rest. The Publish page uses it too, for links that come from server replies.
bool OpenWebLink(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log("Not a web page, not opened:{}", url);
    return false;
  }
  return Device::Get().OpenUrl(url);
}

bool LevelRatingRequest::IsWanted(const rows::Level& level) {
  using State = rows::LevelState;
  const LocalDB& db = Db();
  const bool designer = db.isWizard || db.isBetaTester;
  // Relies on the order of the states: those after InReview can be rated only by designers and
  // beta testers. The score test below is strict, so 6 passes and 5 does not.
  const bool rateable =
      level.state == State::InReview || (level.state > State::InReview && designer);
  return rateable && PlayerData::score() > kLeastScore &&
         db.GetAppConfigInt("level_rating", 0) != 0;
}

void LevelRatingRequest::OnCreate() {
  if (!instance) instance = this;
}

void LevelRatingRequest::OnAppPause(bool paused) {
  // Skipped before Setup has named a level, and while the stars are out of view.
  if (!paused && level_id != 0 && node().activeInScene()) GetRating();
}

void LevelRatingRequest::Setup(int id) {
  level_id = id;
  GetRating();
}

void LevelRatingRequest::GetRating() {
  UpdateStars();
  // Cleared before the request goes out, so that only a tap made during the wait can make the
  // answer stale.
  tappedSinceAsked_ = false;
  // This path, unlike the others, begins with a slash.
  QBPostServer::Post(Db().server_url + "/wizards/get_level_rating.php", LevelForm(level_id),
                     Bind(this, &LevelRatingRequest::DidGetLevelRating));
}

void LevelRatingRequest::DidGetLevelRating(const Reply& reply, const WWWFormWithChecksum&) {
  // An answer that crossed a tap on its way is older than the tap.
  if (!reply.ok() || tappedSinceAsked_) return;
  rating = reply["rating"].Int(0);
  UpdateStars();
}

void LevelRatingRequest::UpdateStars() {
  for (int k = 1; k <= kStars; ++k) {
    // A rating of 3 fills stars 1 to 3; a rating of 0 leaves them all empty. Stars that were not
    // set are passed over.
    if (Image* star = stars[k - 1]) star->color = rating >= k ? kFilled : kEmpty;
  }
}

void LevelRatingRequest::DidTapStarButton(int given) {
  rating = given;
  tappedSinceAsked_ = true;
  UpdateStars();
  WWWFormWithChecksum form = LevelForm(level_id);
  form.AddField("rating", rating);
  QBPostServer::Post(Db().server_url + "wizards/set_level_rating.php", std::move(form));
}

void LevelRatingRequest::DidTapFeedbackButton() {
  Log("did tap feedback button");
  OpenWebLink(
      fmt::format("{}?user_id={}&level_id={}", GameGlobals::feedback_url, Db().user_id, level_id));
  if (Db().HasUnreadFeedback(level_id)) Db().SetFeedbackIsRead(level_id);
}

void LevelRatingRequest::DidTapSlackFeedbackButton() {
  QBPostServer::Post(Db().server_url + "wizards/get_slack_link.php", LevelForm(level_id),
                     Bind(this, &LevelRatingRequest::DidGetSlackLink));
}

void LevelRatingRequest::DidGetSlackLink(const Reply& reply, const WWWFormWithChecksum&) {
  Log("Did Get Slack Link:{}", reply.Json());
  const std::string link = reply["permalink"].Text();
  if (reply.ok() && link.size() > 1) OpenWebLink(link);
}

}  // namespace scoopwell
