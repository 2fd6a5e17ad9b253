// Texts in the player's language, from the content file. A component of the game scene, which
// settles the language when it is made.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace scoopwell {

class LocalizationManager : public Component {
 public:
  static inline Ref<LocalizationManager> instance;

  // One of "en", "zh-Hans", "zh-Hant", "fr", "de", "it", "ja", "ko", "pt", "ru", "es" and "sv".
  static std::string GetCurrentDeviceLanguageCode();
  // Falls back to the table's English, then to `defaultEnglish`, then to "!key!".
  static std::string GetLocalizedValue(std::string_view key,
                                       std::optional<std::string_view> defaultEnglish = {});
  static void RestartAppWithLanguage(std::string_view language);

  void OnCreate() override;

  std::string language;
};

}  // namespace scoopwell
