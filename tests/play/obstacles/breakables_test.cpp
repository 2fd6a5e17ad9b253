/*
 * Checks what happens when cracked walls, rocks and ice break: the obstacle leaves play, pieces
 * fly from a named spawner, sounds play and an undo puts a shattered obstacle back. Bombs set off
 * the walls and rocks through ExplodeNow, while ice is thrown at a tagged wall or melted. Pieces
 * are short-lived, so the tests look them up afresh whenever they need them.
 */
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "play/common/surface_sounds.h"
#include "play/debris/splitter_part.h"
#include "play/obstacles/bombs/bomb_script.h"
#include "play/obstacles/breakables/ice_box_script.h"
#include "play/obstacles/hinged/peg_script.h"
#include "play/obstacles/loose_things_fixture.h"

namespace scoopwell {
namespace {

using enum ObstacleType;

// These are bits of specialBit and may be combined: the first wall below has both, which makes 3.
constexpr int kRound = 1;
constexpr int kBreakable = 2;

class BreakablesTest : public LooseThingsFixture {
 protected:
  static std::vector<SplitterPart*> PiecesOf(std::string_view spawner) {
    std::vector<SplitterPart*> pieces = Scene::Get().top().GetAllInChildren<SplitterPart>();
    // Pieces from different spawners share one scene, so the parent's name tells them apart.
    std::erase_if(pieces, [&](auto* piece) { return piece->node().parent()->name() != spawner; });
    return pieces;
  }
  static bool IsSolid(Vec2 point) {
    return Physics::Get().OverlapPoint(point, MaskOf(LayerNumber::Wall, LayerNumber::Obstacle));
  }
};

TEST_F(BreakablesTest, ABombShattersWhatIsCrackedAndAnUndoMendsIt) {
  constexpr Vec2 kPlace{20, 30};
  struct Case {
    Obstacle victim;
    // In it, but outside the crater.
    Vec2 farEnd;
  };
  // Each far end lies well beyond the crater. The first wall's is at (24.3, 30), which is 12.3
  // from the bomb at (12, 30), so if it is gone the whole obstacle broke and not just the part
  // near the blast.
  for (auto [victim, farEnd] :
       {Case{{.type = Wall, .specialBit = kBreakable | kRound, .length = 8}, {4.3f, 0}},
        Case{{.type = ArcWall, .specialBit = kBreakable, .length = 200}, {2.9f, 0.5f}},
        Case{{.type = SplineWall, .specialBit = kBreakable}, {3.5f, 0}},
        Case{{.type = Ground, .specialBit = kBreakable}, {4, 0}},
        Case{{.type = Rock, .specialBit = kBreakable}, {2, 0}},
        Case{{.type = BreakableWall}, {2, 0}}}) {
    SCOPED_TRACE(NameOf(victim.type));
    victim.pos = kPlace;
    farEnd += kPlace;
    PlayWith({victim, {.type = Bomb, .pos = {12, 30}}, {.type = Wall, .pos = {12, 25}}});
    Drive("wait 0.5");
    // Kept so that mending can be shown to restore the layer as well as the obstacle.
    const int layer = thing().node().layer();
    Checkpoint();

    // The second round shows that the undo also brought back a bomb that can explode and a victim
    // that can break again. Both rounds return to the one checkpoint above.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(IsSolid(farEnd));
      thing<BombScript>(1).ExplodeNow();
      ASSERT_TRUE(Eventually(0.5f, [] { return !thing().inPlay(); }));
      EXPECT_FALSE(IsSolid(farEnd));
      // The place stays hollow: breaking the obstacle must not let sand appear where it stood.
      EXPECT_FALSE(IsSand(farEnd));
      EXPECT_TRUE(thing(2).inPlay()) << "a solid wall stands";

      const char* spawner = victim.type == Rock ? "RockSplitter" : "WallSplitter";
      EXPECT_GE(PiecesOf(spawner).size(), 5u);
      for (const SplitterPart* piece : PiecesOf(spawner)) {
        EXPECT_LT(glm::distance(piece->body().position(), kPlace), 10);
      }
      Drive("wait 2.1");
      EXPECT_TRUE(PiecesOf(spawner).empty());

      Undo();
      Drive("wait 0.3");
      EXPECT_TRUE(thing().inPlay());
      EXPECT_EQ(thing().node().layer(), layer);
    }
  }
}

TEST_F(BreakablesTest, RubbleKnocksOnTheSandItFliesInto) {
  PlayWith({{.type = Wall, .pos = {20, 30}, .specialBit = kBreakable, .length = 8},
            {.type = Bomb, .pos = {12, 30}}});
  Drive("wait 0.5");
  thing<BombScript>(1).ExplodeNow();
  const auto knocked = [] {
    return std::ranges::any_of(PiecesOf("WallSplitter"), [](const SplitterPart* piece) {
      // A piece may have no sounds, and the source may be silent, so both are tested before the
      // clip is read.
      const AudioSource* source = piece->sounds ? piece->sounds->audioSource : nullptr;
      return source && source->isPlaying() && source->clip().name().starts_with("HitSand");
    });
  };
  EXPECT_TRUE(Eventually(1, knocked));
}

TEST_F(BreakablesTest, AShatteredRockLeavesItsPegAsAPlainPost) {
  PlayWith({{.type = Rock, .pos = {20, 30}, .specialBit = kBreakable},
            {.type = Bomb, .pos = {12, 30}},
            {.type = Peg, .pos = {20, 30}}});
  // While the rock is whole the peg's collider is only a trigger. The same collider must turn
  // solid after the break, so the reference is taken beforehand.
  const Collider& post = *thing<PegScript>(2).collider;
  ASSERT_TRUE(post.isTrigger());
  thing<BombScript>(1).ExplodeNow();
  EXPECT_TRUE(Eventually(0.5f, [&] { return !post.isTrigger(); }));
}

TEST_F(BreakablesTest, IceShattersOnAHardEnoughHitOnAHardEnoughThing) {
  struct Case {
    const char* tag;
    float speed;
    bool shatters;
  };
  // The speed needed falls as the thing gets harder: between 40 and 55 for soil, 15 and 25 for
  // wood, 7 and 11 for stone. A ball does not break the ice even at 60.
  for (const Case& c : {Case{"ball", 60, false}, Case{"soil", 40, false}, Case{"soil", 55, true},
                        Case{"wood", 15, false}, Case{"wood", 25, true}, Case{"stone", 7, false},
                        Case{"stone", 11, true}}) {
    SCOPED_TRACE(fmt::format("{} at {}", c.tag, c.speed));
    PlayWith({{.type = IceBox, .pos = {14, 30}, .length = 4}, {.type = Wall, .pos = {14, 27.3f}}});
    thing(1).node().SetTag(c.tag);
    // With the sand cleared away, the retagged wall is the only thing the box can strike.
    Clear({14, 34}, {14, 22}, 5);
    body().SetPosition({14, 30.1f});
    body().SetVelocity({0, -c.speed});
    EXPECT_EQ(Eventually(0.2f, [] { return !thing().inPlay(); }), c.shatters);
    EXPECT_EQ(PiecesOf("IceSplitter").size(), c.shatters ? 54u : 0u);
  }
  // This listens to the last case of the loop, so that case has to be one that shatters. Either of
  // the two clips will do.
  EXPECT_TRUE(Eventually(0.1f, [] {
    return std::ranges::any_of(AudioClip::Variants("IceCrack", 2),
                               [](const AudioClip& clip) { return Audio::Get().IsPlaying(clip); });
  }));
}

TEST_F(BreakablesTest, MeltingShrinksIceUntilItIsGone) {
  PlayWith({{.type = IceBox, .pos = {14, 30}, .length = 4, ._height = 2}});
  for (int i = 0; i < 4; ++i) thing<IceBoxScript>().Melt();
  Drive("wait 1.1");
  // Four calls halve the 4 by 2 box. Six more finish it, and the scale must stop at zero and not
  // turn negative.
  EXPECT_LT(glm::distance(thing().node().scale(), Vec3(2, 1, 9)), 0.01f);
  EXPECT_TRUE(thing().inPlay());
  for (int i = 0; i < 6; ++i) thing<IceBoxScript>().Melt();
  Drive("wait 1.1");
  EXPECT_FALSE(thing().inPlay());
  EXPECT_GE(thing().node().scale().x, 0);
}

}  // namespace
}  // namespace scoopwell
