// The words of the title on the menu level: signs that fall onto the sand and tumble with it. The
// main menu draws each word's picture over its sign, and the sign's template gives it its size.
#pragma once

#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class LogoScript : public ObstacleScript {
 public:
  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;

  // Of the sign on the board; nothing for a node that is no sign.
  static Vec2 SizeOf(const Node& node);

  // Set by the template.
  Vec2 size;
};

class LogoScoopScript : public LogoScript {
 public:
  void OnLateFrame() override;
};

class LogoWellScript : public LogoScript {
 public:
  void OnLateFrame() override;
};

// The whole title of the regional edition, on the first word's sign.
class LogoChinaScript : public LogoScript {
 public:
  void OnLateFrame() override;
};

}  // namespace scoopwell
