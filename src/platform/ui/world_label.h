// A text that stands in a 3D world, centred on its node in the x-y plane, unlit. Its box and its
// style are in the node's units.
#pragma once

#include <memory>
#include <string>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/ui/text/text_style.h"

namespace scoopwell {

class TextBlock;

class WorldLabel : public Drawable, public Roster<WorldLabel> {
 public:
  WorldLabel(Vec2 box, const TextStyle& style, Color color = kWhite);
  ~WorldLabel() override;

  const std::string& text() const;
  void SetText(std::string text);

  void Submit(DrawList& list) override;

  Vec2 box;
  TextStyle style;
  Color color;

 private:
  std::unique_ptr<TextBlock> block_;
  Material material_;
};

}  // namespace scoopwell
