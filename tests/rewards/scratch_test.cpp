/*
 * Checks the scratch card from the draw of its prizes to the end of play. GetPrize(true) draws the
 * main prize and DealCard fills a card of nine round it; both take their chances from QBRandom, so
 * the tests seed it before each draw, and from the tuning switches and the skins already owned.
 * The later tests run the real view: sand is cut away, Scratch opens the prizes laid bare, and the
 * finished card marks the day as played, which calms the chest on the picker button.
 */
#include <algorithm>
#include <set>

#include "core/game_manager.h"
#include "core/math/qb_random.h"
#include "core/qb_tune.h"
#include "core/sand/sand_terrain.h"
#include "data/player_data.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "play/obstacles/markers/scratch_box_script.h"
#include "rewards/scratch/scratch_card.h"
#include "rewards/scratch/scratch_game_view.h"
#include "rewards/scratch/scratch_prize_script.h"
#include "rewards/skins/skins_view.h"
#include "screens/world/chest_script.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/scratch_picker_button_script.h"
#include "screens/world/stage_manager.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

using scratch_card::DealCard;
using scratch_card::GetPrize;

bool IsSkin(const std::string& name) { return SkinNamed(name).has_value(); }

class ScratchTest : public GameFixture {
 protected:
  struct Switches {
    bool skins;
    bool coins;
    bool undos;
  };

  // These are global tuning values, so call this before drawing; a later switch does not change a
  // card already dealt.
  static void Switch(Switches on) {
    GameGlobalsRemote& tune = QBTune::gameGlobalsRemoteTune;
    tune.skinsInScratchGame = on.skins;
    tune.coinsInScratchGame = on.coins;
    tune.undosInScratchGame = on.undos;
  }

  // Three of the main prize, at most two of any other name, nine in all.
  static void ExpectWellDealt(const scratch_card::Deal& deal, const std::string& main) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next seed.
    ASSERT_EQ(deal.prizeList.size(), 9u);
    EXPECT_EQ(std::ranges::count(deal.prizeList, main), 3) << main;
    for (const std::string& name : deal.prizeList) {
      if (name != main) {
        EXPECT_LE(std::ranges::count(deal.prizeList, name), 2) << name;
      }
      // The dictionary must agree with the list: a name dealt twice is stored with 2. A name
      // missing from it makes at() throw.
      EXPECT_EQ(deal.prizeDict.at(name), std::ranges::count(deal.prizeList, name)) << name;
    }
  }
};

TEST_F(ScratchTest, EveryCardHoldsThreeOfTheMainPrizeAndAtMostTwoOfAnyOther) {
  struct Case {
    Switches on;
    // Names that may turn up, by their first letters; empty for any.
    std::set<char> kinds;
  };
  for (const auto& [on, kinds] :
       {Case{{true, true, false}, {}}, Case{{false, true, false}, {'H', 'C'}},
        Case{{false, false, true}, {'H', 'U'}},
        // Too few names of their own: coins make up the rest.
        Case{{false, false, false}, {'H', 'C'}}}) {
    Switch(on);
    for (int seed = 1; seed <= 300; ++seed) {
      // The main prize and the card come from one seed, so a failure can be replayed from the seed
      // in its message.
      QBRandom::SetSeed(seed);
      const std::string main = GetPrize(true);
      const scratch_card::Deal deal = DealCard(main);
      ExpectWellDealt(deal, main);
      if (kinds.empty()) continue;
      for (const std::string& name : deal.prizeList) {
        // The first letter alone is not enough: the skin Cat starts with C just as the coins do,
        // so skins are ruled out separately.
        EXPECT_TRUE(kinds.contains(name[0]) && !IsSkin(name)) << name << " at seed " << seed;
      }
    }
  }
}

TEST_F(ScratchTest, TheMainPrizeWeighsCoinsAgainstHintsWhenSkinsAndUndosAreOff) {
  Switch({false, true, false});
  int coins = 0;
  constexpr int kDraws = 5000;
  for (int seed = 1; seed <= kDraws; ++seed) {
    QBRandom::SetSeed(seed);
    coins += GetPrize(true).starts_with("Coin");
  }
  // 45 against 10.
  EXPECT_NEAR(static_cast<float>(coins) / kDraws, 45.f / 55, 0.03f);
}

TEST_F(ScratchTest, TheSameSeedDealsTheSameCard) {
  // Seeding inside the lambda puts both calls at the same starting point; seeding once outside
  // would let the second call go on from where the first stopped.
  const auto deal = [] {
    QBRandom::SetSeed(702);
    const std::string main = GetPrize(true);
    return std::pair(main, DealCard(main).prizeList);
  };
  EXPECT_EQ(deal(), deal());
}

TEST_F(ScratchTest, AMainPrizeSkinIsNeverOwnedAndWithEverySkinOwnedIsNoSkinAtAll) {
  Switch({true, true, false});
  // Won skins count as owned as well as bought ones.
  PlayerData::AddEarnedSkins(Skin::Cat);
  PlayerData::AddSkin(Skin::Tiger);
  bool fillerOwned = false;
  for (int seed = 1; seed <= 2000; ++seed) {
    QBRandom::SetSeed(seed);
    const std::string main = GetPrize(true);
    // Ball was not added above: the player has it from the start.
    EXPECT_NE(main, "Ball");
    EXPECT_NE(main, "Cat");
    EXPECT_NE(main, "Tiger");
    // Once an owned filler has turned up, the draw is skipped; that does not disturb later rounds,
    // as each sets its own seed.
    fillerOwned = fillerOwned || GetPrize(false) == "Cat";
  }
  EXPECT_TRUE(fillerOwned) << "fillers may be skins the player has";

  // With no skin left to win, the main prize must fall back to another kind although skins are
  // still switched on.
  for (const SkinsView::Page& page : SkinsView::allSkins) {
    for (const Skin skin : page) PlayerData::AddSkin(skin);
  }
  for (int seed = 1; seed <= 300; ++seed) {
    QBRandom::SetSeed(seed);
    const std::string main = GetPrize(true);
    EXPECT_FALSE(IsSkin(main)) << main;
    ExpectWellDealt(DealCard(main), main);
  }
}

TEST_F(ScratchTest, APrizeOpensOnceItsSandIsGoneAndTheCardEndsWhenAllNineAre) {
  Drive("tap scratch\nwait 1\nexpect screen = gameView");
  ScratchGameView& view = *ScratchGameView::instance;
  // The prizes are dereferenced below, so the test stops here if one of the nine is missing.
  ASSERT_TRUE(std::ranges::all_of(view.prizes, [](const auto& prize) { return bool(prize); }));
  // Set by hand, so that Scratch can be called directly instead of playing through the start of
  // the card.
  view.scratchState = ScratchState::scratching;
  SandTerrain& sand = GameManager::instance->sand();

  // Sand left round a prize, but less than the box needs to cover it.
  const Vec2 first = view.boxes[0]->pos();
  sand.CutBoxHoleAt(first, {7.6f, 7.6f}, 0);
  view.Scratch();
  EXPECT_TRUE(view.prizes[0]->opened);
  EXPECT_FALSE(view.prizes[1]->opened);
  EXPECT_EQ(view.scratchState, ScratchState::scratching);

  for (const auto& box : view.boxes) sand.CutBoxHoleAt(box->pos(), {10, 10}, 0);
  view.Scratch();
  EXPECT_EQ(view.scratchState, ScratchState::completed);
  EXPECT_EQ(view.scratchDay(), ScratchGameView::GetCurrentDay());
  // Read before the wait, because the three winners then move to this spot and the other six
  // shrink to nothing.
  const Vec3 centre = view.prizes[ScratchGameView::kCentreBox]->node().position();
  Drive("wait 1\nexpect controls/name has close");
  int winners = 0;
  for (const auto& prize : view.prizes) {
    EXPECT_TRUE(prize->done);
    if (!prize->winning) {
      EXPECT_EQ(prize->node().scale().x, 0);
      continue;
    }
    ++winners;
    EXPECT_EQ(prize->node().position(), centre);
  }
  EXPECT_EQ(winners, 3);
}

TEST_F(ScratchTest, ThePickersChestJumpsWhileTodaysCardIsToBePlayed) {
  Drive("wait 1\nexpect controls/name has scratch");
  ScratchPickerButtonScript& button =
      *StageManager::instance->stageScripts.front()->scratchGameButton;
  const Animator& chest = *button.chest->animator;
  Drive("wait 0.2");
  EXPECT_EQ(chest.state(), "Jump");

  // Recording today as played is not enough by itself; TestDay makes the button look at the day
  // again, and the animator needs a moment to change state.
  ScratchGameView::instance->SetScratchDay(ScratchGameView::GetCurrentDay());
  button.TestDay();
  Drive("wait 0.2");
  EXPECT_EQ(chest.state(), "Idle");

  Quit();
  UseSettings(R"({"tuning": {"scratchGame": false}})");
  Launch();
  Drive("wait 1\nexpect controls/name lacks scratch");
}

}  // namespace
}  // namespace scoopwell
