/*
 * Lays dots along strokes of three lengths and checks their spacing, their number and that the
 * last one sits on the stroke's end.
 */
#include "core/solution/stroke_dots.h"

#include <gtest/gtest.h>

namespace scoopwell {
namespace {

TEST(StrokeDotsTest, TheSpacingFollowsTheStrokesLength) {
  struct Case {
    float length, spacing;
    std::size_t count;
  };
  // Length 7 gives dots at 0, 2.5, 5 and 7.
  for (const auto [length, spacing, count] : {Case{7, 2.5f, 4}, {8, 2, 5}, {0.5f, 0.5f, 2}}) {
    const std::vector stroke{DragPos({10, 10}), DragPos({10, 10}), DragPos({10 + length, 10})};
    const StrokeDots dots = LayOutDots(stroke, 0);
    ASSERT_EQ(dots.points.size(), count) << length;
    EXPECT_NEAR(dots.points[1].x - dots.points[0].x, spacing, 0.11f) << length;
    EXPECT_EQ(dots.points.back(), stroke.back().ToVector2());
  }
}

}  // namespace
}  // namespace scoopwell
