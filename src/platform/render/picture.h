// A packaged picture by name: "Icons/Undo" is pictures/Icons/Undo.svg, or .png. A cheap value.
// Nothing is rasterised until it is drawn, and then at the size it is shown.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace scoopwell {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Picture {
 public:
  // No picture.
  Picture() = default;
  // Reports a picture that the package lacks, and is then empty.
  explicit Picture(std::string_view name);
  // Empty, with no report, when there is none.
  static Picture Find(std::string_view name);

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Picture&) const = default;

  // Empty and zero without a picture. The size is the one that the file states.
  const std::string& name() const;
  Vec2 size() const;

  // A texture that is sharp when the whole picture covers that many pixels; null without a
  // picture. Sizes come in steps, so a picture that grows or shrinks is seldom rasterised again.
  TexturePtr TextureFor(Vec2 pixels) const;
  // For a material: a texture `pixels` long on its longer side that stays smooth at any distance.
  TexturePtr Decal(int pixels = 256) const;
  // The same, repeating beyond its edges.
  TexturePtr Tile(int pixels = 256) const;

 private:
  struct Source;

  Source* source_ = nullptr;  // Lives as long as the process.
};

}  // namespace scoopwell
