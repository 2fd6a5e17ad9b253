// The prize ladder's world: rungs that hold prizes, a ball that climbs from rung to rung as the
// player's experience grows, and a camera that follows the ball or the player's finger. Heights are
// world units, with the ladder standing up the y axis on the plane z = 0.
//
// The ladder counts what it has shown (`PlayerData::ladderExp`), how many rungs are unlocked
// (`rewardUnlockedIndex`) and how many of their prizes have been handed out (`ClaimedRungs`). An
// unlocked rung whose prize was not yet shown is offered on the next visit, so a prize is never
// lost to a player who leaves or whose game is killed between the unlock and the claim.
//
// It lives in the ladder world's node, which is off while the ladder screen is hidden.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class LevelCameraScript;
class Node;
class RewardData;
class RewardLadderData;
class RewardLadderEntry;

class ContentLadderWorldController : public Component {
 public:
  using Prize = std::shared_ptr<const RewardData>;

  static inline Ref<ContentLadderWorldController> Instance;
  // The index of the rung that a gain has just unlocked.
  static inline Event<int> OnRewardIndexUnlocked;
  // A normalised scroll position, from a control that scrolls the ladder.
  static inline Event<float> OnScrollRectUpdated;

  // The number of unlocked rungs whose prize has been handed out. Stored in the same frame as the
  // prize itself.
  static int ClaimedRungs();

  void OnCreate() override;
  void OnDisable() override;
  void OnLateFrame() override;

  // Builds the ladder and counts the experience that it has not shown yet.
  void ShowLadder();
  void DoExperienceGain();
  void DoLeaveLadderView();

  // Whether the player's experience reaches the next rung.
  bool CanUnlockNextReward() const;
  bool CanIUnlockReward() const;
  // Whether a rung is unlocked whose prize the player has not been shown.
  bool HasUnclaimedPrize() const;
  // The gain, or the claims that follow it, are under way.
  bool expRoutineRunning() const { return gaining_.running(); }

  // From 0 at the last unlocked rung to 1 at the next.
  float GetNormalizedValueToNextLevel(float exp) const;
  float GetNormalizedExpFromExperienceLevel(float exp) const;
  // The ball's height as a share of the top rung's.
  float GetNormalizedProgression() const;

  void UpdateProgressBall(float value);
  void RewardEntryClicked(int index);
  void TestGiveEXP();

  // The prize that a rung hands out: a skin that the player bought stands down for coins.
  Prize PrizeOfRung(int index) const;
  // Of rung `index` in the ladder's own space.
  float DividerHeight(int index) const;

  // --- The camera and its scrolling (ladder_camera.cpp)

  // Puts the camera at a share of the climb, from the lowest place to the highest.
  void SetNormalizedCamPos(float value);
  // Puts the camera at a height and stops it gliding.
  void UpdateCameraYPos(float y);
  void ScrollRectUpdated(Vec2 value);
  void LadderPositionUpdated(float value);

  // --- Set by the scene

  LevelCameraScript* camera = nullptr;
  Node* camGroup = nullptr;
  // The lowest and the highest place of the camera group, and what is added to both. The top one
  // follows the ladder's length.
  Vec3 pointA;
  Vec3 pointB;
  Vec3 cameraOffset;
  Node* ladderImage = nullptr;
  const RewardLadderData* ladderData = nullptr;
  Node* content = nullptr;
  Node* progressBall = nullptr;
  Builder entryTemplate;
  Builder debugMarker;
  Node* mouseTargetTransform = nullptr;
  // The height of one entry, and the room between two: rungs stand `entryHeight` + `spacing` apart.
  float entryHeight = 3;
  float spacing = 1;
  // How wide the view is at least, and how high, in world units.
  Vec2 smallestView{11.5f, 21};

  // --- State

  std::vector<RewardLadderEntry*> instantiatedEntries;
  std::vector<Node*> ladderDividers;
  std::vector<Prize> queuedRewardDatas;
  Vec3 mousePos;
  float posY = 0;
  float moveY = 0;
  bool scrollUpdateCamera = false;
  float normalizedLevelUpValue = 0;
  float expDebug = 300;

 private:
  Routine ShowLadder_CO();
  Routine GainEXP_CO();
  Routine Claim_CO();
  void SetupLadder();
  void SetupLadderDividers();
  void ClearLadder();
  void UnlockNextRung();
  bool IsClaimPopupOpen() const;
  // ladder_camera.cpp
  void MoveCameraDuringGain(Vec3 start, float t);
  void HandScroll();
  float LowestHeight() const;
  float HighestHeight() const;
  Vec3 PointerOnPlane() const;

  RoutineHandle showing_;
  RoutineHandle gaining_;
  bool popupShowing_ = false;
};

}  // namespace scoopwell
