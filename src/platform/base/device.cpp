/*
 * Describes the system to the app and checks addresses by their prefix before they reach
 * `browser`.
 */
#include "platform/base/device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace scoopwell {

std::string Device::model() const {
  utsname system{};
  uname(&system);
  return fmt::format("{} {}", system.sysname, system.machine);
}

std::string Device::language() const {
  std::string code = settings_.language;
  // The setting comes first, then the first of these variables that is not empty. "en_US.UTF-8"
  // ends as "en_us" and "zh-TW" as "zh_tw"; the plain "C" and "POSIX" locales name no language and
  // give "en".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && code.empty()) code = value;
  }
  code = code.substr(0, code.find_first_of(".@"));
  std::ranges::transform(code, code.begin(),
                         [](unsigned char c) { return c == '-' ? '_' : std::tolower(c); });
  return code.empty() || code == "c" || code == "posix" ? "en" : code;
}

std::string Device::DataPath(std::string_view name) const {
  return fmt::format("{}/{}", settings_.dataDir, name);
}

bool Device::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    LogWarning("Not a web or mail address: {}", url);
    return false;
  }
  // Noted before the browser is called, so the list also fills when there is none.
  openedUrls_.push_back(url);
  if (browser) browser(url);
  return true;
}

}  // namespace scoopwell
