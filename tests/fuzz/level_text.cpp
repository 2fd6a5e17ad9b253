// Level text as the server, the editor and the content files give it.
#include "core/model/level_text.h"

#include "core/model/authored_level.h"
#include "fuzz_check.h"
#include "platform/base/log.h"

using namespace scoopwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = TextOf(data, size);
  // Has to exist before the first read, whose refusal is counted in its lines.
  LogCapture log;
  std::string problem;
  const auto level = ReadLevelText(text, &problem);
  Require(level || (!problem.empty() && log.lines.size() == 1),
          "a level that is refused says why, in one log line");
  if (level) {
    const std::string written = WriteLevelText(*level);
    // The comparison starts from the written form and not from the input, which may spell the same
    // level differently. Writing, reading and writing again must then give identical text.
    const auto again = ReadLevelText(written);
    Require(again != nullptr, "a level that was read reads again once written");
    Require(WriteLevelText(*again) == written, "a level reads back as it was written");
  }

  const AuthoredLevel authored = ReadAuthoredLevel(text);
  Require(authored.level || !authored.problem.empty(),
          "an authored level that is refused says why");
  if (authored.level) {
    Require(ReadLevelText(WriteLevelText(*authored.level)) != nullptr,
            "an authored level writes out as level text");
  }
  // The result is dropped, as this call only has to get through any input.
  ToLevelText(text);
  return 0;
}
