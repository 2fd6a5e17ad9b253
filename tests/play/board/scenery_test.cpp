/*
 * Draws the scenery of each theme in the pack for four screen shapes, from a tall phone to a very
 * wide window. The theme names an SVG in the package, which is read once and then widened and
 * drawn for each shape. The drawing is checked for its size and for gaps in the ground, and the
 * widened text for repeats.
 */
#include "play/board/scenery.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/theme.h"
#include "platform/base/package.h"

namespace scoopwell {
namespace {

std::ptrdiff_t CountOf(std::string_view text, std::string_view word) {
  std::ptrdiff_t count = 0;
  for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) ++count;
  return count;
}

// Sky shows through wherever the ground along the bottom is not opaque: a seam, or a strip that
// the picture leaves empty.
int SeeThroughPixelsAlongTheBottom(const Bitmap& bitmap) {
  int count = 0;
  // Reads the row above the last one; each pixel with an alpha below 250 adds one.
  for (int x = 0; x < bitmap.width(); ++x) count += bitmap.at(x, bitmap.height() - 2).a < 250;
  return count;
}

TEST(Scenery, EveryPlaceFillsAScreenOfAnyShapeWithoutASeamAndKeepsOneSun) {
  const std::optional<ThemePack> pack = ThemePack::Load();
  ASSERT_TRUE(pack);
  for (const Theme& theme : pack->themeList) {
    const std::optional<std::string> svg =
        package::Read("pictures/Scenery/" + theme.illPath + ".svg");
    ASSERT_TRUE(svg) << theme.illPath;
    for (const float aspect : {0.46f, 0.75f, 16 / 9.f, 4.f}) {
      SCOPED_TRACE(theme.illPath + " at " + std::to_string(aspect));
      const glm::ivec2 size = ScenerySize(aspect, 301);
      EXPECT_EQ(size.y, 300);
      // The height asked for is 301 and comes back as 300, which the width must match but for one
      // pixel of rounding. A screen narrower than the scenery still gets its full width.
      EXPECT_GE(size.x, std::max(aspect, kSceneryAspect) * 300 - 1);
      const Bitmap drawn = DrawScenery(*svg, size);
      EXPECT_EQ(drawn.size(), Vec2(size));
      EXPECT_EQ(SeeThroughPixelsAlongTheBottom(drawn), 0);
      // Widening may repeat other parts of the picture, but what is marked "single" must appear as
      // often as in the source.
      EXPECT_EQ(CountOf(WidenedScenery(*svg, aspect), "single"), CountOf(*svg, "single"));
    }
  }
}

}  // namespace
}  // namespace scoopwell
