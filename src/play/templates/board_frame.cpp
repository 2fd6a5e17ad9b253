// The frame is one wooden moulding, run down a side, round both corners and up the other side.
#include <span>

#include "core/layer_number.h"
#include "core/model/level_data.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/board/board_frame_script.h"
#include "play/common/tags.h"
#include "play/templates/board.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

constexpr float kCorner = BoardFrameScript::kCornerRadius;
constexpr float kThickness = BoardFrameScript::kWallThickness;
// Far above the tallest level.
constexpr float kSideHeight = 400;
constexpr float kBottomLength = 240;
constexpr int kCornerSteps = 8;
// The board units that the wood's grain covers, along and across.
constexpr Vec2 kGrainSpan{26, 11};

// A point of the moulding's cross-section: how far outside the edge of the sand, and how deep.
struct ProfilePoint {
  Vec2 at;
  Vec2 normal;
  float shade = 1;
};

// From the back of the board forwards and over the front. The front laps over the sand, because a
// tall screen shows nothing beyond the sand's edge.
const ProfilePoint kProfile[] = {
    {{0, 7}, {-0.5f, -1}, 0.6f},       {{0, 0.1f}, {-0.5f, -1}, 0.8f},
    {{-0.8f, 0}, {-1, -0.6f}, 0.75f},  {{-0.75f, -0.5f}, {-1, -0.8f}, 0.95f},
    {{-0.55f, -0.85f}, {-0.6f, -1}},   {{-0.2f, -1}, {-0.1f, -1}},
    {{1.1f, -1}, {0.1f, -1}},          {{1.45f, -0.85f}, {0.6f, -1}},
    {{1.7f, -0.4f}, {1, -0.4f}, 0.8f},
};

// A place on the edge of the sand. Going counter-clockwise round the board.
struct Station {
  Vec2 position;
  Vec2 outward;
};

Mesh Moulding(std::span<const Station> stations) {
  constexpr int kPoints = std::size(kProfile);
  Mesh mesh;
  float along = 0;
  for (size_t s = 0; s < stations.size(); ++s) {
    const auto [position, outward] = stations[s];
    if (s > 0) along += glm::distance(position, stations[s - 1].position);
    for (int i = 0; i < kPoints; ++i) {
      const auto [at, normal, shade] = kProfile[i];
      const int v = mesh.AddVertex({position + outward * at.x, at.y},
                                   Normalized(Vec3(outward * normal.x, normal.y)),
                                   Vec2(along, at.x - at.y) / kGrainSpan);
      mesh.colors.resize(v + 1, kWhite.Shaded(shade));
      if (s > 0 && i > 0) mesh.AddQuad(v - kPoints - 1, v - 1, v, v - kPoints);
    }
  }
  return mesh;
}

Mesh Plank(Vec2 from, Vec2 to) {
  const Vec2 outward = Normalized(Vec2(to.y - from.y, from.x - to.x));
  const Station ends[] = {{from, outward}, {to, outward}};
  return Moulding(ends);
}

Node& AddPart(BoardFrameScript& frame, std::string name, float y, Mesh look) {
  Node& part = frame.node().AddChild(std::move(name));
  part.SetLayer(LayerNumber::Wall);
  part.SetTag(std::string(tags::kWall));
  part.SetLocalPosition({kBoardCenterX, y, 0});
  AddModel(part, "Model", Share(std::move(look)), frame.frameMaterial).castsShadows = false;
  return part;
}

// `side` is -1 on the left and 1 on the right.
Node& AddSide(BoardFrameScript& frame, std::string name, float side) {
  const Vec2 foot(-side * kThickness / 2, kCorner), head(foot.x, kSideHeight);
  Node& wall = AddPart(frame, std::move(name), 0, side < 0 ? Plank(head, foot) : Plank(foot, head));
  wall.Add<BoxCollider>(Vec2(kThickness, kSideHeight)).SetOffset({0, kSideHeight / 2});
  return wall;
}

// Its node is the centre of the curve, which turns through the quarter after `fromDegrees`.
Node& AddCorner(BoardFrameScript& frame, std::string name, float fromDegrees) {
  std::vector<Vec2> outline = shapes::Arc({}, kCorner, fromDegrees, fromDegrees + 90, kCornerSteps);
  std::vector<Station> stations;
  for (const Vec2& point : outline) stations.push_back({point, Normalized(point)});
  Node& corner = AddPart(frame, std::move(name), kCorner, Moulding(stations));
  outline.push_back(2 * kCorner * Direction(fromDegrees + 45));
  corner.Add<PolygonCollider>(std::move(outline));
  return corner;
}

Node& AddBottom(BoardFrameScript& frame) {
  constexpr float kHalf = BoardFrameScript::kBottomModelLength / 2;
  Node& wall = AddPart(frame, "BottomWall", 0, Plank({-kHalf, 0}, {kHalf, 0}));
  wall.Add<BoxCollider>(Vec2(kBottomLength, kThickness)).SetOffset({0, -kThickness / 2});
  return wall;
}

}  // namespace

void BuildBoardFrame(Node& node) {
  BoardFrameScript& frame = node.Add<BoardFrameScript>();
  frame.frameMaterial = surfaces::Wood();
  frame.leftWallObject = &AddSide(frame, "LeftWall", -1);
  frame.rightWallObject = &AddSide(frame, "RightWall", 1);
  frame.leftCornerObject = &AddCorner(frame, "LeftCorner", 180);
  frame.rightCornerObject = &AddCorner(frame, "RightCorner", 270);
  frame.bottomWallObject = &AddBottom(frame);
  frame.UpdateFrame(LevelData().zoomToFit);
}

}  // namespace scoopwell
