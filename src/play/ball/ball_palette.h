// The colours that balls and their cups come in, and the one way both are painted.
#pragma once

#include <vector>

#include "platform/base/color.h"

namespace scoopwell {

class MeshRenderer;
struct Material;

// The share of its own colour that a ball or a cup gives off, which keeps its shaded side bright.
inline constexpr float kBallEmission = 0.25f;

struct BallPalette {
  // The colour of a `BallColor` number, or the administrator's choice for it.
  Color ColorOf(int colorIndex) const;
  // The same as the player sees it, in contrast mode too; of two tones, the first.
  Color MainToneOf(int colorIndex) const;
  // Gives the renderer one material of its own, or two for a colour that has two tones.
  void Paint(MeshRenderer& renderer, int colorIndex) const;

  // By `BallColor`.
  std::vector<Color> ballColors{Color::Hex(0x4CC94F), Color::Hex(0xFFD23F), Color::Hex(0x3F9BFF),
                                Color::Hex(0xFF7EB6)};
  // For players who tell colours apart badly: green is light, yellow is dark, and blue is both.
  Color contrastColors[2] = {Color::Hex(0xF7F5F0), Color::Hex(0x2B2A33)};
};

void SetGlowingColor(Material& material, Color color);

}  // namespace scoopwell
