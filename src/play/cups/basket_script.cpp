/*
 * Ties a cup to its ball's shared `BallItem`, paints it from the ball's palette, and narrows what
 * `CupScript` does for hits and edit mode. `Setup` must run first, because `HiliteBasket` reads
 * the item without a null check.
 */
#include "play/cups/basket_script.h"

#include "core/game_globals.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/common/blast.h"
#include "play/common/edit_marker.h"
#include "play/elements/fire/flamable_script.h"
#include "play/obstacles/bombs/bomb_script.h"

namespace scoopwell {

void BasketScript::Setup(BallScript& ball, int ballIndex) {
  ballItem = ball.ballItem;
  // Settles the colour that the paint below uses as its palette index; a special item keeps the
  // basket colour it came with.
  if (!ballItem->special) ballItem->basketColor = ballItem->ballColor;
  index = ballIndex;
  type = ballItem->basketType;
  flamableScript = node().Get<FlamableScript>();
  if (renderer) ball.palette.Paint(*renderer, static_cast<int>(ballItem->basketColor));
  // Follows the painting, so that the glow it records belongs to the painted cup.
  FinishSetup();
}

void BasketScript::HiliteBasket() {
  if (!ballItem->isFull) CupScript::HiliteBasket();
}

void BasketScript::BombDidExplode(const BombScript& bomb) {
  if (!flamableScript || !flamableScript->isBurning()) return;
  const Blast blast = Blast::At(XY(node().position()), XY(bomb.node().position()), bomb.scale(),
                                Blast::kReach * bomb.scale(), Blast::kBallNearest);
  Log("BombForce:  {}", blast.strength);
  flamableScript->FeelBlast(blast);
}

void BasketScript::EditModeBegan() {
  // Wide and deep enough to hold the cup and its ball.
  if (!GameGlobals::editorHandles) MarkForEditing(*this, wireframe_, {5, 5, 8});
  CupScript::EditModeBegan();
}

void BasketScript::EditModeEnded() {
  if (wireframe_) wireframe_->Destroy();
  CupScript::EditModeEnded();
}

}  // namespace scoopwell
