/*
 * Picks the game's language from the device locale and looks texts up in the content database.
 * `OnCreate` settles `language` and makes the component the shared `instance`. The static lookup
 * needs that instance for the language, and before it exists it answers with the caller's English
 * alone.
 */
#include "data/localization_manager.h"

#include "data/local_db.h"
#include "platform/base/device.h"
#include "platform/storage/preferences.h"

namespace scoopwell {

std::string LocalizationManager::GetCurrentDeviceLanguageCode() {
  const std::string locale = Device::Get().language();
  std::string language = locale.substr(0, locale.find('_'));
  if (language == "zh") {
    // What follows the underscore decides the script: "zh_tw" gives "zh-Hant", while "zh_cn" and a
    // bare "zh" give "zh-Hans".
    for (const char* traditional : {"zh_hant", "zh_tw", "zh_hk", "zh_mo"}) {
      if (locale.starts_with(traditional)) return "zh-Hant";
    }
    return "zh-Hans";
  }
  for (const char* translated : {"fr", "de", "it", "ja", "ko", "pt", "ru", "es", "sv"}) {
    if (language == translated) return language;
  }
  return "en";
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key,
                                                   std::optional<std::string_view> defaultEnglish) {
  if (key.empty()) {
    Log("LocalizationManager GetLocalizedValue empty key");
    return {};
  }
  if (!instance) {
    Log("Localization Manager not ready yet!");
    return std::string(defaultEnglish.value_or(""));
  }
  if (LocalDB::instance) {
    if (auto row = LocalDB::instance->GetLocalizationForKey(key)) {
      const std::string* text = row->Find(instance->language);
      // An empty translation counts as a missing one, so English stands in rather than a blank
      // label.
      if (text && !text->empty()) return *text;
      if (!row->en.empty()) return row->en;
    }
  }
  return defaultEnglish ? std::string(*defaultEnglish) : fmt::format("!{}!", key);
}

void LocalizationManager::RestartAppWithLanguage(std::string_view language) {
  Preferences::Get().SetInt("GDPR", 0);
  Preferences::Get().SetString("language_test", language);
}

void LocalizationManager::OnCreate() {
  // While an instance is set, a later component does not replace it but still gets its own
  // `language`.
  if (!instance) instance = this;
  language = GetCurrentDeviceLanguageCode();
  Log("•••Current Language:{}", language);
}

}  // namespace scoopwell
