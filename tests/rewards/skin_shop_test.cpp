/*
 * Checks buying, wearing and offering skins. The shop shows one grid for each page of
 * SkinsView::allSkins; unlocking takes the coins at once, while the new skin appears after a
 * series of hops, so the tests look at coins, locked cells and owned skins at different moments.
 * Some tests grant skins directly to fill pages before the shop opens.
 */
#include "data/player_data.h"
#include "platform/scene/node.h"
#include "platform/services/hexfold_kit.h"
#include "play/ball/ball_script.h"
#include "rewards/skins/skin_box.h"
#include "rewards/skins/skins_view.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

class SkinShopTest : public LevelFixture {
 protected:
  void OpenWith(int coins) {
    PlayerData::SetCoins(coins);
    Drive("await skins 5\ntap skins\nwait 0.1");
  }

  // Grants the page's skins from the first cell on and leaves out the last ones, as many as except
  // says.
  static void WinPage(int page, int except = 0) {
    const SkinsView::Page& skins = SkinsView::allSkins[page];
    // std::ssize is signed, so subtracting except cannot wrap round to a huge count.
    for (int cell = 0; cell < std::ssize(skins) - except; ++cell)
      SkinsView::GetRewardSkin(skins[cell]);
  }

  static SkinsView& shop() { return *SkinsView::instance; }
  static int LockedCells() {
    return std::ranges::count_if(shop().grids[shop().gridIndex].boxes, &SkinBox::locked);
  }
};

TEST_F(SkinShopTest, ASkinIsBoughtWornAndPlayedWith) {
  // One coin short of the price of 350, so the tap on unlock must change nothing.
  OpenWith(349);
  Drive(
      "swipe 400 600 100 600 0.2\nwait 1\nexpect texts has Animals\ntap unlock\nexpect coins = "
      "349");
  PlayerData::SetCoins(350);
  // The coins go at the tap, but 3.3 s later the skin is still locked and the shop cannot be
  // closed. By 4 s the cell is open, and the next skin costs 500.
  Drive("tap unlock\nexpect coins = 0\nwait 3.3\nexpect controls/name lacks close");
  EXPECT_EQ(LockedCells(), 9);
  Drive("wait 0.7\nexpect skin = Ball");
  EXPECT_EQ(LockedCells(), 8);
  EXPECT_EQ(shop().price, 500);

  // The test cannot name the skin beforehand, so it takes the newest one from the end of the list.
  const Skin bought = PlayerData::skins().back();
  EXPECT_THAT(SkinsView::allSkins[1], testing::Contains(bought));
  const std::string name(SkinName(bought));
  Drive("tap \"skin " + name + "\"\ntap close");
  EXPECT_TRUE(StartView::instance->TakesTaps());
  Drive("tap play\nwait 1\nexpect missing/count = 0");
  EXPECT_EQ(PlayerData::skinID(), bought);
  EXPECT_NE(ball().model->Find("Face/Markings"), nullptr);
}

TEST_F(SkinShopTest, QuittingDuringTheHopsKeepsTheOneSkinThatWasPaidFor) {
  OpenWith(1000);
  Drive("tap unlock\nwait 0.5");
  // A second tap during the hops must buy nothing more: 1000 - 350 = 650 coins, and two skins
  // counting Ball.
  shop().CoinButtonTapped();
  Drive("relaunch\nexpect coins = 650");
  EXPECT_THAT(PlayerData::skins(), testing::SizeIs(2));
}

TEST_F(SkinShopTest, APagesLastSkinComesAtOnceAndAFullPageCostsNothing) {
  // With one skin left to win, there is nothing to hop between, so the cell is open without a
  // wait.
  WinPage(0, 1);
  OpenWith(1000);
  Drive("tap \"skin Soccerball\"\nexpect skin = Ball\ntap unlock\nexpect coins = 650");
  EXPECT_EQ(LockedCells(), 0);
  shop().CoinButtonTapped();
  EXPECT_EQ(PlayerData::coins(), 650);
}

TEST_F(SkinShopTest, AltTapsGrantSkinsAndCoinsOnlyInADevelopmentRun) {
  for (const bool development : {false, true}) {
    options.settings.development = development;
    Launch();
    shop().Show();
    Drive("key LeftAlt down\ntap \"skin Baseball\"\ntap coins\nkey LeftAlt up\nwait 1");
    EXPECT_EQ(PlayerData::HasSkin(Skin::Baseball), development);
    EXPECT_EQ(PlayerData::coins(), development ? 100 : 0);
  }
}

TEST_F(SkinShopTest, AnOfferOpensTheFirstPageWithSomethingToBuy) {
  // The filled pages add up from round to round: with page 0 full the offer opens page 1, with 0
  // and 1 full page 2, and with all three full it falls back to page 0.
  for (auto [filled, opened] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
    WinPage(filled);
    shop().ShowOffer();
    EXPECT_EQ(shop().gridIndex, opened);
    Drive("wait 1.1\ntap close");
  }
}

TEST_F(SkinShopTest, OnlyTheSkinCohortsGetOffersAndOnlyAtMilestones) {
  // 25 is a milestone, as the loop below shows, but without the cohort it brings no offer.
  EXPECT_FALSE(SkinsView::IsOfferDue(25));
  HexfoldKit::Get().SetCohort("FreeSkins");
  for (int solved : {25, 50, 100, 300}) EXPECT_TRUE(SkinsView::IsOfferDue(solved)) << solved;
  for (int solved : {0, 26, 75, 150}) EXPECT_FALSE(SkinsView::IsOfferDue(solved)) << solved;
}

TEST_F(SkinShopTest, ClosingLeadsBackToTheInsanePicker) {
  // The shop is entered from this screen and must return to it, not to the start screen.
  UIManager::StateDidChange(GameState::insaneView);
  OpenWith(0);
  Drive("tap close\nexpect screen = insaneView");
  EXPECT_FALSE(shop().active);
  EXPECT_FALSE(StartView::instance->active);
}

TEST_F(SkinShopTest, WithoutTheShopTheBallIsPlain) {
  PlayerData::SetSkinID(Skin::Fox);
  Drive("relaunch\nwait 0.1\nexpect skin = Fox");
  UseSettings(R"({"tuning": {"skinsShop": false}})");
  Launch();
  Drive("wait 0.1\nexpect skin = Ball\nexpect controls/name lacks skins");
}

}  // namespace
}  // namespace scoopwell
