// A level: its sand, balls, cups and obstacles. The board is centred on x = 20 and rises from
// y = 0. level_text.h reads and writes the stored form.
//
// The ball and obstacle records are shared with the objects that play them and with the editor,
// which adds and removes records while those objects live. A copy of a level shares them too.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/ball_item.h"
#include "core/model/obstacle.h"

namespace scoopwell {

inline constexpr float kBoardCenterX = 20;

SCOOPWELL_NAMED_ENUM(LevelType, normal, basketball, bonusLevel, scratchGame, dailyLevel);

// The two odd spellings are keys of the stored text.
struct PhysicsSettings {
  float pegBounciess = 0.55f;
  float boardFriction = 0.2f;
  float boardBounciess = 0.15f;
  float wallBounciness = 0.5f;
};

struct LevelData {
  LevelData() { Reset(); }

  // An empty, normal level on a standard board full of sand. Leaves the other settings.
  void Reset();
  // Moves everything to another board scale. Small things keep their size.
  void Rescale(float srcZoom, float dstZoom);

  // How many entries `soilItems` should have.
  int soilCellCount() const;

  // Recorded solutions refer to both by index.
  std::vector<std::shared_ptr<BallItem>> ballItems;
  std::vector<std::shared_ptr<Obstacle>> obstacles;
  // Whether each cell holds sand, row by row from the bottom.
  std::vector<bool> soilItems;
  // Rows of sand above the standard ones.
  int extraRows = 0;
  int level_id = 0;
  // A `LevelEditor::Difficulty`.
  int difficulty = 0;
  bool bannerAd = true;
  bool hideFrame = false;
  // Balls do without continuous collision detection.
  bool discreteBalls = false;
  // The designer's user id.
  std::string creator;
  bool halfTimeStep = false;
  PhysicsSettings physicsSettings;
  // The side of a sand cell, in board units.
  float zoomToFit = 6;
  std::string appVersion = "1.0";
  LevelType levelType = LevelType::normal;
  // In a basketball level.
  int scoreToBeat = 12;
};

}  // namespace scoopwell
