// Solution text, plain and compressed, as the server and the content files give it.
#include "core/solution/solution_text.h"

#include "core/solution/string_compressor.h"
#include "fuzz_check.h"
#include "platform/base/log.h"

using namespace scoopwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = TextOf(data, size);
  LogCapture log;
  const std::optional<Solution> solution = DecodeSolutionFromJsonString(text);
  // Empty text is the exception: it may give no solution without leaving a log line.
  Require(solution || text.empty() || log.lines.size() == 1,
          "a solution that is refused says so in one log line");
  if (solution) {
    const std::string written = WriteSolutionText(*solution);
    const std::optional<Solution> plain = DecodeSolutionFromJsonString(written);
    Require(plain && WriteSolutionText(*plain) == written, "a solution reads back as written");
    // The same decoder has to recognise packed text by itself, and it must arrive at the same
    // solution as from the plain form.
    const std::optional<Solution> packed =
        DecodeSolutionFromJsonString(StringCompressor::CompressString(written));
    Require(packed && WriteSolutionText(*packed) == written,
            "a compressed solution reads back as written");
  }

  // The raw input is tried as packed data too. The round trip compares the unpacked texts and not
  // the packed ones, since different packed forms may hold the same text.
  if (const auto unpacked = StringCompressor::DecompressString(text)) {
    Require(unpacked->size() <= StringCompressor::kLongestText, "nothing unpacks beyond the limit");
    Require(
        StringCompressor::DecompressString(StringCompressor::CompressString(*unpacked)) == unpacked,
        "a text unpacks as it was packed");
  }
  return 0;
}
