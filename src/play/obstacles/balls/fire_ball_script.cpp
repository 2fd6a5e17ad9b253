/*
 * Makes the second material flicker by moving an angle a random amount each frame and turning its
 * sine into a brightness.
 */
#include "play/obstacles/balls/fire_ball_script.h"

#include <cmath>

#include "core/math/qb_math.h"
#include "core/math/qb_random.h"
#include "platform/render/mesh_renderer.h"

namespace scoopwell {

void FireBallScript::OnStart() { glowAngle_ = QBRandom::value() * 360; }

void FireBallScript::OnFrame() {
  constexpr float kDimmest = 0.8f;
  // The angle gains 40 degrees a frame on average, whatever the frame rate.
  glowAngle_ = std::fmod(glowAngle_ + QBRandom::Range(-10.f, 90.f), 360.f);
  const float wave = QBMath::ProgressInIntervall(QBMath::Sin(glowAngle_), -1, 1);
  const float glow = kDimmest + wave * (1 - kDimmest);
  renderer_.material(1).color = {glow, glow, glow, glow};
}

}  // namespace scoopwell
