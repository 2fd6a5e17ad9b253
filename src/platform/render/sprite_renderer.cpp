/*
 * Draws each sprite as one shared unit square, stretched by the node's world matrix, `size` and
 * `pivot`. `Submit` rebuilds the material from the public fields, so a change to them shows the
 * next time it runs.
 */
#include "platform/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"

namespace scoopwell {

void SpriteRenderer::Submit(DrawList& list) {
  static const Mesh kSquare = shapes::Quad(Vec2(1));
  if (!picture) return;
  // The shift lies inside the scale, so `pivot` counts in shares of the picture: (0, 0) moves the
  // centred square by half its sides.
  const Mat4 matrix =
      glm::translate(glm::scale(node().worldMatrix(), Vec3(size, 1)), Vec3(0.5f - pivot, 0));
  const Vec2 worldSize(glm::length(matrix[0]), glm::length(matrix[1]));
  material_ = {.color = color,
               .texture = picture.TextureFor(worldSize * list.PixelsPerUnit(matrix[3])),
               .unlit = true,
               .blend = blend,
               .doubleSided = true,
               .order = order,
               .ignoresDepth = ignoresDepth};
  list.Add(kSquare, material_, matrix);
}

SpriteRenderer& AddSprite(Node& parent, std::string name, std::string_view picture, Vec2 size,
                          Vec3 localPosition) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(localPosition);
  return node.Add<SpriteRenderer>(Picture(picture), size);
}

}  // namespace scoopwell
