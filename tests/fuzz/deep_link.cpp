// Links that open the game, from the command line or from the system.
#include "core/level/level_links.h"
#include "fuzz_check.h"
#include "platform/base/parse.h"
#include "platform/services/deep_links.h"

using namespace scoopwell;

namespace {

class Listener : public Referable {
 public:
  // Keeps a copy, so the links can be examined after the delivery is over.
  void Take(const DeepLink& link) { links.push_back(link); }
  std::vector<DeepLink> links;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string url(TextOf(data, size));
  DeepLinks deepLinks;
  Listener listener;
  // The link comes in before anyone has subscribed, so it has to be held until Deliver.
  deepLinks.Receive(url);
  deepLinks.linkActivated.Subscribe(&listener, &Listener::Take);
  deepLinks.Deliver();
  Require(listener.links.size() == 1 && listener.links[0].url == url,
          "a link reaches its listener once, whole");
  // The numbers are dropped: the parser merely has to survive whatever text a link carries.
  for (const auto& [name, value] : listener.links[0].query) ParseInt(value);

  // A second reader gets the same raw text, independently of DeepLinks.
  const LevelLinks::Parameters parameters = LevelLinks::GetParams(url);
  for (const auto& [name, value] : parameters) {
    Require(!name.empty(), "a parameter has a name");
    ParseInt(value);
  }
  return 0;
}
