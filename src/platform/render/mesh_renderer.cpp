/*
 * Pairs the parts of a mesh with materials and adds them to the draw list. Both constructors go
 * through the setters, which leave at least one slot, and `Submit` relies on that when it falls
 * back on the last one.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace scoopwell {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
  SetMaterial(std::move(material));
}

MeshRenderer::MeshRenderer(MeshPtr mesh, const std::vector<MaterialPtr>& materials)
    : mesh(std::move(mesh)) {
  SetMaterials(materials);
}

std::vector<MaterialPtr> MeshRenderer::sharedMaterials() const {
  std::vector<MaterialPtr> materials;
  for (const Slot& slot : slots_) materials.push_back(slot.material);
  return materials;
}

Material& MeshRenderer::material(int index) {
  Slot& slot = slots_.at(index);
  // The copy is made once. Other renderers keep the shared material, and setting a new one clears
  // `own` again.
  if (!slot.own) slot = {Share(*slot.material), true};
  return *slot.material;
}

// Setting index 2 with one slot present first fills slot 1 with plain white.
void MeshRenderer::SetMaterial(MaterialPtr material, int index) {
  while (materialCount() < index) SetMaterial(nullptr, materialCount());
  if (materialCount() == index) slots_.emplace_back();
  slots_[index] = {material ? std::move(material) : Share(Material{})};
}

void MeshRenderer::SetMaterials(const std::vector<MaterialPtr>& materials) {
  slots_.clear();
  for (const MaterialPtr& material : materials) SetMaterial(material, materialCount());
  if (slots_.empty()) SetMaterial(nullptr);
}

void MeshRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  const int parts = mesh->partCount();
  // Two parts with three materials give three draws: the third repeats part 1 as a coat, without
  // casting its shadow twice.
  for (int i = 0; i < std::max(parts, materialCount()); ++i) {
    list.Add(*mesh, *slots_[std::min(i, materialCount() - 1)].material, node().worldMatrix(),
             std::min(i, parts - 1), castsShadows && i < parts);
  }
}

MeshRenderer& AddModel(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                       Vec3 localPosition) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(localPosition);
  return node.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace scoopwell
