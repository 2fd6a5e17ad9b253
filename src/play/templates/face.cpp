#include "play/templates/face.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "play/ball/eye_script.h"
#include "play/ball/face_script.h"

namespace scoopwell {
namespace {

constexpr float kSurface = 0.505f;
// Where the right eye sits on the ball: degrees up, and degrees to the side.
constexpr float kEyeLatitude = 11;
constexpr float kEyeLongitude = 20;
constexpr float kEyeScale = 0.62f;
// Carved eyes are cut into the rind, and smaller than a face's.
constexpr float kCarvedEyeSize = 0.25f;

// One character for each eighth note of the music: the ball hums along now and then.
constexpr std::string_view kSong =
    "................................"
    "o.a.ao.aa..oa...o.a.ao.oa......."
    "................................"
    "a.o.a.oao.a.a...o.oa.o.aoo......";

TexturePtr Mouth(std::string_view name) { return Picture(fmt::format("Face/{}", name)).Decal(); }

// `side` is -1 for the viewer's left and 1 for the right. The pictures are of a left eye.
SpriteRenderer& AddEyeSprite(Node& parent, float side, std::string_view picture, float size) {
  const Quat facing = FromEuler({kEyeLatitude, -side * kEyeLongitude, 0});
  SpriteRenderer& eye =
      AddSprite(parent, "Eye", picture, Vec2(-side, 1) * size, facing * Vec3(0, 0, -kSurface));
  eye.order = kEyeOrder;
  eye.node().SetLocalRotation(facing);
  return eye;
}

void AddEye(Node& face, float side, SpriteRenderer*& eye, Node*& iris) {
  eye = &AddEyeSprite(face, side, "Face/EyeOpen", 0.56f);
  eye->node().SetScale(kEyeScale);

  SpriteRenderer& sprite = AddSprite(eye->node(), "Iris", "Face/Iris", Vec2(0.34f), {0, 0, -0.01f});
  sprite.order = kIrisOrder;
  iris = &sprite.node();
}

}  // namespace

MeshPtr BallDecalMesh() {
  static const MeshPtr kMesh = Share(shapes::Lathe(shapes::Arc({}, kSurface, 10, 90, 8), 28)
                                         .Placed({.euler = shapes::kFacingViewer})
                                         .ProjectUvs(Vec2(1)));
  return kMesh;
}

void BuildFace(Node& node) {
  FaceScript& face = node.Add<FaceScript>();
  face.frames = {Picture("Face/EyeOpen"), Picture("Face/EyeHalf"), Picture("Face/EyeShut"),
                 Picture("Face/EyeHalf")};
  face.bounceEye = Picture("Face/EyeSqueezed");
  face.faces = {Mouth("Moved"),  Mouth("Happy"), Mouth("Idle"),
                Mouth("Bounce"), Mouth("Look"),  Mouth("Watch")};
  face.singFaces = {nullptr, Mouth("SingO"), Mouth("SingA")};
  for (char note : kSong) face.song.push_back(note == 'o' ? 1 : note == 'a' ? 2 : 0);

  face.face = &node.Add<MeshRenderer>(BallDecalMesh(), Share(Material{.texture = Mouth("Idle"),
                                                                      .unlit = true,
                                                                      .blend = Blend::Transparent,
                                                                      .order = kMouthOrder}));
  AddEye(node, -1, face.leftEye, face.leftIris);
  AddEye(node, 1, face.rightEye, face.rightIris);
}

void BuildCarvedEyes(Node& node) {
  EyeScript& eyes = node.Add<EyeScript>();
  eyes.frames = {Picture("Face/CarvedOpen"), Picture("Face/CarvedHalf"), Picture("Face/CarvedShut"),
                 Picture("Face/CarvedHalf")};
  eyes.leftEye = &AddEyeSprite(node, -1, "Face/CarvedOpen", kCarvedEyeSize);
  eyes.rightEye = &AddEyeSprite(node, 1, "Face/CarvedOpen", kCarvedEyeSize);
}

}  // namespace scoopwell
