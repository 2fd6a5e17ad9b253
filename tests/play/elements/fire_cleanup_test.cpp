#include <functional>
#include <ostream>
#include <string>

#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "play/elements/fire/fire_part.h"
#include "play/elements/fire/fire_party.h"
#include "play/elements/fire/flamable_script.h"
#include "play/machines/machine_fixture.h"

namespace scoopwell {
namespace {

using enum FireState;

// A fire ball burns from the start; dug down, it lands on a plank and burns it away.
constexpr int kKindling = 2000;
constexpr int kBoardOfKindling = 2;
constexpr char kDigToTheBoard[] = "dig 29,37 29,18";
constexpr int kOtherLevel = 2001;

// What lives in the scene after a frame has released the dead.
struct Census {
  int nodes = 0;
  int components = 0;
  int flames = 0;
  // The menus' own routines come and go on their own time, so only a growing count tells.
  int routines = 0;
  bool SameObjectsAs(const Census& other) const {
    return nodes == other.nodes && components == other.components && flames == other.flames;
  }
};

std::ostream& operator<<(std::ostream& out, const Census& census) {
  return out << census.nodes << " nodes, " << census.components << " components, "
             << census.routines << " routines, " << census.flames << " fire objects";
}

void CountTree(const Node& node, Census& census) {
  ++census.nodes;
  census.components += node.componentCount();
  for (int i = 0; i < node.childCount(); ++i) CountTree(node.child(i), census);
}

template <typename T>
int CountOf() {
  return static_cast<int>(Scene::Get().everything().GetAllInChildren<T>(Search::All).size());
}

Census TakeCensus() {
  Scene& scene = Scene::Get();
  Census census;
  CountTree(scene.everything(), census);
  census.routines = scene.scheduler().taskCount();
  census.flames = CountOf<FireParty>() + CountOf<FirePart>();
  return census;
}

class FireCleanupTest : public MachineFixture {
 protected:
  static FlamableScript& fire(int index = 0) { return *obstacle(index).flamableScript; }

  void WaitUntil(int index, FireState state) {
    ASSERT_TRUE(driver().Until([&] { return fire(index).fireState == state; }, 20))
        << "obstacle " << index;
  }

  // Digs the fire ball down onto the board, and sees the board's own flames made.
  void LightTheBoard() {
    const int flames = TakeCensus().flames;
    Drive(kDigToTheBoard);
    WaitUntil(kBoardOfKindling, burning);
    EXPECT_GT(TakeCensus().flames, flames);
  }

  void SettleAndCount(Census& census) {
    Wait(0.1f);
    census = TakeCensus();
  }
};

TEST_F(FireCleanupTest, AFireLevelPlayedOverAndOverLeavesNothingBehind) {
  struct Road {
    const char* name;
    int cycles;
    // Plays the level once, from where the last cycle left it.
    std::function<void()> play;
  };
  const Road kRoads[] = {
      {"restarted at once", 100, [] { game().RestartLevel(); }},
      {"restarted while the board burns", 100,
       [this] {
         LightTheBoard();
         Wait(0.5f);
         game().RestartLevel();
       }},
      {"restarted while the board crumbles", 30,
       [this] {
         LightTheBoard();
         WaitUntil(kBoardOfKindling, dissolving);
         game().RestartLevel();
       }},
      {"left for another level while it burns, and played again", 40,
       [this] {
         LightTheBoard();
         Drive("level " + std::to_string(kOtherLevel) + "\nwait 0.5\nlevel " +
               std::to_string(kKindling));
       }},
  };
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    Drive("level " + std::to_string(kKindling));
    Census first;
    Census now;
    for (int cycle = 0; cycle < road.cycles; ++cycle) {
      road.play();
      if (HasFatalFailure()) return;
      SettleAndCount(now);
      // The fire ball burns from the start, so every fresh level has its flames.
      ASSERT_GT(now.flames, 0);
      if (cycle == 1) {
        first = now;
      } else if (cycle > 1) {
        ASSERT_TRUE(now.SameObjectsAs(first))
            << "cycle " << cycle << ": " << now << ", not " << first;
        ASSERT_LE(now.routines, first.routines) << "cycle " << cycle;
      }
    }
  }
}

TEST_F(FireCleanupTest, ABurningObjectTakesItsFlamesWhenItGoes) {
  Start({{.type = Board, .pos = {20, 7}, .length = 12}}, {}, 1);
  fire().FireOn();
  Wait(0.5f);
  EXPECT_GT(TakeCensus().flames, 0);
  obstacle().node().Destroy();
  Wait(0.1f);
  EXPECT_EQ(TakeCensus().flames, 0);
}

TEST_F(FireCleanupTest, ADoorBrokenOffWhileItBurnsLeavesTheFireToEnd) {
  Start({{.type = Trapdoor, .pos = {20, 20}, .length = 10}});
  fire().FireOn();
  Wait(0.5f);
  Node& door = *obstacle().node().Find("Door");
  ASSERT_GT(CountOf<FirePart>(), 0);
  door.Destroy();
  Wait(0.1f);
  EXPECT_EQ(CountOf<FirePart>(), 0);
  // It burns on to its end with nothing left to char, and cleans up after itself.
  WaitUntil(0, dissolved);
  Wait(3);
  EXPECT_EQ(TakeCensus().flames, 0);
  game().RestartLevel();
  Wait(0.1f);
  EXPECT_EQ(fire().fireState, flamable);
}

}  // namespace
}  // namespace scoopwell
