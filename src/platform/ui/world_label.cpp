#include "platform/ui/world_label.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/ui/text/text_block.h"

namespace scoopwell {
namespace {

// The texture is made once, with letters this many pixels large, and serves every distance.
constexpr float kLetterPixels = 72;
// A label this many half screens from the middle of the view is not worth a texture yet.
constexpr float kWellOutOfSight = 2;

}  // namespace

WorldLabel::WorldLabel(Vec2 box, const TextStyle& style, Color color)
    : box(box), style(style), color(color), block_(std::make_unique<TextBlock>()) {}
WorldLabel::~WorldLabel() = default;

const std::string& WorldLabel::text() const { return block_->text(); }

void WorldLabel::SetText(std::string text) { block_->SetText(std::move(text)); }

void WorldLabel::Submit(DrawList& list) {
  static const Mesh kSquare = shapes::Quad(Vec2(1));
  const Vec4 seen = list.viewProjection * Vec4(node().position(), 1);
  if (std::max(std::abs(seen.x), std::abs(seen.y)) > kWellOutOfSight * seen.w) return;
  const Typeset& typeset = block_->Fit(style, box);
  if (typeset.letters.empty()) return;

  const auto& [texture, area] = block_->Paint(style, box, color.WithAlpha(1),
                                              kLetterPixels / style.size, Texture::Use::Decal);
  const Vec2 center = AlignLines(typeset.size, Rect::Around({}, box), style) + area.center();
  material_ = {.color = kWhite.WithAlpha(color.a),
               .texture = texture,
               .unlit = true,
               .blend = Blend::Transparent};
  list.Add(kSquare, material_,
           glm::scale(glm::translate(node().worldMatrix(), Vec3(center, 0)), Vec3(area.size(), 1)));
}

}  // namespace scoopwell
