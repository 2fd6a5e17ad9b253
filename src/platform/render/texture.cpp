/*
 * Holds pixels that were handed over, or makes them with a generator when first asked.
 */
#include "platform/render/texture.h"

#include <utility>

namespace scoopwell {

TexturePtr Texture::From(Bitmap bitmap, Use use) {
  // Without a generator the pixels can't be made again, so `ForgetPixels` keeps them.
  TexturePtr texture = Generated(nullptr, use);
  texture->bitmap_ = std::move(bitmap);
  return texture;
}

TexturePtr Texture::Generated(Generator generator, Use use) {
  return std::make_shared<Texture>(std::move(generator), use);
}

const Bitmap& Texture::bitmap() const {
  if (generator_ && bitmap_.empty()) bitmap_ = generator_();
  return bitmap_;
}

void Texture::ForgetPixels() const {
  if (generator_) bitmap_ = Bitmap();
}

}  // namespace scoopwell
