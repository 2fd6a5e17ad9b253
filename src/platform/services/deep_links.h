// Links that open the game, such as "scoopwell://play?level_id=1003".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/current.h"
#include "platform/base/event.h"

namespace scoopwell {

struct DeepLink {
  std::string url;
  // Unescaped. Of a repeated name the first counts.
  std::map<std::string, std::string> query;
};

// Turns "%20" and its like back into bytes; what is not an escape stays as it is.
std::string UnescapeUrl(std::string_view text);

class DeepLinks : public Current<DeepLinks> {
 public:
  Event<const DeepLink&> linkActivated;

  // A link waits until somebody listens, so the one that started the game is not lost while it
  // loads.
  void Receive(std::string url);
  void Deliver();

 private:
  std::vector<std::string> waiting_;
};

}  // namespace scoopwell
