// Draws all of a section that stands still: its ground, and the scenery of its theme's place.
#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace scoopwell {

struct Place;
struct Theme;

class SectionLook : public Drawable {
 public:
  struct Layout {
    // At either end of the world the ground runs on out of sight.
    bool isFirst = false;
    bool isTop = false;
    // A sign takes the place of the decorations.
    bool comingSoon = false;
  };

  void SetTheme(const Theme& theme);
  void Arrange(const Layout& layout);
  // What the path runs through, from gate to gate.
  std::vector<Vec3> pathPoints() const;
  Vec3 scratchSpot() const;

  void Submit(DrawList& list) override;

  const MaterialPtr lockedPathMaterial = Share(Material{});
  const MaterialPtr unlockedPathMaterial = Share(Material{});
  Node* comingSoonLabel = nullptr;

 private:
  const Place* place_ = nullptr;
  Layout layout_;
  Mesh ground_;
  Material groundMaterial_;
  Material shadowMaterial_;
};

}  // namespace scoopwell
