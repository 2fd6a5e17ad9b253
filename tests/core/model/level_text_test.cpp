/*
 * Reads level texts and writes them back, covering the full set of fields, absent and unknown
 * keys, and texts that must be refused. A refusal gives no level and exactly one log line, however
 * many things are wrong with the text.
 */
#include "core/model/level_text.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace scoopwell {
namespace {

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

TEST(LevelTextTest, EveryFieldIsReadAndWrittenBackAsItWas) {
  // Keys stand in the order the writer uses and without spaces, as the result is compared
  // character by character. The spellings of the keys are part of the format, odd ones included.
  // The creator's name holds escaped quotes, brackets and a letter outside ASCII, none of which
  // may confuse the reader.
  const std::string text =
      R"({"ballItems":[{"ballColor":2,"basketColor":1,"startPos":{"x":1.5,"y":2},)"
      R"("basketPos":{"x":3,"y":-4},"isFull":true,"noHole":true,"noBasketHole":true,)"
      R"("special":true,"radius":2.5,"basketType":4}],)"
      R"("obstacles":[{"type":44,"pos":{"x":0.1,"y":6},"colorIndex":7,"power":8,"specialBit":2,)"
      R"("length":9,"mass":10,"time":-0.33333334,"rotation":12,"radius":13,"offset":14,)"
      R"("_ballRadius":15,"_height":16,"special":true,"waterType":1,)"
      R"("path":[{"x":17,"y":18},{"x":19,"y":20}],"version":3}],)"
      R"("soilItems":[true,false],"extraRows":2,"level_id":1234,"difficulty":3,"bannerAd":false,)"
      R"("hideFrame":true,"discreteBalls":true,"creator":"Åsa \"[[\"","halfTimeStep":true,)"
      R"("physicsSettings":{"pegBounciess":0.1,"boardFriction":0.3,"boardBounciess":0.4,)"
      R"("wallBounciness":0.6},"zoomToFit":8,"appVersion":"2.1","levelType":3,"scoreToBeat":20})";
  const auto level = ReadLevelText(text);
  ASSERT_TRUE(level);
  EXPECT_EQ(NameOf(level->obstacles.at(0)->type), "SpikeBall2");
  EXPECT_EQ(level->ballItems.at(0)->basketPos, Vec2(3, -4));
  EXPECT_EQ(WriteLevelText(*level), text);
}

TEST(LevelTextTest, AbsentKeysKeepTheirDefaultsAndNewerOnesArePassedOver) {
  // A missing x stays at its default of 20, a null object counts as absent, and the unknown key is
  // skipped with its whole value. Type 99 is kept and named by its number, so reading does not
  // fail on a kind it does not know.
  const auto level = ReadLevelText(
      R"({"obstacles":[{"pos":{"y":3}},{"type":99}],"physicsSettings":null,"weather":[{}]})");
  ASSERT_TRUE(level);
  EXPECT_EQ(*level->obstacles.at(0), (Obstacle{.pos = {20, 3}}));
  EXPECT_EQ(NameOf(level->obstacles.at(1)->type), "99");
  EXPECT_EQ(level->soilItems, std::vector<bool>(50, true));
  EXPECT_EQ(level->zoomToFit, 6);
}

TEST(LevelTextTest, BadTextGivesNoLevelAndOneLogLine) {
  // One obstacle with 401 path points. Twenty of them hold 8,020 points, which is refused although
  // there are far fewer obstacles than in the entry with 5,001.
  const std::string longPath = R"({"path":[)" + Repeat("{},", 400) + "{}]}";
  // Some numbers are well formed but do not fit: 4294967296 is 2^32, 1e39 is beyond a float and
  // 1e999 beyond a double. The last text nests 100,000 deep under an unknown key, so skipping a
  // value needs a limit on depth too.
  for (const std::string& text : std::vector<std::string>{
           "",
           "[]",
           R"({"ballItems":[{)",
           R"({"ballItems":{}})",
           R"({"ballItems":[7]})",
           R"({"soilItems":[true,1]})",
           R"({"creator":5,"bannerAd":"yes"})",
           R"({"level_id":1.5})",
           R"({"level_id":4294967296})",
           R"({"zoomToFit":NaN})",
           R"({"zoomToFit":1e999})",
           R"({"zoomToFit":1e-9})",
           R"({"extraRows":2000000000})",
           R"({"extraRows":-10})",
           R"({"obstacles":[{"pos":{"x":1e39}}]})",
           R"({"obstacles":[{"type":28,"length":1e6}]})",
           R"({"obstacles":[{"type":33,"length":900}]})",
           R"({"obstacles":[)" + Repeat("{},", 5000) + "{}]}",
           R"({"obstacles":[)" + Repeat(longPath + ',', 20) + "{}]}",
           R"({"later":)" + Repeat("[", 100'000) + Repeat("]", 100'000) + "}",
       }) {
    // A new capture for each text, opened before the read, keeps the count of lines to that text
    // alone. The messages show 60 characters because some texts are huge.
    LogCapture log;
    EXPECT_FALSE(ReadLevelText(text)) << text.substr(0, 60);
    EXPECT_EQ(log.lines.size(), 1u) << text.substr(0, 60);
  }
}

}  // namespace
}  // namespace scoopwell
