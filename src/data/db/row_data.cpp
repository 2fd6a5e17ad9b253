// What the JSON inside stage and reward rows means.

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/model/theme.h"
#include "data/db/app_version.h"
#include "data/local_db.h"
#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/render/picture.h"

namespace scoopwell::rows {
namespace {

using nlohmann::json;

// Empty when the member is absent or null; none when it is no text.
std::optional<std::string> TextOf(const json& object, const char* key) {
  // On a value that is not an object, find gives end(), so the result is empty text and no error.
  // Callers for whom that matters must test is_object themselves.
  const auto member = object.find(key);
  if (member == object.end() || member->is_null()) return "";
  if (!member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

// What a stage asks for before it opens.
struct Conditions {
  // False when the JSON, one of its two texts, or the date or version inside them cannot be read.
  // The other members then stay empty, which alone would look like a stage without conditions.
  bool readable = true;
  std::optional<DateTime> releaseDate;
  std::string appVersion;
};

Conditions ReadConditions(const std::string& stagedata) {
  if (stagedata.empty()) return {};
  // With exceptions turned off, broken JSON gives a discarded value, which fails the is_object
  // test below.
  const json data = json::parse(stagedata, nullptr, false);
  const std::optional<std::string> date = TextOf(data, "release_date");
  const std::optional<std::string> version = TextOf(data, "required_app_version");
  if (!data.is_object() || !date || !version) return {.readable = false};

  const std::optional<DateTime> releaseDate = DateTime::Parse(*date);
  // A date or version that is present but malformed is not treated as absent, since that would
  // open the stage with no condition at all.
  if ((!date->empty() && !releaseDate) || (!version->empty() && !ParseAppVersion(*version))) {
    return {.readable = false};
  }
  return {.releaseDate = releaseDate, .appVersion = *version};
}

}  // namespace

bool Stage::IsReleased(bool betaTesterBypassed) const {
  // The readable test is needed because unreadable data yields 0 seconds and no required version,
  // and so would pass the other checks.
  return state == LevelState::Live && !NeedToUpdateAppVersion() &&
         SecondsTilRelease(betaTesterBypassed) <= 0 && ReadConditions(stagedata).readable;
}

int Stage::SecondsTilRelease(bool betaTesterBypassed) const {
  // Any value of 0 or below means released, so -1 opens the stage for a beta tester whatever its
  // date.
  if (betaTesterBypassed && LocalDB::instance && LocalDB::instance->isBetaTester) return -1;
  const std::optional<DateTime> release = ReadConditions(stagedata).releaseDate;
  if (!release) return 0;
  constexpr double kLongest = std::numeric_limits<int>::max();
  // Converting a double outside the range of int is undefined, so the value is clamped first. A
  // release 100 years away is about 3.16 billion seconds and becomes 2147483647.
  return static_cast<int>(
      std::clamp(release->SecondsSince(WallClock::Get().UtcNow()), -kLongest, kLongest));
}

bool Stage::NeedToUpdateAppVersion() const {
  if (GameManager::instance && GameManager::instance->allLevelsUnlocked) return false;
  const Conditions conditions = ReadConditions(stagedata);
  if (!conditions.readable) LogWarning("required_app_version was not in json:{:.200}", stagedata);
  if (conditions.appVersion.empty()) return false;

  // The first release already had everything that stages up to 1.0.5 need.
  const std::string& version = Device::Get().appVersion();
  // With this mapping a running 1.0 satisfies a stage that asks for 1.0.4 but not one that asks
  // for 1.0.6.
  const std::optional<AppVersion> running = ParseAppVersion(version == "1.0" ? "1.0.5" : version);
  // An empty optional compares less than any value, so a running version that cannot be parsed
  // counts as too old.
  if (running >= ParseAppVersion(conditions.appVersion)) return false;
  Log("stage {} requires app version:{}", id, conditions.appVersion);
  return true;
}

std::optional<std::string> Stage::GetReleaseDateInLocalTimeZone() const {
  const std::optional<DateTime> release = ReadConditions(stagedata).releaseDate;
  if (!release) return std::nullopt;
  const WallClock& clock = WallClock::Get();
  // The zone offset is the local time minus UTC. The two clock reads happen a moment apart, so the
  // difference is rounded: 7199.9998 becomes 7200, two hours.
  return release->AddSeconds(std::round(clock.Now().SecondsSince(clock.UtcNow()))).ToString();
}

bool Stage::HasIllustration() const {
  if (!GameManager::instance || !GameManager::instance->themePack) return false;
  const std::vector<Theme>& themes = GameManager::instance->themePack->themeList;
  // The index comes from stored data, so its range is checked before the theme list is read.
  return theme_index >= 0 && theme_index < std::ssize(themes) &&
         Picture::Find("Stage/" + themes[theme_index].illPath);
}

// Broken JSON, a missing member and a member that is no text all end as an empty string, so
// callers need no error path.
Reward::Texts Reward::jsonData() const {
  const json texts = json::parse(data, nullptr, false);
  return {.title = TextOf(texts, "title").value_or(""),
          .body = TextOf(texts, "body").value_or(""),
          .illustration = TextOf(texts, "illustration").value_or("")};
}

}  // namespace scoopwell::rows
