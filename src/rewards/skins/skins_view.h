// The skin shop: pages of skins to wear, and a button that buys a random locked one of the page.
// It lies over whichever screen opened it and has no `GameState` of its own.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "rewards/skins/skin.h"
#include "screens/view_script.h"

namespace scoopwell {

class Animator;
class AudioSource;
class Button;
class SkinBox;
class SkinPicker;
class Text;

// One page of the shop.
struct SkinGrid {
  std::vector<SkinBox*> boxes;
  // The cells whose skins are still to be had.
  std::vector<int> freeSkins;
};

class SkinsView : public ViewScript {
 public:
  using Page = std::array<Skin, 9>;

  static constexpr std::array<std::string_view, 3> titles{"Balls", "Animals", "Fruit"};
  static constexpr std::array<Page, titles.size()> allSkins{
      Page{Skin::Ball, Skin::Baseball, Skin::Tennisball, Skin::Beachball, Skin::Bowlingball,
           Skin::Football, Skin::Golfball, Skin::Poolball, Skin::Soccerball},
      Page{Skin::Cat, Skin::Fox, Skin::Panda, Skin::Penguin, Skin::Pig, Skin::Sheep,
           Skin::GrumpyCat, Skin::Tiger, Skin::Fish},
      Page{Skin::Apple, Skin::Blueberry, Skin::Lemon, Skin::Melon, Skin::Orange, Skin::Peach,
           Skin::Pear, Skin::Strawberry, Skin::Tomato}};

  static inline Ref<SkinsView> instance;

  // It rises with every skin bought, but not with those that were won.
  static int GetPrice();
  static void GetRewardSkin(Skin skinID);
  // Whether this player is offered the shop on reaching that many solved levels.
  static bool IsOfferDue(int solved);
  // The advertising test cohorts that are offered skins on the main menu and after some levels.
  static bool IsSkinsCohort();

  void OnCreate() override;
  void OnStart() override;
  void Show() override;
  void Hide() override;

  // Opens on a page that has something to buy.
  void ShowOffer();
  void SelectGrid(int index);

  void SkinsButtonTapped();
  void CloseButtonTapped();
  void CoinButtonTapped();
  void UnlockRandomButtonTapped();
  void FreeButtonTapped() { UnlockRandomButtonTapped(); }
  void VideoButtonTapped();
  void SkinBoxTapped(const SkinBox& box);
  void BounceBuyButton();
  // For developers: grants a skin, and takes it away again.
  void UnlockSkinTapped(SkinBox& box);
  void LockSkinTapped(const SkinBox& box);

  // The page that is shown, and the one with the skin that is worn.
  int gridIndex = 0;
  int selectedIndex = 0;
  int price = 0;

  // --- Set by the layout

  std::array<SkinGrid, allSkins.size()> grids;
  SkinPicker* picker = nullptr;
  Node* scaleObject = nullptr;
  Text* titleLabel = nullptr;
  Button* unlockButton = nullptr;
  Text* unlockPriceLabel = nullptr;
  Button* videoButton = nullptr;
  Animator* coinsAnimator = nullptr;
  AudioSource* audioSource = nullptr;

 private:
  SkinGrid& grid() { return grids[gridIndex]; }
  bool unlocking() const { return unrevealed_.has_value(); }

  void OpenPage(int index);
  void SetupGrids();
  void SetupGrid(int index);
  void SetupOffer();
  void UpdateOffer();
  void RewardedVideoToUnlockSkinCompleted(bool success);
  Routine Random_CR(std::vector<SkinBox*> hops, SkinBox* won);
  void Reveal(SkinBox& box);
  Routine Bounce();

  // Already the player's, but shown as locked until the hops have ended.
  std::optional<Skin> unrevealed_;
  RoutineHandle hopping_;
  RoutineHandle bouncing_;
};

}  // namespace scoopwell
