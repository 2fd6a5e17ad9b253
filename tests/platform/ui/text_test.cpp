/*
 * Checks text from the reading of a string to its pixels. ReadLetters turns a string into letters,
 * SetLines or SetToFit places them, and Rasterise draws them. The tests compare the outcome as
 * strings, sizes and counts of pixels. Those that need a whole label put a Text on the fixture's
 * canvas and ask the ui or the package what came of it.
 */
#include "platform/ui/text.h"

#include "platform/base/package.h"
#include "platform/ui/text/text_raster.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/ui_fixture.h"

namespace scoopwell {
namespace {

using TextTest = UiFixture;

// The letters of each line, with "/" between the lines.
std::string LinesOf(const Typeset& typeset) {
  std::u32string lines;
  for (std::size_t i = 0; i < typeset.letters.size(); ++i) {
    // A line break shows only as a change of pen.y between neighbours. Spaces leave no trace in
    // the expected strings, so "one two seven" reads "onetwo/seven".
    if (i > 0 && typeset.letters[i].pen.y != typeset.letters[i - 1].pen.y) lines += '/';
    lines += typeset.letters[i].letter.code;
  }
  return EncodeUtf8(lines);
}

TEST_F(TextTest, LinesBreakWhereTheLanguageAllows) {
  const std::pair<const char*, const char*> cases[] = {
      {"one two seven", "onetwo/seven"},  {"a\nb", "a/b"},
      {"one two\u00A0six", "one/twosix"}, {"关卡完成了吗", "关卡完成/了吗"},
      {"关卡完成。好", "关卡完/成。好"},  {"00000000", "000000/00"}};
  for (const auto& [text, lines] : cases) {
    // SetLines splits a word that is too wide, where SetToFit below shrinks it: eight zeros in a
    // width of 39 become six and two.
    EXPECT_EQ(LinesOf(SetLines(ReadLetters(text, true), {.size = 10}, text[0] == '0' ? 39 : 43)),
              lines);
  }
}

TEST_F(TextTest, ALongWordShrinksRatherThanBreaks) {
  const Typeset typeset = SetToFit(ReadLetters("Schwierigkeit", true), {.size = 20}, {90, 100});
  EXPECT_EQ(typeset.lineCount, 1);
  EXPECT_LE(typeset.size.x, 90);
  // The lower bound fails a size that shrank much further than the width of 90 demands.
  EXPECT_GT(typeset.size.x, 80);
}

TEST_F(TextTest, EveryScriptHasGlyphsAndTheRestIsReportedWithoutDrawing) {
  package::ForgetMissing();
  auto& text = AddRect(canvas, "label", {}, {200, 40}).Add<Text>();
  text.SetText("Åç Уровень 关卡 レベル 레벨 →\u202F∞\n");
  EXPECT_THAT(package::Missing(), testing::IsEmpty());
  // The emoji is reported once, and the two bytes after it, which are not valid UTF-8, add nothing
  // to the list.
  text.SetText("\U0001F600 \xFF\xE8");
  EXPECT_THAT(package::Missing(), testing::ElementsAre("glyph U+1F600"));
  package::ForgetMissing();
}

TEST_F(TextTest, TagsColourTheirLettersAndBrokenOnesStayText) {
  AddRect(canvas, "label", {}, {200, 40})
      .Add<Text>()
      .SetText("<b>a</b> <3 <size=x>b</color><color=");
  // Paired tags vanish, and so does a closing colour tag that nothing opened. "<3", a size that is
  // no number and the unfinished tag at the end stay as letters.
  EXPECT_THAT(ui.VisibleTexts(), testing::ElementsAre("a <3 <size=x>b<color="));

  const TextStyle style{.size = 40};
  const Typeset typeset = SetLines(ReadLetters("<color=#FF0000>Ж</color>国", true), style, 200);
  const Bitmap bitmap = Rasterise(typeset, style, kBlack, 1).bitmap;
  int ink[2][2] = {};
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      // The first index is 0 in the left third of the bitmap and 1 in the rest, and the second is
      // 1 for a pixel with any red. Faint edge pixels, with an alpha of 200 or less, are not
      // counted.
      if (bitmap.at(x, y).a > 200) ++ink[x * 3 / bitmap.width() > 0][bitmap.at(x, y).r > 0];
    }
  }
  EXPECT_GT(ink[0][1], 50) << "red on the left";
  EXPECT_EQ(ink[0][0], 0) << "black on the left";
  EXPECT_GT(ink[1][0], 50) << "black on the right";
}

}  // namespace
}  // namespace scoopwell
