/*
 * Loads the packaged themes and checks that their art exists and their sand can be told from the
 * sky, then parses small packs to test defaults and refusals.
 */
#include "core/model/theme.h"

#include <gmock/gmock.h>

#include <set>

#include "core/sand/sand_textures.h"
#include "platform/base/package.h"
#include "platform/render/bitmap.h"

namespace scoopwell {
namespace {

// Weighs the channels roughly as the eye does. The weights add up to 1, so white gives 1 and black
// 0.
float Brightness(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

TEST(ThemePack, EveryPackagedThemeIsAPlaceOfItsOwnWhoseSandStandsOutFromItsSky) {
  const std::optional<ThemePack> pack = ThemePack::Load();
  ASSERT_TRUE(pack);
  std::set<std::string> sands;
  for (const Theme& theme : pack->themeList) {
    SCOPED_TRACE(theme.illPath);
    sands.insert(theme.path);
    EXPECT_TRUE(FindSandTexture(theme.path, theme.isCold));
    // Rasterising at a tiny size is enough to show that the picture can be drawn.
    const auto scenery = package::Read("pictures/Scenery/" + theme.illPath + ".svg");
    EXPECT_TRUE(scenery && Bitmap::Rasterise(*scenery, 8, 10));
    // The grain takes a little of the tint's brightness.
    const float sand = 0.92f * Brightness(theme.sandColor);
    const float top = Brightness(theme.backgroundColor1);
    const float bottom = Brightness(theme.backgroundColor2);
    // The sand must be darker than both ends of the sky or lighter than both. With a sky from 0.6
    // to 0.8, a tint of 0.5 gives 0.46 and passes by 0.14, while 0.7 gives 0.644, lies between
    // them and fails.
    EXPECT_GT(std::max(std::min(top, bottom) - sand, sand - std::max(top, bottom)), 0.1f);
  }
  EXPECT_GE(sands.size(), 8);
}

TEST(ThemePack, WhatAThemeLeavesOutKeepsItsDefaultAndADamagedPackIsRefused) {
  const auto pack = ThemePack::Parse(R"({"themeList": [{"sandColor": "#FF0000"}]})");
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->themeList[0].sandColor, Color::Hex(0xFF0000));
  EXPECT_EQ(pack->themeList[0].frameColor, Theme().frameColor);

  // An empty list is refused as well, so a parsed pack has at least one theme.
  for (const char* text : {"", "[]", R"({"themeList": []})", R"({"themeList": [{"isCold": 3}]})",
                           R"({"themeList": [{"fogColor": "grey"}]})"}) {
    EXPECT_FALSE(ThemePack::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace scoopwell
