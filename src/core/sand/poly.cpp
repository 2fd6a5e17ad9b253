/*
 * Keeps one piece of sand's outline, collider, face and bevel in step. Call `SetupMesh` first,
 * then `UpdateMesh`, then `CreateBevelMesh`, as each uses what the one before has made.
 */
#include "core/sand/poly.h"

#include "core/sand/sand_look.h"
#include "core/sand/sand_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace scoopwell {

// The meshes start empty; the later calls fill them in place.
void Poly::SetupMesh(const SandLook& look) {
  face_.mesh = Share(Mesh());
  face_.SetMaterial(look.face());
  bevel_.mesh = Share(Mesh());
  bevel_.SetMaterial(look.bevel());
  bevelDepth_ = look.bevelDepth;
}

void Poly::UpdateMesh(Path path) {
  path_ = std::move(path);
  area_ = SignedArea(path_);
  changed = true;
  collider_.SetPoints(ToBoardPoints(path_));
  // Built from the collider's points, so what is seen matches what is hit.
  BuildSandFace(*face_.mesh, collider_.points());
}

void Poly::CreateBevelMesh(std::span<const Rect> solid) {
  BuildSandWall(*bevel_.mesh, collider_.points(), bevelDepth_, solid);
  // A wall without triangles is not drawn.
  bevel_.SetEnabled(!bevel_.mesh->indices.empty());
}

}  // namespace scoopwell
