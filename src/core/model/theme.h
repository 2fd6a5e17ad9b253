// The look of a place: its sand, sky, light and woodwork, on the board and in the stage world.
// The game manager owns the pack; a stage's id picks its theme.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace scoopwell {

struct Theme {
  // Tints the sand texture on the board.
  Color sandColor = kWhite;
  // The sky at the top and at the bottom of the screen.
  Color backgroundColor1 = Color::FromBytes(177, 221, 254);
  Color backgroundColor2 = Color::FromBytes(177, 221, 254);
  Color lightColor = Color::FromBytes(254, 251, 226);
  // Takes the "_cold" form of the sand texture instead of the "_warm" one.
  bool isCold = false;
  // Turns the light and shade of the sand's bumps upside down.
  bool isConvex = false;
  // The name of the sand texture, to which "_warm", "_cold" and "_bump" are added.
  std::string path;
  Color frameColor = Color::FromBytes(116, 82, 49);

  // The stage world.
  Color textColor = kWhite;
  Color buttonColor = kWhite;
  Color pathColor = Color::FromBytes(139, 82, 82);
  Color fogColor = kBlack;
  Color sagaSandColor = kWhite;

  // Names the place's pictures, such as "Beach": the stage's illustration and the board's scenery.
  std::string illPath;
};

struct ThemePack {
  // The name of the packaged file.
  static constexpr std::string_view kFile = "themes.json";

  // Empty when the file is missing or damaged, or holds no theme.
  static std::optional<ThemePack> Load();
  static std::optional<ThemePack> Parse(std::string_view json);

  std::string title;
  std::vector<Theme> themeList;
};

}  // namespace scoopwell
