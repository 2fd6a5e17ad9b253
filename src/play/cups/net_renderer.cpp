/*
 * Rebuilds the cord mesh in `Submit` only when the cloth's revision has moved on, then draws it as
 * an ordinary mesh. The cloth is held by reference and must outlive the renderer.
 */
#include "play/cups/net_renderer.h"

#include "platform/physics/cloth.h"

namespace scoopwell {

NetRenderer::NetRenderer(const Cloth& cloth, float cordRadius, MaterialPtr material)
    : MeshRenderer(Share(Mesh()), std::move(material)), cloth_(cloth), cordRadius_(cordRadius) {
  castsShadows = false;
}

void NetRenderer::Submit(DrawList& list) {
  if (shownRevision_ != cloth_.revision()) {
    shownRevision_ = cloth_.revision();
    mesh->Clear();
    const auto knots = cloth_.knots();
    for (const Cloth::Thread& thread : cloth_.threads()) {
      AddCord(knots[thread.from].position, knots[thread.to].position);
    }
  }
  MeshRenderer::Submit(list);
}

// Only the half that faces the viewer, as a ridge. It overshoots its ends to close the knots.
void NetRenderer::AddCord(Vec3 from, Vec3 to) {
  const Vec3 along = Normalized(to - from);
  const Vec3 left = Normalized(Vec3(-along.y, along.x, 0));
  const Vec3 overshoot = along * cordRadius_ / 2.f;
  const int first = static_cast<int>(mesh->positions.size());
  // Each pass adds a start and an end vertex: 0 and 1 on the left edge, 2 and 3 on the ridge, 4
  // and 5 on the right. The quads below, 0-1-3-2 and 2-3-5-4, rely on this order.
  for (Vec3 outward : {left, Vec3(0, 0, -1), -left}) {
    const Vec3 normal = Normalized(outward + Vec3(0, 0, -1));
    mesh->AddVertex(from - overshoot + outward * cordRadius_, normal);
    mesh->AddVertex(to + overshoot + outward * cordRadius_, normal);
  }
  for (int edge : {first, first + 2}) mesh->AddQuad(edge, edge + 1, edge + 3, edge + 2);
}

}  // namespace scoopwell
