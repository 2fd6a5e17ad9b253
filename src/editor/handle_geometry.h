// The arithmetic of the editor's drag knobs, apart from the window that draws them: which knobs a
// kind has, what a drag of each one does to the record, where the outline dots of a kind stand,
// and moving a polygon's origin. Lengths are board units, angles degrees counter-clockwise.
#pragma once

#include <vector>

#include "core/model/obstacle.h"
#include "platform/base/math.h"
#include "platform/base/named_enum.h"

namespace scoopwell {

// The knob set of a kind, as the play objects size their handles.
SCOOPWELL_NAMED_ENUM(EditorHandleType, Pos, PosRot, PosRotWidth, PosRotWidthHeight,
                     PosRotWidthRadius, PosRotWidthHeightRadius, PosRotWidthOffset, PosBallRadius,
                     PosRadius, PosRotRadius, Polygon, PolygonRot);

// What a knob changes. The position knob is the object itself.
SCOOPWELL_NAMED_ENUM(Knob, Rotate, Width, Height, Radius, Scale, ArcLength, Point);

struct KnobSet {
  bool rotate = false;
  bool width = false;
  bool height = false;
  bool radius = false;
  bool scale = false;
  bool arc = false;
  bool points = false;
};

// The kinds that show a dotted outline of what they cut or sweep.
bool HasStroke(ObstacleType type);
// Of those, the ones whose outline is the circle their turning part sweeps.
bool IsSweptKind(ObstacleType type);

EditorHandleType HandleTypeOf(const Obstacle& obstacle);
KnobSet KnobsOf(EditorHandleType type);

// The area that an object's handle answers to, around its middle and on its own axes: a width
// and a height, a corner radius, and a lift along the up axis. A width of 0 makes it a circle of
// that radius; all 0, only the knob on its position.
using HandleArea = Vec4;
HandleArea HandleAreaOf(const Obstacle& obstacle);
// A pink ball's handle hugs it, as its size is the designer's; the others are all alike.
HandleArea BallHandleArea(bool pink, float radius);
HandleArea CupHandleArea();
// Whether a point, relative to the handle's middle on its axes, lies in the area.
bool InHandleArea(const HandleArea& area, Vec2 local);

// A water box grows from its lower left corner, the other sized kinds from their middle.
bool GrowsFromCorner(ObstacleType type);

// Where the handle of an obstacle stands: a trapdoor turns about its hinge, the rest about `pos`.
Vec2 HandleAnchor(const Obstacle& obstacle);
// Puts the handle of an obstacle at `anchor`, keeping its size and turn.
void PlaceAtAnchor(Obstacle& obstacle, Vec2 anchor);

// The step that a dragged position snaps to: the grid and Shift together give half units, either
// alone whole units, neither hundredths.
float PositionStep(bool grid, bool shift);
Vec2 SnapPosition(Vec2 point, bool grid, bool shift);

// What a knob drag started from. `passed` is set once the drag has gone past its dead zone.
struct KnobGrab {
  Knob knob = Knob::Rotate;
  int point = 0;
  // The pointer on the board, and the knob's own place, when it was pressed.
  Vec2 grabbedAt{0, 0};
  Vec2 knobAt{0, 0};
  Obstacle start;
  float seconds = 0;
  bool passed = false;
  // The pointer has left the spot where it pressed the knob.
  bool moved = false;
  // The press took a copy of the obstacle along, which the release stores whatever the drag did.
  bool copied = false;
};

// Changes the record as the knob, dragged to `board` after `seconds`, says; true when the record
// changed. `snap` is the grid or Shift, `shift` Shift alone (points snap like positions). A knob
// that is pressed and let go where it was pressed changes nothing, not even by snapping.
bool DragKnob(Obstacle& obstacle, KnobGrab& grab, Vec2 board, float seconds, bool grid, bool shift);

// The outline dots of an outline kind, on the board; empty for every other kind.
std::vector<Vec2> OutlineDots(const Obstacle& obstacle);

// Moves the origin of a polygon kind to `origin` and its points the other way, so that the outline
// stays where it is on the board.
void MovePivot(Obstacle& obstacle, Vec2 origin);

}  // namespace scoopwell
