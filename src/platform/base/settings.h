// How this run is set up: the packaged settings, a settings file laid over them, and the command
// line. Fixed once the engine runs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace scoopwell {

using TuningValue = std::variant<bool, int>;
using TuningValues = std::map<std::string, TuningValue, std::less<>>;

struct Settings {
  // Lays a JSON object over these settings. When a key is unknown or has the wrong type, nothing
  // changes and the answer says which.
  [[nodiscard]] std::optional<std::string> Apply(std::string_view json);

  // The game server's base address; empty when there is none.
  std::string server_url;
  // Shared with the game server, for the checksum of a post.
  std::string secret;
  std::string app_version = "1.0";
  std::string store_url;
  // The web server of the designers' pages, such as the level editor's guide; empty for none.
  std::string web_url;
  std::vector<std::string> developer_user_ids;
  // The designer whose sign-in syncs their levels of many months back; empty for none.
  std::string developer_account_id;
  // Offers the colour-blind mode in the settings screen.
  std::optional<bool> color_blind_on;

  // What the stand-in advertising kit reports and shows.
  std::string cohort;
  bool regional_edition = false;
  TuningValues tuning;
  bool rewarded_videos = true;
  bool interstitials = false;
  bool banners = false;
  bool privacy_consent_applies = false;

  // Who the stand-in game services sign in; with no id, signing in fails.
  std::string game_services_id;
  std::string game_services_name;

  // From the command line.
  std::string dataDir;
  std::string language;  // A code such as "de"; empty for the system's.
  bool development = false;
};

}  // namespace scoopwell
