// Opens the level that a deep link names with its "level_id" parameter. Part of the game manager.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace scoopwell {

struct DeepLink;

class LevelLinks : public Component {
 public:
  using Parameters = std::map<std::string, std::string>;

  // The unescaped "name=value" pairs of an address; none at all when a name is repeated.
  static Parameters GetParams(std::string_view uri);

  // From now on links are taken, the one that started the game first.
  void Listen();

  // For a link that arrives as a bare address.
  void GotDeepLinkFromAdjust(std::string_view url);
  void DeepURLOpened(std::string_view url);
  void HandleQueryString(const Parameters& parameters);
  // The linked level is in the local database.
  void DidGetSpecificLevel(int level_id);

  // The level last opened this way.
  int deepLinkLevelID = 0;

 private:
  void Instance_LinkActivated(const DeepLink& link);
};

}  // namespace scoopwell
