/*
 * Checks the solution format from both ends: the exact JSON that is written, the compressed form
 * around it, and how damaged input is turned down with a log line.
 */
#include "core/solution/solution_text.h"

#include <gtest/gtest.h>

#include "core/solution/string_compressor.h"
#include "platform/base/log.h"

namespace scoopwell {
namespace {

using StringCompressor::CompressString;
using StringCompressor::DecompressString;

TEST(SolutionTextTest, IsWrittenInTruncatedHundredthsAndReadInEitherForm) {
  // Hundredths are cut towards zero, not rounded: 1.239 becomes 123, -1.239 becomes -123 and
  // -0.005 becomes 0.
  const SolutionPlayback powerUp(PlaybackItem::obstacle, 4, {1.239f, -1.239f}, 2,
                                 PlaybackAction::PowerUp);
  Solution solution;
  solution.sectionList = {{.playbackFrames = {{{powerUp}}}, .dragList = {DragPos({-0.005f, 7})}}};

  const std::string text = WriteSolutionText(solution);
  EXPECT_EQ(text, R"({"sectionList":[{"playbackFrames":[{"pList":[)"
                  R"({"item":1,"i":4,"x":123,"y":-123,"angle":200,"action":4}]}],)"
                  R"("dragList":[{"x":0,"y":700}]}]})");
  // Reading 123 back compares equal to a value built from 1.239, so the comparison works in
  // hundredths too.
  EXPECT_EQ(DecodeSolutionFromJsonString(text), solution);
  EXPECT_EQ(DecodeSolutionFromJsonString(CompressString(text)), solution);
}

TEST(StringCompressorTest, KeepsToTheExchangedLayout) {
  // The bytes 3, 0, 0, 0 and the two that open a gzip stream.
  EXPECT_TRUE(CompressString("abc").starts_with("AwAAAB+L"));
  // "abcd" from another gzip writer, behind a length of 3.
  EXPECT_EQ(DecompressString("AwAAAB+LCAAFAAAAAv9LTEpOAQARzYLtBAAAAA=="), "abc");
  for (const std::string& text : {std::string(), std::string("åß∂"), std::string(100'000, 'x')}) {
    EXPECT_EQ(DecompressString(CompressString(text)), text);
  }
}

TEST(SolutionTextTest, BadTextGivesNoSolutionAndOneLogLine) {
  const std::string good = CompressString(R"({"sectionList":[]})");
  // The texts fail at different steps: the base64, the length in front, the end of the gzip
  // stream, the claimed size, the limit on length (passed by two characters), the JSON's outer
  // type and a coordinate that is not a whole number.
  for (const std::string& text : std::vector<std::string>{
           "not base64!",
           "AwA=",
           good.substr(0, good.size() - 8),
           "////fx+L" + good.substr(8),  // Claims two thousand million bytes.
           CompressString("{}" + std::string(StringCompressor::kLongestText, ' ')),
           CompressString("[]"),
           R"({"sectionList":[{"dragList":[{"x":0.5}]}]})",
       }) {
    LogCapture log;
    EXPECT_FALSE(DecodeSolutionFromJsonString(text)) << text.substr(0, 60);
    EXPECT_EQ(log.lines.size(), 1u) << text.substr(0, 60);
  }
  EXPECT_FALSE(DecodeSolutionFromJsonString(""));
}

}  // namespace
}  // namespace scoopwell
