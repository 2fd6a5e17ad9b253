// Puts a fixed text, in the player's language, into the `Text` of its node when that starts.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace scoopwell {

class LocalizedText : public Component {
 public:
  LocalizedText(std::string key, std::string defaultEnglish)
      : key(std::move(key)), defaultEnglish(std::move(defaultEnglish)) {}

  void OnStart() override;

  std::string key;
  std::string defaultEnglish;
};

}  // namespace scoopwell
