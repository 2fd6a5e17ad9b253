// Draws all the drops of one liquid, whatever box or hole they came from, as a single sheet at its
// node's depth. The game scene has one for water and one for lava.
#pragma once

#include "core/model/obstacle.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "play/elements/water/liquid_field.h"

namespace scoopwell {

class LiquidRenderer : public Drawable {
 public:
  LiquidRenderer(WaterType type, std::string shader);

  void Submit(DrawList& list) override;

 private:
  WaterType type_;
  Material material_;
  // For the crates and boards that reach out through the sheet.
  Material coat_;
  LiquidField field_;
  Mesh sheet_;
};

}  // namespace scoopwell
