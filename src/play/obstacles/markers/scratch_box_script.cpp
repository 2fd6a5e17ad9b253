/*
 * Ties a box to its record and then reports it to the scratch card, if there is one.
 */
#include "play/obstacles/markers/scratch_box_script.h"

#include "core/model/obstacle.h"
#include "rewards/scratch/scratch_game_view.h"

namespace scoopwell {

void ScratchBoxScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  MarkerScript::Setup(std::move(record), obstacleIndex);
  // Comes after the base setup, because pos() reads the record stored there.
  if (ScratchGameView::instance) ScratchGameView::instance->Add(*this);
}

Vec2 ScratchBoxScript::pos() const { return obstacle->pos; }

}  // namespace scoopwell
