// The shop: a daily solution and a pack of undos, each for a video. It covers the screen that it
// was opened from, and goes back there.
//
// Opened through the `shopView` state, it restarts a level that it returns to. Shown without a
// change of state, it leaves the level as it was dug.
#pragma once

#include "screens/game_state.h"
#include "screens/view_script.h"

namespace scoopwell {

class Animator;
class RVHintButtonScript;
class RVUndoButtonScript;
class StarParty;

class ShopView : public ViewScript {
 public:
  // One of the wallets above the offers.
  struct Counter {
    void SetVisible(bool visible) const;
    void Celebrate() const;

    Animator* animator = nullptr;
    StarParty* party = nullptr;
  };

  static inline Ref<ShopView> instance;

  void OnCreate() override;
  void Show() override;

  void CloseButtonTapped();
  void SkipLevelTapped();
  void RVHintButtonTapped();
  void RVUndoButtonTapped();
  // They pay at once, whether or not the shop is still open.
  void RewardedVideoForHint(bool success);
  void RewardedVideoForUndos(bool success);

  GameState oldState = GameState::mainView;

  // --- Set by the layout

  Counter coinCounter;
  Counter hintCounter;
  Counter undoCounter;
  RVHintButtonScript* RVHintButton = nullptr;
  RVUndoButtonScript* RVUndoButton = nullptr;
  // Of the two offers, for whoever sends the player to one of them.
  Animator* RVHintAnim = nullptr;
  Animator* RVUndoAnim = nullptr;
  Node* skipButton = nullptr;
};

}  // namespace scoopwell
