/*
 * Checks where rectangles end up on the screen, how groups place their children, and that
 * animations give a node its own pose back. Anchors are tested by resizing the screen after moving
 * a node, groups by switching one group through several arrangements, and animations by ending
 * them in different ways. The expected numbers can be worked out by hand from the sizes given.
 */
#include "platform/ui/animator.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_fixture.h"

namespace scoopwell {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndAMovedNodeKeepsItsNewPlace) {
  Node& node = canvas.AddChild("corner");
  RectTransform& rect = RectTransform::Of(node);
  rect.SetPlacement({Vec2(1), Vec2(1), Vec2(1), {-10, -10}, {40, 20}});
  EXPECT_EQ(rect.ScreenBounds(), (Rect{{650, 1274}, {730, 1314}}));

  node.SetPosition2D({700, 1300});
  device.screenSize = {1000, 667};
  Frame();
  // At first one unit is two pixels on a screen of 750 by 1334. The node was moved to 50 and 34
  // pixels from the top right corner, which is 25 and 17 units. On the new screen a unit is one
  // pixel, so its right edge lies at 1000 - 25 = 975.
  EXPECT_EQ(rect.anchoredPosition(), Vec2(-25, -17));
  EXPECT_EQ(rect.ScreenBounds(), (Rect{{935, 630}, {975, 650}}));

  rect.SetOffsets(rect.offsetMin() + Vec2(15, 0), rect.offsetMax());
  EXPECT_EQ(rect.ScreenBounds(), (Rect{{950, 630}, {975, 650}}));
}

TEST_F(LayoutTest, GroupsArrangeTheirActiveChildren) {
  using Flow = Arrangement::Flow;
  Node& group = AddRect(canvas, "group", {}, {100, 100});
  Node& first = AddRect(group, "first", {}, {40, 20});
  AddRect(group, "hidden", {}, {90, 90}).SetActive(false);
  AddRect(group, "background", {}, {90, 90}).Add<IgnoreLayout>();
  AddRect(group, "second", {}, {20, 20});
  Node& last = AddRect(group, "last", {}, {20, 10});
  auto& layout = group.Add<LayoutGroup>(Arrangement{});

  struct Case {
    Arrangement arrangement;
    Vec2 first, last, size;
  };
  // Three children count, as the inactive and the ignored one take no room. The row is 40 + 5 + 20
  // + 5 + 20 = 90 wide and centred, so it starts at -45 and its first child's centre is at -25.
  // The grid starts in the top left corner. The column fits the group to its content: 50 of
  // children, 10 of spacing and 20 of padding make 80.
  for (const Case& c :
       {Case{{Flow::Row, 5}, {-25, 0}, {35, 0}, {100, 100}},
        Case{{Flow::Grid, 10, {}, {0, 1}, 2}, {-30, 40}, {-40, 15}, {100, 100}},
        Case{{Flow::Column, 5, {0, 10}, Vec2(0.5f), 1, true}, {0, 20}, {0, -25}, {100, 80}}}) {
    layout.arrangement = c.arrangement;
    UpdateLayout(group);
    EXPECT_EQ(XY(first.localPosition()), c.first);
    EXPECT_EQ(XY(last.localPosition()), c.last);
    EXPECT_EQ(RectTransform::Of(group).size(), c.size);
  }
}

TEST_F(LayoutTest, AnAnimationLeavesItsNodeAsItFoundItHoweverItEnds) {
  Node& node = AddRect(canvas, "badge", {10, 0}, {20, 20});
  node.SetScale(2);
  // The pose is relative to the node's own: at scale 2 it must grow beyond 2, which 1 + t alone
  // could not reach.
  const auto grow = [](Pose& pose, float t) { pose = {{0, 8 * t, 0}, {}, Vec3(1 + t)}; };
  auto& animator = node.Add<Animator>();
  animator.AddState("Once", {0.5f, grow, "Idle"}).AddState("Loop", {0.2f, grow, "Loop"});

  const std::pair<const char*, Action> endings[] = {{"Once", [&] { RunFrames(10); }},
                                                    {"Loop", [&] { animator.SetTrigger("Idle"); }},
                                                    {"Loop", [&] { node.SetActive(false); }}};
  for (const auto& [state, end] : endings) {
    animator.Play(state);
    RunFrames(3);
    // Starts over while the node is already moved and grown. If that state were taken for the
    // resting pose, the node would end up larger than 2.
    animator.Play(state);
    RunFrames(29);
    EXPECT_GT(node.scale().x, 2);
    EXPECT_GT(node.localPosition().y, 0);
    end();
    EXPECT_EQ(node.scale(), Vec3(2));
    EXPECT_EQ(node.localPosition(), Vec3(10, 0, 0));
  }
}

}  // namespace
}  // namespace scoopwell
