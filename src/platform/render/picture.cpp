/*
 * Loads each picture name at most once and makes textures of it at the sizes asked for. `Find`
 * keeps the outcome in a static map, and a `Picture` is only a pointer into it, so copies share
 * one `Source` and its textures. `TextureFor`, `Decal` and `Tile` choose a length and a use, and
 * `TextureOf` keeps one texture for each such pair.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/base/log.h"
#include "platform/base/package.h"
#include "platform/render/texture.h"

namespace scoopwell {
namespace {

constexpr float kStepsPerDoubling = 3;
// Of the longer side, in pixels.
constexpr float kSmallest = 8;
constexpr float kLargest = 4096;

float LongerSide(Vec2 size) { return std::max(size.x, size.y); }

// The numbers in an attribute of a tag; a percentage has none.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
  std::string text(tag);
  std::ranges::replace_if(
      text, [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');
  std::ranges::replace(text, '\'', '"');
  // The leading space keeps `width` from matching inside `stroke-width`. It also matches after a
  // line break, which has become a space above.
  const std::string opening = fmt::format(" {}=\"", attribute);
  const std::size_t found = text.find(opening);
  if (found == text.npos) return {};
  const std::size_t start = found + opening.size();
  const std::string value = text.substr(start, text.find('"', start) - start);
  if (value.ends_with('%')) return {};

  std::istringstream stream(value);
  std::vector<float> numbers;
  for (float number; stream >> number;) numbers.push_back(number);
  return numbers;
}

Vec2 StatedSize(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  if (start == svg.npos) return {};
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  const std::vector<float> width = NumbersOf(tag, "width");
  const std::vector<float> height = NumbersOf(tag, "height");
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  // Width and height count only as a pair. If either is missing or a percentage, a box of "0 0 24
  // 12" gives 24 by 12.
  const std::vector<float> box = NumbersOf(tag, "viewBox");
  return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2();
}

}  // namespace

struct Picture::Source {
  static std::unique_ptr<Source> Load(std::string_view name) {
    auto source = std::make_unique<Source>();
    source->name = name;
    if (auto text = package::Read(fmt::format("pictures/{}.svg", name))) {
      source->svg = std::move(*text);
      source->size = StatedSize(source->svg);
    } else if (const auto bytes = package::Read(fmt::format("pictures/{}.png", name))) {
      source->pixels = Bitmap::Decode(*bytes).value_or(Bitmap());
      source->size = source->pixels.size();
    }
    // Both sides must be above zero, as `Render` and `TextureFor` divide by them.
    return source->size.x > 0 && source->size.y > 0 ? std::move(source) : nullptr;
  }

  Bitmap Render(int longerSide) const {
    if (svg.empty()) return pixels;
    std::optional<Bitmap> drawn = Bitmap::Rasterise(svg, longerSide, longerSide);
    if (!drawn) {
      LogError("Could not draw the picture {}", name);
      return Bitmap();
    }
    // Drawn into a square, it fills only the part of its own shape.
    const Vec2 exact = size / LongerSide(size) * static_cast<float>(longerSide);
    // At 256, a picture of 24 by 12 is cut to 256 by 128.
    drawn->Crop(glm::max(glm::round(exact), 1.f));
    return std::move(*drawn);
  }

  TexturePtr TextureOf(int longerSide, Texture::Use use) {
    // A PNG has one size only, and leaves shrinking to the smaller copies of a decal.
    if (svg.empty()) longerSide = 0;
    if (svg.empty() && use == Texture::Use::Screen) use = Texture::Use::Decal;
    TexturePtr& texture = textures[{longerSide, use}];
    // The lambda holds `this`, so the source must outlive the texture. The map in `Find` never
    // removes one.
    if (!texture) texture = Texture::Generated([=, this] { return Render(longerSide); }, use);
    return texture;
  }

  std::string name;
  Vec2 size;
  std::string svg;  // Or else `pixels`.
  Bitmap pixels;
  std::map<std::pair<int, Texture::Use>, TexturePtr> textures;
};

Picture::Picture(std::string_view name) : Picture(Find(name)) {
  if (!source_) package::ReportMissing("picture", name);
}

Picture Picture::Find(std::string_view name) {
  static std::map<std::string, std::unique_ptr<Source>, std::less<>> sources;
  auto entry = sources.find(name);
  // A name without a file is stored too, as null, so it is not looked for again.
  if (entry == sources.end()) entry = sources.emplace(name, Source::Load(name)).first;
  Picture picture;
  picture.source_ = entry->second.get();
  return picture;
}

const std::string& Picture::name() const {
  static const std::string none;
  return source_ ? source_->name : none;
}

Vec2 Picture::size() const { return source_ ? source_->size : Vec2(); }

TexturePtr Picture::TextureFor(Vec2 pixels) const {
  if (!source_) return nullptr;
  // The side that needs the most enlargement decides: 100 by 50 shown at 200 by 200 grows 2 and 4
  // times, so it wants 4 * 100 = 400.
  const float wanted = LongerSide(glm::abs(pixels) / size()) * LongerSide(size());
  // A NaN fails this comparison and so ends up at the smallest size too.
  const float limited = wanted > kSmallest ? std::min(wanted, kLargest) : kSmallest;
  // Rounds up to a step: 400 gives 25.92, then 26, which is 406 pixels. The 0.01 keeps a size
  // already on a step, such as 256, from slipping to the next by a rounding error.
  const float step = std::ceil(std::log2(limited) * kStepsPerDoubling - 0.01f);
  return source_->TextureOf(RoundToInt(std::exp2(step / kStepsPerDoubling)), Texture::Use::Screen);
}

TexturePtr Picture::Decal(int pixels) const {
  return source_ ? source_->TextureOf(pixels, Texture::Use::Decal) : nullptr;
}

TexturePtr Picture::Tile(int pixels) const {
  return source_ ? source_->TextureOf(pixels, Texture::Use::Tile) : nullptr;
}

}  // namespace scoopwell
