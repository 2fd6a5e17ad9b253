// The prizes of the scratch card as they lie on the board: the reward's own picture on a gold
// rosette, with its amount below.
#include <fmt/format.h>

#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/templates.h"
#include "platform/ui/world_label.h"
#include "rewards/prizes/reward_data.h"
#include "rewards/scratch/scratch_layout.h"
#include "rewards/scratch/scratch_prize_script.h"
#include "screens/layouts/palette.h"

namespace scoopwell {
namespace {

// Each name serves twice: RewardData::Load gets it, and the template is registered under it, as in
// "ScratchPrizes/Coin100".
constexpr std::string_view kCountedPrizes[] = {"Coin100", "Coin200", "Coin300", "Coin400",
                                               "Coin500", "Hint1",   "Hint2",   "Hint3",
                                               "Undo1",   "Undo3",   "Undo5",   "Undo10"};

// In board units; a box is 10 across, and so far apart.
constexpr float kRosetteSize = 8.6f;
// Leaves (8.6 - 5.6) / 2 = 1.5 units of the rosette to be seen on each side.
constexpr float kPictureSize = 5.6f;
// A skin has no amount below it and can be larger, with 1.1 units of rosette around it.
constexpr float kSkinSize = 6.4f;
// Towards the camera, which looks along +z.
constexpr float kLayer = -0.05f;

// The scrap's mesh is made at the first call and shared by all prizes. At 3 * -0.05 = -0.15 the
// emitter lies in front of the picture and the amount. ScratchPrizeScript looks for it among the
// node's children and plays it on a win.
ParticleEmitter& AddConfetti(Node& prize) {
  static const MeshPtr kScrap = Share(shapes::Box({1, 0.6f, 0.15f}));
  Node& node = prize.AddChild("Party");
  node.SetLocalPosition({0, 0, 3 * kLayer});
  return node.Add<ParticleEmitter>(ParticleStyle{
      .burst = 40,
      .direction = {0, 0.6f, -1},
      .spread = 60,
      .speed = {12, 22},
      .life = {1, 1.6f},
      .size = {0.5f, 0.8f},
      .spin = {-500, 500},
      .gravity = {0, -30, 0},
      .drag = 1,
      .colors = {palette::kYellow, palette::kPink, palette::kBlue, palette::kGreen, kWhite},
      .colorOverLife = {kWhite},
      .sizeOverLife = {1, 1, 1, 0},
      .mesh = kScrap});
}

void BuildPrize(Node& node, const RewardData& reward) {
  node.Add<ScratchPrizeScript>();
  AddSprite(node, "Rosette", "Scratch/Rosette", Vec2(kRosetteSize));
  const bool isSkin = reward.rewardPrize == RewardPrize::skin;
  const float size = isSkin ? kSkinSize : kPictureSize;
  // Raised by 0.7, a counted prize's picture ends at 0.7 - 2.8 = -2.1, close to the amount at
  // -2.3. The amount therefore lies one layer nearer to the camera. A skin stays centred.
  AddSprite(node, "Picture", reward.GetSprite(), Vec2(size), {0, isSkin ? 0 : 0.7f, kLayer});
  // A skin has no count to show, but its win still needs the confetti.
  if (isSkin) return void(AddConfetti(node));

  Node& amount = node.AddChild("Amount");
  amount.SetLocalPosition({0, -2.3f, 2 * kLayer});
  // A coin amount of 100 reads "100", and an amount of 3 of another kind reads "x3".
  amount
      .Add<WorldLabel>(
          Vec2(7, 2.6f),
          TextStyle{
              .size = 2.3f, .wrap = false, .outlineWidth = 0.22f, .outlineColor = palette::kBrown},
          kWhite)
      .SetText(reward.rewardPrize == RewardPrize::coin ? std::to_string(reward.amount)
                                                       : fmt::format("x{}", reward.amount));
  AddConfetti(node);
}

// The reward is loaded once, at registration, and the builder keeps it for each prize made from
// the template. Load must know the name, since the builder dereferences its result.
void RegisterPrize(std::string_view name) {
  Templates::Get().Register(
      fmt::format("ScratchPrizes/{}", name),
      [reward = RewardData::Load(name)](Node& node) { BuildPrize(node, *reward); });
}

}  // namespace

// Makes 12 counted prizes and 32 skins, 44 templates in all.
void RegisterScratchPrizeTemplates() {
  for (const std::string_view name : kCountedPrizes) RegisterPrize(name);
  // `Ball` is every player's own, and never a prize.
  for (int number = 1; number < kSkinCount; ++number) {
    // Numbers 1 to 32 are all valid skins, so SkinName never falls back to the ball's name here.
    RegisterPrize(SkinName(static_cast<Skin>(number)));
  }
}

}  // namespace scoopwell
