// Shows a mesh at its node.
//
// Material n draws part n of the mesh. Materials beyond the last part draw that part again, as
// coats over it; parts beyond the last material use that material.
#pragma once

#include <string>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace scoopwell {

class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);
  MeshRenderer(MeshPtr mesh, const std::vector<MaterialPtr>& materials);

  int materialCount() const { return static_cast<int>(slots_.size()); }
  // Changing this changes everything else that uses it. Never null.
  const MaterialPtr& sharedMaterial(int index = 0) const { return slots_.at(index).material; }
  std::vector<MaterialPtr> sharedMaterials() const;
  // This renderer's own copy, which takes the shared one's place on the first call.
  Material& material(int index = 0);

  // Null stands for plain white. The list grows to hold `index`.
  void SetMaterial(MaterialPtr material, int index = 0);
  void SetMaterials(const std::vector<MaterialPtr>& materials);

  void Submit(DrawList& list) override;

  MeshPtr mesh;
  // Only lit, opaque surfaces ever do.
  bool castsShadows = true;

 private:
  struct Slot {
    MaterialPtr material;
    bool own = false;
  };
  std::vector<Slot> slots_;
};

// A new child of `parent` that shows the mesh.
MeshRenderer& AddModel(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                       Vec3 localPosition = {});

}  // namespace scoopwell
