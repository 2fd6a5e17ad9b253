/*
 * Checks the steps from a screen to a finished picture: which area is taken, how a frame is scaled
 * and encoded, and into how many slices the scaling is divided. The functions are called directly
 * on sizes and small bitmaps, with no game running.
 */
#include "editor/uploads/screenshot.h"

#include <gmock/gmock.h>

#include "editor/uploads/texture_scale.h"

namespace scoopwell {
namespace {

TEST(ScreenshotTest, TheMiddleOfTheScreenIsTakenAtNineToSixteenFromTheBottom) {
  struct Case {
    int width, height;
    int x, takenWidth, takenHeight;
  };
  // At 1536x2048, nine sixteenths of the height are 1152, and half of the 384 left over gives x =
  // 192. At 1080x2340 the same share would be 1316, wider than the screen, so the full width is
  // taken.
  for (auto [width, height, x, takenWidth, takenHeight] :
       {Case{1080, 1920, 0, 1080, 1920}, Case{1536, 2048, 192, 1152, 2048},
        Case{1080, 2340, 0, 1080, 2340}, Case{540, 1171, 0, 540, 1170}}) {
    const CaptureArea area = ScreenshotArea(width, height);
    EXPECT_EQ(area.x, x) << width << "x" << height;
    EXPECT_EQ(area.y, 0);
    EXPECT_EQ(area.width, takenWidth) << width << "x" << height;
    EXPECT_EQ(area.height, takenHeight) << width << "x" << height;
  }
}

TEST(ScreenshotTest, AFrameBecomesAJpegOfTheServersSize) {
  Bitmap frame(540, 1170, Color::FromBytes(200, 120, 40));
  const std::optional<Bitmap> picture = Bitmap::Decode(EncodeScreenshot(frame));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), kScreenshotWidth);
  EXPECT_EQ(picture->height(), kScreenshotHeight);
  // JPEG is lossy, so the colour may be off by up to 3.
  EXPECT_NEAR(picture->at(100, 100).r, 200, 3);
  EXPECT_TRUE(EncodeScreenshot(Bitmap()).empty());
}

TEST(ScreenshotTest, ScalingBlendsNeighboursAndNeverReadsPastTheLastRowOrColumn) {
  // Black on the left half, white on the right; the corners keep their colours.
  Bitmap source(4, 3, kWhite);
  // Columns 0 and 1 turn black, while 2 and 3 stay white.
  for (int y = 0; y < 3; ++y) source.at(0, y) = source.at(1, y) = Pixel::From(kBlack);
  for (auto* scale : {&TextureScale::Bilinear, &TextureScale::Point}) {
    const Bitmap scaled = scale(source, 9, 7);
    ASSERT_EQ(scaled.width(), 9);
    ASSERT_EQ(scaled.height(), 7);
    EXPECT_EQ(scaled.at(0, 0).r, 0);
    EXPECT_EQ(scaled.at(8, 6).r, 255);
  }
  const Bitmap blended = TextureScale::Bilinear(source, 6, 3);
  // Column 3 of 6 falls between the black and the white half, so blending must give a grey.
  EXPECT_GT(blended.at(3, 1).r, 0);
  EXPECT_LT(blended.at(3, 1).r, 255);
}

TEST(ScreenshotTest, RowsAreSplitOverTheCoresButNeverThinnerThanOneRow) {
  // The smaller of rows and cores, but at least 1: 3 rows on 8 cores make 3 slices, and 0 cores
  // still make one.
  EXPECT_EQ(TextureScale::SliceCount(660, 1), 1);
  EXPECT_EQ(TextureScale::SliceCount(660, 8), 8);
  EXPECT_EQ(TextureScale::SliceCount(3, 8), 3);
  EXPECT_EQ(TextureScale::SliceCount(660, 0), 1);
}

}  // namespace
}  // namespace scoopwell
