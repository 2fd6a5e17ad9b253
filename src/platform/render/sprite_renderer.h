// Shows a picture, unlit, in its node's x-y plane.
#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/picture.h"

namespace scoopwell {

class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Picture picture = {}, Vec2 size = Vec2(1), Color color = kWhite)
      : picture(picture), size(size), color(color) {}

  void Submit(DrawList& list) override;

  Picture picture;
  // In the node's units. A negative side mirrors the picture.
  Vec2 size;
  Color color;
  // The point of the picture that lies on the node, from (0, 0) at its lower left to (1, 1).
  Vec2 pivot{0.5f};
  // As in `Material`.
  Blend blend = Blend::Transparent;
  int order = 0;
  bool ignoresDepth = false;

 private:
  Material material_;
};

// A new child of `parent` that shows the packaged picture.
SpriteRenderer& AddSprite(Node& parent, std::string name, std::string_view picture, Vec2 size,
                          Vec3 localPosition = {});

}  // namespace scoopwell
