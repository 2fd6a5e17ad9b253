/*
 * Holds incoming links as plain text until `linkActivated` has a subscriber, then parses each
 * one's query and raises it.
 */
#include "platform/services/deep_links.h"

#include <charconv>
#include <utility>

namespace scoopwell {
namespace {

DeepLink Parse(const std::string& url) {
  DeepLink link{url};
  std::string_view rest = std::string_view(url).substr(0, url.find('#'));
  // The first mark is `?`, later ones `&`: "x?a=1&b=2" is cut to "a=1&b=2", then to "b=2". A piece
  // without `=` is skipped.
  for (std::size_t mark = rest.find('?'); mark != rest.npos; mark = rest.find('&')) {
    rest.remove_prefix(mark + 1);
    const std::string_view pair = rest.substr(0, rest.find('&'));
    const std::size_t equals = pair.find('=');
    if (equals == pair.npos) continue;
    link.query.emplace(UnescapeUrl(pair.substr(0, equals)), UnescapeUrl(pair.substr(equals + 1)));
  }
  return link;
}

}  // namespace

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must lie inside the text and both must parse, so "%2" and "%2x" stay as written.
    const bool isEscape = text[i] == '%' && i + 2 < text.size() &&
                          std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    plain += isEscape ? static_cast<char>(byte) : text[i];
    if (isEscape) i += 2;
  }
  return plain;
}

void DeepLinks::Receive(std::string url) { waiting_.push_back(std::move(url)); }

void DeepLinks::Deliver() {
  if (waiting_.empty() || !linkActivated.hasSubscribers()) return;
  // The queue is emptied first, so a link received by a listener waits for the next `Deliver` and
  // cannot disturb this loop.
  for (const std::string& url : std::exchange(waiting_, {})) linkActivated.Raise(Parse(url));
}

}  // namespace scoopwell
