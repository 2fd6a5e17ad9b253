// The settings file that `--settings` lays over the packaged settings.
#include "platform/base/settings.h"

#include <tuple>

#include "fuzz_check.h"

using namespace scoopwell;

namespace {

// Ties references to the members, so two settings compare field by field without copying. A field
// that is not listed here could be changed by a refused file without the check noticing, and the
// result must not outlive s.
auto Everything(const Settings& s) {
  return std::tie(s.server_url, s.secret, s.app_version, s.store_url, s.web_url,
                  s.developer_user_ids, s.developer_account_id, s.color_blind_on, s.cohort,
                  s.regional_edition, s.tuning, s.rewarded_videos, s.interstitials, s.banners,
                  s.privacy_consent_applies, s.game_services_id, s.game_services_name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Settings settings;
  // An entry set beforehand shows whether a refused file drops or overwrites existing tuning.
  settings.tuning["Kept"] = 3;
  const Settings before = settings;
  const std::optional<std::string> complaint = settings.Apply(TextOf(data, size));
  if (complaint) {
    Require(!complaint->empty() && complaint->find_first_of("\r\n") == std::string::npos,
            "a complaint about the settings is one line");
    Require(Everything(settings) == Everything(before), "settings that are refused change nothing");
  }
  return 0;
}
