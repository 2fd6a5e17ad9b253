/*
 * Builds the still models of a section once and hands out the same ones afterwards. SceneryOf
 * picks the function that makes the wanted part. Wall lays its stones in rows, while the other
 * parts go through a Scatterer, which FurnishBand uses to fill a band of the world in three
 * chunks, a middle and two sides. Every prop that is placed takes ground from the later ones, so
 * whatever has to stay clear, such as the path, must be reserved before the furnishing starts.
 */
#include "screens/world/templates/scenery.h"

#include <algorithm>
#include <map>

#include "core/geometry/smoothing.h"
#include "platform/render/shapes.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/templates/modeller.h"
#include "screens/world/templates/places.h"
#include "screens/world/templates/props.h"

namespace scoopwell {
namespace {

using Chunks = std::vector<SceneryChunk>;

constexpr float kHalfHeight = NewStageScript::kStageHeight / 2;
// How far to either side a phone sees, and a tablet.
constexpr float kNearSide = 9.6f;
constexpr float kFarSide = 20;
constexpr float kGateHalfWidth = 3;
// What the path and its buttons keep free on either side.
constexpr float kPathClearance = 1.3f;
// A thing hides the ground behind it for this share of its height.
constexpr float kHiddenShare = 0.62f;
constexpr int kTries = 150;
// Round the scratch card's button and its name.
constexpr float kScratchClearance = 2.8f;

SceneryChunk Finished(Modeller& modeller) {
  return {std::move(modeller.solids), std::move(modeller.shadows)};
}

// Finds free spots for props, the same ones every time.
class Scatterer {
 public:
  void KeepFree(Vec2 center, float radius) { taken_.push_back({center, radius}); }

  SceneryChunk Furnish(const Rect& area, const std::vector<Prop>& props, float share) {
    // Each chunk gets the next seed, so that chunks of one scatterer differ from each other.
    Modeller modeller(++seed_);
    for (const Prop& prop : props) {
      // The random part turns a fraction into a chance of one more. A count of 2 at a share of 0.6
      // gives 1.2 to 2.19, so one prop or two. Stopping at 0.99 keeps a whole 2 from becoming 3.
      const int count = static_cast<int>(prop.count * share + modeller.Random(0, 0.99f));
      for (int i = 0; i < count; ++i) Put(prop, area, modeller);
    }
    return Finished(modeller);
  }

 private:
  struct Circle {
    Vec2 center;
    float radius;
  };

  bool IsFree(Circle circle) const {
    return std::ranges::none_of(taken_, [&](const Circle& other) {
      // Circles that just touch are still free.
      return glm::distance(circle.center, other.center) < circle.radius + other.radius;
    });
  }

  void Put(const Prop& prop, const Rect& area, Modeller& modeller) {
    const float size = prop.size * modeller.Random(0.92f, 1.1f);
    const float radius = prop.radius * size;
    // A prop that finds no spot in all its tries is left out.
    for (int attempt = 0; attempt < kTries; ++attempt) {
      // The first tries keep a whole prop inside the area; later ones let it hang over the sides.
      const float inset = attempt < kTries * 2 / 3 ? 1 + radius : 0;
      const Vec2 spot(modeller.Random(area.min.x + inset, area.max.x - inset),
                      modeller.Random(area.min.y + radius, area.max.y - radius));
      const Circle foot{spot, radius};
      // The ground that the upper part of the prop hides. It is checked and taken like the foot,
      // which keeps props from covering one another.
      const Circle top{spot + Vec2(0, prop.height * size * kHiddenShare), radius * 0.55f};
      if (!IsFree(foot) || !IsFree(top)) continue;
      taken_.insert(taken_.end(), {foot, top});
      modeller.MoveTo(spot, modeller.Random(-28, 28), size);
      return prop.build(modeller);
    }
  }

  std::vector<Circle> taken_;
  int seed_ = 0;
};

// The middle of a band across the world, and then its two sides.
Chunks FurnishBand(Scatterer& scatterer, float bottom, float top, const std::vector<Prop>& props) {
  // Counts hold in full for a band as high as the one in Decorations; any other height gets its
  // proportion.
  const float share = (top - bottom) / (2 * kHalfHeight - 2);
  Chunks chunks{scatterer.Furnish({{-kNearSide, bottom}, {kNearSide, top}}, props, share)};
  // The sides run from -20 to -8.6 and from 8.6 to 20. They reach 1 into the middle chunk, which
  // makes up for the margin of 1 that the first tries leave at an edge.
  for (const float left : {-kFarSide, kNearSide - 1}) {
    const Rect side{{left, bottom}, {left + kFarSide - kNearSide + 1, top}};
    chunks.push_back(scatterer.Furnish(side, props, share * 0.6f));
  }
  return chunks;
}

Chunks Decorations(const Place& place) {
  Scatterer scatterer;
  // Circles of radius 1.3 around points about 0.6 apart overlap into one unbroken lane.
  for (const Vec3& point : SmoothLine(place.PathPoints(), 0.6f)) {
    scatterer.KeepFree(XY(point), kPathClearance);
  }
  scatterer.KeepFree({0, -kHalfHeight}, kGateHalfWidth + 1);
  scatterer.KeepFree({0, kHalfHeight}, kGateHalfWidth + 0.5f);
  scatterer.KeepFree(XY(place.ScratchSpot()) - Vec2(0, 0.8f), kScratchClearance);
  return FurnishBand(scatterer, 1 - kHalfHeight, kHalfHeight - 1, place.props);
}

Chunks Forecourt(const Place& place) {
  Scatterer scatterer;
  for (float y = -kHalfHeight; y > -2 * kHalfHeight; y -= 2) scatterer.KeepFree({0, y}, 3.6f);
  // The place has its landmark already.
  const std::vector<Prop> props(place.props.begin() + 2, place.props.end());
  return FurnishBand(scatterer, -2 * kHalfHeight + 3, -kHalfHeight - 1, props);
}

Chunks Wall(const Place& place) {
  constexpr float kBlock = 1.5f;
  static const Mesh kStone = shapes::RoundedBox({kBlock, 1, 1}, 0.2f, 1);
  Chunks chunks;
  for (const float side : {-1.f, 1.f}) {
    for (const Vec2& stretch : {Vec2(kGateHalfWidth + 0.5f, 12.5f), Vec2(12.5f, 2 * kFarSide)}) {
      Modeller m(chunks.size());
      // The near stretch, from 3.5 to 12.5, takes six blocks of 1.5, and the far one carries on at
      // 12.5 in the same step.
      for (float x = stretch.x; x < stretch.y; x += kBlock) {
        m.MoveTo({side * x, -kHalfHeight}, m.Random(-5, 5));
        m.Add(kStone, {.position = {0, 0.3f, 0},
                       .scale = {1, m.Random(0.9f, 1.5f), 1},
                       .color = place.wallColor.Shaded(m.Random(0.9f, 1.08f))});
      }
      // A cloud's shadow would fall on the ground of the section below, which has another colour.
      Mesh shadows = m.shadows;
      const float x = stretch.x < kNearSide ? m.Random(7.6f, 8.6f) : 14;
      m.MoveTo({side * x, -kHalfHeight - 1.2f + 0.6f * side}, m.Random(-15, 15),
               m.Random(0.9f, 1.1f));
      props::Cloud(m);
      chunks.push_back({std::move(m.solids), std::move(shadows)});
    }
  }
  return chunks;
}

SceneryChunk SignBoard() {
  const Vec3 foot{0, 1.5f, -0.9f}, lean{40, 0, 0};
  Modeller m;
  // The writing is placed by kSignFace, which holds numbers of its own, so moving or tilting the
  // board means changing that as well.
  m.MoveTo({0, -8});
  m.Box(foot, {kSignSize.x + 0.9f, kSignSize.y + 0.7f, 0.3f}, props::kWood, lean);
  m.Box(foot + FromEuler(lean) * Vec3(0, 0.3f, -0.05f),
        {kSignSize.x + 0.3f, kSignSize.y + 0.1f, 0.3f}, props::kIvory, lean);
  for (const float x : {-2.8f, 2.8f}) m.Box({x, 0, -0.2f}, {0.5f, 1.9f, 0.5f}, props::kBark);
  for (const Vec2& spot : {Vec2(-5.2f, -11), Vec2(-6.4f, -9.4f), Vec2(4.6f, -11.6f)}) {
    m.MoveTo(spot, m.Random(-30, 30));
    props::TrafficCone(m);
  }
  m.MoveTo({6.2f, -8.6f});
  props::Spade(m);
  return Finished(m);
}

std::vector<Prop> Mist(const Place& place) {
  // The last prop of the place joins the clouds, so its list must not be empty.
  return {{props::Cloud, 2, 0, 4, 1.3f}, {props::Cloud, 2, 0, 3, 0.8f}, place.props.back()};
}

Chunks Beyond(const Place& place) {
  Scatterer scatterer;
  return FurnishBand(scatterer, kHalfHeight, 2.2f * kHalfHeight, Mist(place));
}

Chunks ComingSoon(const Place& place) {
  Scatterer scatterer;
  // The board, cones and spade of SignBoard stand within this circle. They are added without
  // asking the scatterer, so the circle has to follow if they move.
  scatterer.KeepFree({0, -9}, 7.5f);
  Chunks chunks = FurnishBand(scatterer, 1 - kHalfHeight, kHalfHeight - 1, Mist(place));
  chunks.push_back(SignBoard());
  return chunks;
}

}  // namespace

const Chunks& SceneryOf(const Place& place, SceneryPart part) {
  // In the order of SceneryPart, whose value is the index.
  constexpr Chunks (*kMakers[])(const Place&) = {Wall, Decorations, Forecourt, Beyond, ComingSoon};
  // Keyed by address, so a Place has to stay where it is. Adding to a std::map leaves its other
  // entries in place, so references handed out earlier remain valid.
  static std::map<std::pair<const Place*, SceneryPart>, Chunks> made;
  Chunks& chunks = made[{&place, part}];
  if (chunks.empty()) chunks = kMakers[static_cast<int>(part)](place);
  return chunks;
}

}  // namespace scoopwell
