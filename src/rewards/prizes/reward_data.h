// A prize that the game can hand out, with its texts and pictures. It only describes: the claim
// popup grants it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rewards/skins/skin.h"

namespace scoopwell {

enum class RewardPrize { coin, hint, undo, skin };

class RewardData {
 public:
  // One of the packaged prizes, such as "Coin100", "Hint1", "Undo5" or a skin's name; else null.
  static std::shared_ptr<const RewardData> Load(std::string_view name);

  virtual ~RewardData() = default;

  virtual std::string GetName() const = 0;
  virtual std::string GetDescription() const = 0;
  // Offers the prize for a video.
  virtual std::string GetDescriptionRV() const = 0;
  // The names of its picture, and of the outline that stands for it until it is won.
  virtual std::string GetSprite() const = 0;
  virtual std::string GetSpriteOutLine() const = 0;

  const RewardPrize rewardPrize;
  const int amount;

 protected:
  RewardData(RewardPrize prize, int count) : rewardPrize(prize), amount(count) {}
};

// Coins, solutions or undos.
class CountedRewardData : public RewardData {
 public:
  CountedRewardData(RewardPrize prize, int count) : RewardData(prize, count) {}

  std::string GetName() const override;
  std::string GetDescription() const override;
  std::string GetDescriptionRV() const override;
  std::string GetSprite() const override;
  std::string GetSpriteOutLine() const override;

 private:
  std::string Noun() const;
};

class SkinRewardData : public RewardData {
 public:
  explicit SkinRewardData(Skin skin) : RewardData(RewardPrize::skin, 1), skinType(skin) {}

  std::string GetName() const override;
  std::string GetDescription() const override { return {}; }
  std::string GetDescriptionRV() const override;
  std::string GetSprite() const override;
  std::string GetSpriteOutLine() const override;

  const Skin skinType;
};

}  // namespace scoopwell
