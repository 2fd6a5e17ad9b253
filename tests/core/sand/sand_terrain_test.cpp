/*
 * Cuts, fills and restores sand on small boards and checks the outcome by the area the terrain
 * reports, by whether a point hits a sand collider, and by the triangles that are drawn. Each test
 * first starts a level with PlaySoil or PlayFullBoard, and sand() then gives that level's terrain.
 * Positions follow from the zoom: the board is five soil cells wide and centred on x = 20, a soil
 * cell is zoom units wide, and a sand cell is half of that.
 */
#include "core/sand/sand_terrain.h"

#include "core/game_manager.h"
#include "core/geometry/triangulator.h"
#include "core/layer_number.h"
#include "core/sand/poly.h"
#include "platform/base/chance.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

class SandTerrainTest : public LevelFixture {
 protected:
  static SandTerrain& sand() { return GameManager::instance->sand(); }
  static bool IsSand(Vec2 point) {
    return Physics::Get().OverlapPoint(point, MaskOf(LayerNumber::Sand)) != nullptr;
  }

  // Sand in just those soil cells, given as (column, row).
  void PlaySoil(std::initializer_list<glm::ivec2> cells, float zoom = 6) {
    LevelData level;
    level.zoomToFit = zoom;
    level.soilItems.assign(level.soilItems.size(), false);
    for (const glm::ivec2& cell : cells) level.soilItems[cell.x + 5 * cell.y] = true;
    Play(level);
  }

  void PlayFullBoard(float zoom = 6) {
    LevelData level;
    level.zoomToFit = zoom;
    Play(level);
  }

  // A square of that side, on an object that stands somewhere else.
  static PolygonCollider& Square(float side) {
    const float h = side / 2;
    return Scene::Get().top().AddChild("Shape").Add<PolygonCollider>(
        std::vector<Vec2>{{h, h}, {h, -h}, {-h, -h}, {-h, h}});
  }

  // The area of the triangles that face the viewer.
  static float DrawnArea() {
    float area = 0;
    for (const Poly* piece : GameManager::instance->soilParent->GetAllInChildren<Poly>()) {
      const Mesh& face = *piece->node().Get<MeshRenderer>()->mesh;
      for (size_t i = 0; i < face.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return XY(face.positions[face.indices[i + k]]); };
        // Faces towards the viewer wind clockwise and have a negative signed area, so a triangle
        // turned the wrong way lowers the sum.
        area -= Triangulator(std::vector{corner(0), corner(1), corner(2)}).Area();
      }
    }
    return area;
  }
};

TEST_F(SandTerrainTest, TheGridFollowsTheSoilFlagsAndRunsOnAboveTheTopRow) {
  PlaySoil({});
  EXPECT_EQ(sand().TotalArea(), 0);
  EXPECT_FALSE(sand().CutRoundedLine({5, 5}, {35, 55}, 2.6f));

  // At zoom 6 this cell covers y 54 to 60, yet its flag also fills y 60 to 66. Sand cells are 3
  // wide, so their column 1 still lies in this soil cell, while column 2 starts at x = 11 and has
  // none.
  PlaySoil({{0, 9}});
  EXPECT_TRUE(IsSand({5.1f, 65.9f}));
  EXPECT_FALSE(IsSand({11.1f, 57}));
  EXPECT_EQ(sand().cell(1, 21)->polys()[0]->node().name(), "Poly_1_21");
  EXPECT_EQ(sand().cell(2, 20), nullptr);
}

TEST_F(SandTerrainTest, CornersThatStickOutAreRoundedAtEveryZoomButNotOnTheBoardsEdge) {
  for (const float zoom : {6.f, 7.f, 8.f}) {
    SCOPED_TRACE(zoom);
    PlaySoil({{0, 0}, {1, 1}}, zoom);
    const Vec2 meeting(20 - 1.5f * zoom, zoom);
    EXPECT_FALSE(IsSand(meeting + 0.2f));
    EXPECT_FALSE(IsSand(meeting - 0.2f));
    EXPECT_TRUE(IsSand(meeting - zoom + 0.1f));
    // The lower cell keeps the three corners that lie on the board's left and bottom edges. Its
    // fourth corner and all four of the upper cell lose about 0.28 each, so zoom 6 gives 72 - 1.4
    // = 70.6.
    EXPECT_NEAR(sand().TotalArea(), 2 * zoom * zoom - 5 * 0.28f, 0.1f);
  }
}

TEST_F(SandTerrainTest, EachCutTakesItsOwnShapeEvenInsideOneCell) {
  // The middle of a cell of 4 by 4.
  const Vec2 at(22, 30);
  const auto hammer = [&] {
    Node& head = Scene::Get().top().AddChild("Head");
    head.SetPosition({at, 0});
    sand().SledgeHammerHeadHitsSand(head);
  };
  struct Case {
    const char* name;
    Action cut;
    float area;
    Vec2 gone, kept;
  };
  // The points gone and kept are offsets from the centre that show a wrong size or turn: without
  // its turn by 90 degrees, the small box would swap its two answers. The line's last argument is
  // half its width, so 9 * 4 plus two round ends of radius 2 makes about 48. The star's area is
  // that of ten tips at 4 and notches at 2: 10 * 4 * 2 * sin 18° = 24.72.
  const Case cases[] = {
      {"small hole", [&] { sand().CutRoundHoleAt(at, 1); }, 3.06f, {0, 0.9f}, {0.9f, 0.9f}},
      {"small box",
       [&] {
         sand().CutBoxHoleAt(at, {3, 1}, 90);
       },
       3,
       {0, 1.4f},
       {0.6f, 0.2f}},
      {"line", [&] { sand().CutRoundedLine(at, at + Vec2(9, 0), 2); }, 48.1f, {10, 0}, {5, 2.1f}},
      {"slice", [&] { sand().CutArcHoleAt(at, 6, 90, kPi / 2); }, 28.24f, {-3, 3}, {3, 3}},
      {"star", [&] { sand().CutExplosionHoleAt(at, 4, 2); }, 24.72f, {0, 3.5f}, {1, 3}},
      {"outline", [&] { sand().CutPolygon(at, Square(1), 2, 45); }, 4, {0, 1.3f}, {0.9f, 0.9f}},
      {"hammer", hammer, 16.28f, {0, 3.5f}, {1.2f, 0.5f}}};
  for (const auto& [name, cut, area, gone, kept] : cases) {
    SCOPED_TRACE(name);
    PlayFullBoard(8);
    const float before = sand().TotalArea();
    cut();
    EXPECT_NEAR(before - sand().TotalArea(), area, 0.1f);
    EXPECT_FALSE(IsSand(at + gone));
    EXPECT_TRUE(IsSand(at + kept));
  }
}

TEST_F(SandTerrainTest, AHoleThatReachesNoEdgeOfItsCellLeavesTheSandAsItWas) {
  PlayFullBoard(8);
  const float before = sand().TotalArea();
  const LogCapture log;
  // The stroke spans x 21.5 to 23 and y 29.5 to 30.5, wholly inside the cell from (20, 28) to (24,
  // 32). It is logged and changes nothing.
  sand().CutRoundedLine({22, 30}, {22.5f, 30}, 0.5f);
  EXPECT_EQ(sand().TotalArea(), before);
  EXPECT_EQ(log.Count("Hidden Hole"), 1);
}

TEST_F(SandTerrainTest, ACellSplitsIntoPiecesAndTheirWallsShowOnlyWhereTheSandIsOpen) {
  PlayFullBoard(8);
  const auto hasWall = [](int x, int y) {
    return sand().cell(x, y)->polys()[0]->node().GetAllInChildren<MeshRenderer>()[1]->enabled();
  };
  EXPECT_FALSE(hasWall(6, 7));

  sand().CutBoxHoleAt({22, 30}, {1, 4}, 0);
  ASSERT_EQ(sand().cell(5, 7)->Count(), 2);
  EXPECT_EQ(sand().cell(5, 7)->polys()[1]->node().name(), "Poly_5_7_1");

  sand().CutBoxHoleAt({22, 30}, {4, 4}, 0);
  // A cell that has been dug out stays in the grid without pieces, whereas one that never had sand
  // is null.
  EXPECT_EQ(sand().cell(5, 7)->Count(), 0);
  EXPECT_FALSE(IsSand({20.5f, 30}) || IsSand({23.5f, 30}));
  EXPECT_TRUE(hasWall(6, 7));
}

TEST_F(SandTerrainTest, AFillAddsJustItsOutlineToEmptyCellsAndStopsAtTheBoardsEdge) {
  for (const float zoom : {6.f, 8.f}) {
    PlaySoil({}, zoom);
    sand().FillPolygon({20, 21}, Square(10), 1, 30);
    sand().FillPolygon({20, 21}, Square(4), 1, 0);
    EXPECT_NEAR(sand().TotalArea(), 100, 0.05f);
    EXPECT_TRUE(IsSand({20, 21}));
    // Centred on the board's right edge, so only half of its 16 is added.
    sand().FillPolygon({20 + 2.5f * zoom, 40}, Square(4), 1, 0);
    EXPECT_NEAR(sand().TotalArea(), 108, 0.05f);
  }
}

TEST_F(SandTerrainTest, TheAreaRoundABoxIsWhatItsCellsHoldOutsideIt) {
  PlayFullBoard();
  // The box covers x 16 to 24 and y 26 to 34. The cells of 3 that it touches reach from (14, 24)
  // to (26, 36).
  EXPECT_NEAR(sand().GetPolyArea({20, 30}, {8, 8}), 12 * 12 - 8 * 8, 0.01f);
  sand().CutRoundHoleAt({20, 30}, 7);
  // The box's corners are 5.66 from the centre and inside the hole. The block's corners, at 8.49,
  // keep some sand, which no longer counts.
  EXPECT_EQ(sand().GetPolyArea({20, 30}, {8, 8}), 0);
}

TEST_F(SandTerrainTest, AfterAnyScribbleWhatIsDrawnIsWhatIsLeftAndASnapshotBringsItAllBack) {
  PlayFullBoard();
  sand().CutRoundHoleAt({12.3f, 20.1f}, 1);
  const float saved = sand().TotalArea();
  const SandTerrain::Snapshot snapshot = sand().TakeSnapshot();

  RandomSequence random(7);
  for (int i = 0; i < 300; ++i) {
    const Vec2 from(random.Range(3.f, 37.f), random.Range(0.f, 60.f));
    const float before = sand().TotalArea();
    if (i % 2) {
      sand().CutRoundHoleAt(from, random.Range(0.2f, 2.f));
    } else {
      sand().CutRoundedLine(from, from + Direction(random.Range(0.f, 360.f)), 2.6f);
    }
    ASSERT_FALSE(IsSand(from + Vec2(0, 0.1f))) << i;
    // A line of length 1 and radius 2.6 takes at most 5.2 + 21.2 = 26.4. The lower bound leaves
    // room for rounding.
    ASSERT_THAT(before - sand().TotalArea(), testing::AllOf(testing::Gt(-0.01f), testing::Lt(27)));
  }
  EXPECT_NEAR(DrawnArea(), sand().TotalArea(), 0.05f);

  for (const SavedPoly& cell : snapshot) sand().RestorePoly(cell);
  EXPECT_EQ(sand().TotalArea(), saved);
  EXPECT_NEAR(DrawnArea(), saved, 0.05f);
  EXPECT_TRUE(IsSand({20.5f, 31}));
  EXPECT_FALSE(IsSand({12.3f, 20.5f}));
}

}  // namespace
}  // namespace scoopwell
