/*
 * Moves and scales one prize through its routines. Setup places it, Open pops it up, and Win or
 * Hide ends it by setting `done`, after which Open does nothing. Both also stop the opening, so
 * that two routines don't write the scale at once.
 */
#include "rewards/scratch/scratch_prize_script.h"

#include "core/math/qb_lerp.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/node.h"
#include "play/obstacles/markers/scratch_box_script.h"

namespace scoopwell {
namespace {

constexpr float kOpenFromScale = 1.5f;
constexpr float kOpenSeconds = 1;
constexpr float kWinSeconds = 0.4f;
constexpr float kHideSeconds = 0.3f;

}  // namespace

void ScratchPrizeScript::OnStart() { party = node().GetInChildren<ParticleEmitter>(); }

void ScratchPrizeScript::Setup(ScratchBoxScript& newBox, Vec3 pos, std::string name, bool winner) {
  box = &newBox;
  prizeName = std::move(name);
  winning = winner;
  node().SetPosition(pos);
}

void ScratchPrizeScript::Open() {
  if (done) return;
  opened = true;
  // An inactive node skips the animation and takes its final scale directly.
  if (!node().activeInScene()) return node().SetScale(1);
  StartRoutine(opening_, OpenCR());
}

Routine ScratchPrizeScript::OpenCR() {
  co_await Animate(kOpenSeconds, [&](float t) {
    // Falls from 1.5 to 1 with a bounce, over one second.
    node().SetScale(QBLerp::EaseOutBounce(kOpenFromScale, 1.f, t, kOpenSeconds));
  });
  node().SetScale(1);
}

void ScratchPrizeScript::Win(Vec3 pos) {
  done = true;
  // A win can come before OnStart has looked for the emitter.
  if (!party) party = node().GetInChildren<ParticleEmitter>();
  if (party) party->Play();
  opening_.Stop();
  if (node().activeInScene()) StartRoutine(winning_, WinCR(pos));
}

Routine ScratchPrizeScript::WinCR(Vec3 pos) {
  // The opening may have been stopped halfway, at some scale other than 1.
  node().SetScale(1);
  const Vec3 from = node().position();
  co_await Animate(kWinSeconds, [&](float t) {
    node().SetPosition(QBLerp::EaseOutCubic(from, pos, t, kWinSeconds));
  });
  node().SetPosition(pos);
}

void ScratchPrizeScript::Hide() {
  done = true;
  opening_.Stop();
  if (!node().activeInScene()) return node().SetScale(0);
  StartRoutine(hiding_, HideCR());
}

Routine ScratchPrizeScript::HideCR() {
  co_await Animate(kHideSeconds, [&](float t) {
    node().SetScale(QBLerp::EaseInOutCubic(1.f, 0.f, t, kHideSeconds));
  });
  node().SetScale(0);
}

void ScratchPrizeScript::HideNow() {
  done = true;
  opening_.Stop();
  // A shrinking under way would otherwise go on writing its own scale over the 0.
  hiding_.Stop();
  node().SetScale(0);
}

}  // namespace scoopwell
