/*
 * Fills, decodes, crops and encodes pictures, leaving the file formats to SDL_image. Input bytes
 * are wrapped in a read stream, loaded into a surface and copied into a `Bitmap`; on the way out
 * the bitmap's own pixels are wrapped in a surface and the encoder's output is collected in a
 * string. A failure comes back as `nullopt` or an empty string.
 */
#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "platform/base/files.h"

namespace scoopwell {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the bytes in place, so they must outlive it. Empty input gives a null stream,
// which the callers check for.
Stream Reading(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// A picture the size of the screen is megabytes, so the surface is converted only when it is not
// in our order of bytes already, and the copy it was converted from goes at once.
std::optional<Bitmap> TakeSurface(SDL_Surface* loaded) {
  // Owns the surface from here on; a null one means that loading failed.
  Surface rgba(loaded, SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before `reset` frees the old surface, so `loaded` is still valid as its
    // source.
    rgba.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
  }
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height(); ++y) {
    // Rows are copied one by one, as the pitch may include padding after the last pixel.
    const char* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
    std::copy_n(reinterpret_cast<const Pixel*>(row), bitmap.width(), &bitmap.at(0, y));
  }
  return bitmap;
}

// `save` returns 0 on success, as SDL_image's functions do; after anything else the bytes gathered
// so far are dropped.
std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  if (bitmap.empty()) return {};
  // Borrows the bitmap's pixels without copying them, so `save` may only read, and freeing the
  // surface leaves them alone.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<Pixel*>(bitmap.data()), bitmap.width(), bitmap.height(), 32,
                            bitmap.width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string bytes;
  // Lives on the stack with only `write` filled in, so `save` must neither seek in it nor close
  // it.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts objects here, not bytes: 2 objects of 8 bytes append 16 and return 2.
    return count;
  };
  return surface && save(surface.get(), &stream) == 0 ? bytes : std::string();
}

// Rounds to the nearest byte: 0.5 gives 128, and 2 is cut to 1 and gives 255. NaN fails the
// comparison and becomes 0.
std::uint8_t ToByte(float channel) { return channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0; }

}  // namespace

Pixel Pixel::From(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap::Bitmap(int width, int height, Color fill) {
  // The size stays 0 by 0 as well, so loops over an empty bitmap do nothing.
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * height, Pixel::From(fill));
}

Bitmap Bitmap::Paint(int width, int height, const std::function<Color(Vec2)>& colorAt) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      // In a picture of 2 by 2, the top left pixel asks for (0.25, 0.75).
      bitmap.at(x, y) = Pixel::From(colorAt({(x + 0.5f) / width, 1 - (y + 0.5f) / height}));
    }
  }
  return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Stream stream = Reading(bytes);
  if (!stream) return std::nullopt;
  // The format is told from the content. The test puts the stream back where it was, so the next
  // test or the loader starts at the first byte.
  if (IMG_isPNG(stream.get())) return TakeSurface(IMG_LoadPNG_RW(stream.get()));
  if (IMG_isJPG(stream.get())) return TakeSurface(IMG_LoadJPG_RW(stream.get()));
  return std::nullopt;
}

std::optional<Bitmap> Bitmap::Rasterise(std::string_view svg, int width, int height) {
  const Stream stream = Reading(svg);
  if (!stream) return std::nullopt;
  std::optional<Bitmap> drawn = TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height));
  // The rasteriser rounds its size up, which would leave a faint edge along a picture that fills
  // its box.
  if (drawn) drawn->Crop({width, height});
  return drawn;
}

void Bitmap::Crop(glm::ivec2 size) {
  const int width = std::min(size.x, width_);
  const int height = std::min(size.y, height_);
  if (width == width_ && height == height_) return;
  // Each row moves to an earlier place, never onto one still to be read.
  for (int y = 1; y < height; ++y) {
    // Cropping 4 by 3 to 2 by 2 moves row 1 from index 4 to index 2. `at` still needs the old
    // width, so `width_` changes only after the loop.
    std::copy_n(&at(0, y), width, &pixels_[static_cast<std::size_t>(y) * width]);
  }
  pixels_.resize(static_cast<std::size_t>(width) * height);
  width_ = width;
  height_ = height;
}

std::string Bitmap::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) {
    // The 0 leaves the stream open, as `Encode` requires.
    return IMG_SavePNG_RW(surface, stream, 0);
  });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
    return IMG_SaveJPG_RW(surface, stream, 0, quality);
  });
}

bool Bitmap::SavePng(const std::string& path) const {
  // Encoded first, so a failure here leaves the file at `path` untouched.
  const std::string bytes = EncodePng();
  return !bytes.empty() && ReplaceFile(path, bytes);
}

}  // namespace scoopwell
