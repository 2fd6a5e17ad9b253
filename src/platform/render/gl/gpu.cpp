/*
 * Moves textures and meshes into GL the first time they are bound or drawn, and keeps the GL
 * objects in the texture or mesh itself. `Bind` makes and fills a texture object when the texture
 * has none in a live context. `Draw` uploads a mesh when its cache is empty, out of date or short
 * of tangents, then draws one part of its index buffer. Textures are premultiplied, flipped and
 * shrunk on the CPU before they are handed over.
 */
#include "platform/render/gl/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace scoopwell {
namespace {

using Kind = GpuObject::Kind;

struct Vertex {
  Vec3 position;
  Vec3 normal{0, 0, -1};
  Vec2 uv;
  Color color;
  // The ways in which u and v grow along the surface.
  Vec3 tangent;
  Vec3 bitangent;
};

std::vector<Vertex> Interleave(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  // Missing or short arrays leave the defaults in place, such as a normal towards -z, and values
  // beyond the last position are ignored.
  const auto fill = [&](auto field, const auto& values) {
    const std::size_t count = std::min(values.size(), vertices.size());
    for (std::size_t i = 0; i < count; ++i) vertices[i].*field = values[i];
  };
  fill(&Vertex::position, mesh.positions);
  fill(&Vertex::normal, mesh.normals);
  fill(&Vertex::uv, mesh.uvs);
  fill(&Vertex::color, mesh.colors);
  return vertices;
}

// Left as sums; the vertex shader makes them square to the normal and of length 1.
void AddTangents(std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const Vec3 toB = b.position - a.position, toC = c.position - a.position;
    const Vec2 uvB = b.uv - a.uv, uvC = c.uv - a.uv;
    // With uvB (1, 0) and uvC (0, 1) this is 1, and the sums below gain toB as tangent and toC as
    // bitangent. Where the texture is mirrored it is -1, which keeps the directions those of
    // growing u and v; a triangle with no area in the texture gives 0 and adds nothing.
    const float turn = glm::sign(uvB.x * uvC.y - uvC.x * uvB.y);
    for (Vertex* corner : {&a, &b, &c}) {
      corner->tangent += (toB * uvC.y - toC * uvB.y) * turn;
      corner->bitangent += (toC * uvB.x - toB * uvC.x) * turn;
    }
  }
}

// With the bottom row first, and never empty.
Bitmap Premultiplied(const Bitmap& bitmap) {
  if (bitmap.empty()) return Bitmap(1, 1);
  Bitmap result(bitmap.width(), bitmap.height());
  for (int y = 0; y < bitmap.height(); ++y) {
    const Pixel* row = &bitmap.at(0, bitmap.height() - 1 - y);
    std::transform(row, row + bitmap.width(), &result.at(0, y), [](Pixel pixel) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      const auto faded = [&](int value) -> std::uint8_t { return (value * pixel.a + 127) / 255; };
      return Pixel{faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
    });
  }
  return result;
}

// The next smaller copy, each pixel the mean of the two by two it covers. The software rasteriser
// would build these with a shader of its own, which took half the time of the first frame of the
// start screen.
Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half(std::max(bitmap.width() / 2, 1), std::max(bitmap.height() / 2, 1));
  for (int y = 0; y < half.height(); ++y) {
    const int y0 = std::min(2 * y, bitmap.height() - 1), y1 = std::min(y0 + 1, bitmap.height() - 1);
    for (int x = 0; x < half.width(); ++x) {
      // A width of 5 halves to 2, so the last column is dropped; a width of 1 stays 1, and x0 and
      // x1 both fall on its only column.
      const int x0 = std::min(2 * x, bitmap.width() - 1), x1 = std::min(x0 + 1, bitmap.width() - 1);
      const Pixel* corners[] = {&bitmap.at(x0, y0), &bitmap.at(x1, y0), &bitmap.at(x0, y1),
                                &bitmap.at(x1, y1)};
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        int sum = 2;
        for (const Pixel* corner : corners) sum += corner->*channel;
        return static_cast<std::uint8_t>(sum / 4);
      };
      half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

void UploadLevel(int level, const Bitmap& pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace

void Gpu::SetAttribute(int location, int floats, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

// Pixels never change once made, so a texture is uploaded once for each graphics context.
void Gpu::Bind(const Texture& texture, int unit) const {
  const bool fresh = !texture.uploaded_;
  if (fresh) texture.uploaded_ = Make(Kind::Texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.uploaded_.name());
  // Works on the texture bound to the active unit, so it has to follow the two calls above.
  if (fresh) Upload(texture);
}

void Gpu::Upload(const Texture& texture) {
  Bitmap pixels = Premultiplied(texture.bitmap());
  UploadLevel(0, pixels);
  const GLint wrap = texture.use_ == Texture::Use::Tile ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Blending two of the smaller copies would double the cost of every lookup.
  const bool shrinks = texture.use_ != Texture::Use::Screen;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // Goes on to 1 by 1, since GL treats a texture with a mipmap filter as incomplete if a level is
  // missing: 4 by 1 gets 2 by 1 and 1 by 1.
  for (int level = 1; shrinks && (pixels.width() > 1 || pixels.height() > 1); ++level) {
    pixels = Halved(pixels);
    UploadLevel(level, pixels);
  }
  texture.ForgetPixels();
}

void Gpu::Draw(const Mesh& mesh, int part, bool withTangents) const {
  const Mesh::Cache& cache = mesh.cache_;
  // Vertices that have tangents serve draws without them too, but not the other way round.
  if (!cache.vertexArray || !cache.uploaded || (withTangents && !cache.hasTangents)) {
    Upload(mesh, withTangents);
  }
  // `partStarts` leaves out part 0, which starts at 0: with {6, 12} and 18 indices, part 1 runs
  // from 6 to 12 and part 2 from 12 to 18.
  const int first = part > 0 ? mesh.partStarts[part - 1] : 0;
  const int end = part + 1 < mesh.partCount() ? mesh.partStarts[part] : cache.indexCount;
  glBindVertexArray(cache.vertexArray.name());
  glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first * sizeof(int)));
}

void Gpu::Upload(const Mesh& mesh, bool withTangents) const {
  Mesh::Cache& cache = mesh.cache_;
  const bool isNew = !cache.vertexArray;
  if (isNew) {
    cache.vertexArray = Make(Kind::VertexArray);
    cache.vertexBuffer = Make(Kind::Buffer);
    cache.indexBuffer = Make(Kind::Buffer);
  }
  std::vector<Vertex> vertices = Interleave(mesh);
  if (withTangents) AddTangents(vertices, mesh.indices);

  const GLenum use = isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  // The vertex array remembers the index buffer and where each attribute reads from, so `Draw`
  // binds nothing else, and later uploads, which refill the same buffers, need not describe the
  // fields again.
  glBindVertexArray(cache.vertexArray.name());
  glBindBuffer(GL_ARRAY_BUFFER, cache.vertexBuffer.name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), use);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cache.indexBuffer.name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(int), mesh.indices.data(),
               use);
  if (isNew) {
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(4, 3, sizeof(Vertex), offsetof(Vertex, tangent));
    SetAttribute(5, 3, sizeof(Vertex), offsetof(Vertex, bitangent));
  }
  cache.indexCount = static_cast<int>(mesh.indices.size());
  cache.uploaded = true;
  cache.hasTangents = withTangents;
}

}  // namespace scoopwell
