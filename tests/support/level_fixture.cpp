/*
 * Turns balls and obstacles into level data, writes that as a file in the test's folder and has
 * the driver load it.
 */
#include "support/level_fixture.h"

#include "core/model/level_text.h"

namespace scoopwell {

LevelData LevelFixture::LevelWith(const std::vector<BallItem>& balls,
                                  const std::vector<Obstacle>& obstacles) {
  LevelData level;
  // Each item is copied into an object of its own, so the level shares nothing with the caller's
  // vectors.
  for (const BallItem& item : balls) level.ballItems.push_back(std::make_shared<BallItem>(item));
  for (const Obstacle& o : obstacles) level.obstacles.push_back(std::make_shared<Obstacle>(o));
  return level;
}

void LevelFixture::Play(const LevelData& level) {
  const std::string file = folder.PathOf("level.json");
  ASSERT_TRUE(ReplaceFile(file, WriteLevelText(level)));
  Drive("load " + file);
}

}  // namespace scoopwell
