// A recorded way to solve a level: the finger strokes, and what moved between them. Positions and
// angles are whole hundredths of a board unit and of a degree.
#pragma once

#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

// Both are stored by number. `Default` is an object's pose; the other actions are events.
enum class PlaybackItem { ball, obstacle, basket };
enum class PlaybackAction {
  Default,
  Explode,
  EnterBasket,
  Bump,
  PowerUp,
  Pickup,
  FireOn,
  FireOff,
  FireDone
};

struct SolutionPlayback {
  SolutionPlayback() = default;
  SolutionPlayback(PlaybackItem item, int index, Vec2 position, float degrees,
                   PlaybackAction action = PlaybackAction::Default);

  Vec2 ToVector2() const;
  Vec3 ToVector3(float z) const { return {ToVector2(), z}; }
  Vec3 ToEulerAngle() const;

  bool operator==(const SolutionPlayback&) const = default;

  PlaybackItem item = PlaybackItem::ball;
  // The index of the ball item or the obstacle in the built level.
  int i = 0;
  int x = 0;
  int y = 0;
  // For `PowerUp`, the index of the receiving ball stands here in place of an angle.
  int angle = 0;
  PlaybackAction action = PlaybackAction::Default;
};

// What happened in one physics step.
struct SolutionPlaybackFrame {
  bool operator==(const SolutionPlaybackFrame&) const = default;

  std::vector<SolutionPlayback> pList;
};

// One position of the finger.
struct DragPos {
  DragPos() = default;
  explicit DragPos(Vec2 position);

  Vec2 ToVector2() const;

  bool operator==(const DragPos&) const = default;

  int x = 0;
  int y = 0;
};

// One stroke, after the steps that led up to it.
struct SolutionSection {
  bool operator==(const SolutionSection&) const = default;

  std::vector<SolutionPlaybackFrame> playbackFrames;
  std::vector<DragPos> dragList;
};

struct Solution {
  bool operator==(const Solution&) const = default;

  // The last section of a finished recording has no stroke.
  std::vector<SolutionSection> sectionList;
};

}  // namespace scoopwell
