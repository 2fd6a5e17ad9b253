/*
 * Lays JSON text over a `Settings`, driven by a table from key to member. `Apply` looks up each
 * key, and the member's type selects the `Read` overload that checks and stores the value. The
 * first complaint ends the work, and because all changes go to a copy, the settings are then as
 * they were.
 */
#include "platform/base/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace scoopwell {
namespace {

using Json = nlohmann::json;
using Complaint = std::optional<std::string>;

// Quoted as JSON, so that whatever a tuning name holds the complaint is one line.
Complaint MustBe(std::string_view key, std::string_view what) {
  return fmt::format("{} must be {}", Json(key).dump(), what);
}

// The overloads share one pattern: test the JSON type first, since converting a wrong one would
// throw, then store. An empty answer means success.
Complaint Read(std::string_view key, const Json& json, std::string& field) {
  if (!json.is_string()) return MustBe(key, "a text");
  field = json;
  return {};
}

Complaint Read(std::string_view key, const Json& json, bool& field) {
  if (!json.is_boolean()) return MustBe(key, "true or false");
  field = json;
  return {};
}

Complaint Read(std::string_view key, const Json& json, std::optional<bool>& field) {
  // `emplace` makes the optional hold a value, which the overload for bool then fills. After a
  // complaint it stays set, but only in the copy that `Apply` drops.
  return Read(key, json, field.emplace());
}

Complaint Read(std::string_view key, const Json& json, std::vector<std::string>& field) {
  if (!json.is_array() || !std::ranges::all_of(json, &Json::is_string)) {
    return MustBe(key, "a list of texts");
  }
  // A list replaces the earlier one as a whole, unlike the tuning values below.
  field = json;
  return {};
}

// Tuning fields are laid over the earlier ones one by one.
Complaint Read(std::string_view key, const Json& json, TuningValues& field) {
  if (!json.is_object()) return MustBe(key, "an object");
  for (const auto& [name, value] : json.items()) {
    if (value.is_boolean()) {
      // Overwrites an earlier value of that name, even one of the other type; names not mentioned
      // keep theirs.
      field[name] = value.get<bool>();
    } else if (value.is_number_integer() &&
               std::abs(value.get<double>()) <= std::numeric_limits<int>::max()) {
      // The range was tested as a double because JSON integers can be wider than an int:
      // 2147483647 passes and 3000000000 is refused. So is 1.0, which isn't an integer to JSON.
      field[name] = value.get<int>();
    } else {
      return MustBe(name, "true, false or a whole number");
    }
  }
  return {};
}

using Field =
    std::variant<std::string Settings::*, bool Settings::*, std::optional<bool> Settings::*,
                 std::vector<std::string> Settings::*, TuningValues Settings::*>;

// The keys that JSON may set. `dataDir`, `language` and `development` aren't among them, so they
// are answered as unknown. A new member needs an entry here, and a new type of member also a place
// in `Field` and a `Read`.
const std::map<std::string_view, Field> kFields = {
    {"app_version", &Settings::app_version},
    {"banners", &Settings::banners},
    {"cohort", &Settings::cohort},
    {"color_blind_on", &Settings::color_blind_on},
    {"developer_account_id", &Settings::developer_account_id},
    {"developer_user_ids", &Settings::developer_user_ids},
    {"game_services_id", &Settings::game_services_id},
    {"game_services_name", &Settings::game_services_name},
    {"interstitials", &Settings::interstitials},
    {"privacy_consent_applies", &Settings::privacy_consent_applies},
    {"regional_edition", &Settings::regional_edition},
    {"rewarded_videos", &Settings::rewarded_videos},
    {"secret", &Settings::secret},
    {"server_url", &Settings::server_url},
    {"store_url", &Settings::store_url},
    {"tuning", &Settings::tuning},
    {"web_url", &Settings::web_url},
};

}  // namespace

Complaint Settings::Apply(std::string_view text) {
  // The `false` turns exceptions off: broken JSON gives a discarded value, which isn't an object
  // either.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return "not a JSON object";

  // With {"banners": true, "cohort": 5}, `banners` is already set here when `cohort` draws its
  // complaint, and `*this` has neither.
  Settings changed = *this;
  for (auto entry = json.begin(); entry != json.end(); ++entry) {
    const auto field = kFields.find(entry.key());
    if (field == kFields.end()) return "unknown key " + Json(entry.key()).dump();
    // Instantiated for each member type in `Field`, so overload resolution finds the right `Read`.
    const auto read = [&](auto member) { return Read(entry.key(), *entry, changed.*member); };
    if (Complaint complaint = std::visit(read, field->second)) return complaint;
  }
  *this = std::move(changed);
  return {};
}

}  // namespace scoopwell
