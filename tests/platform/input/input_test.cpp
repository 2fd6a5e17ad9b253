/*
 * Reports touches and keys between frames and checks what each frame then shows. Reports wait
 * until BeginFrame lets them out, so a press and a release that arrive together are still seen in
 * separate frames.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace scoopwell {
namespace {

using enum TouchPhase;

TEST(InputTest, AFlickWithinOneFrameIsSeenWhole) {
  Input input;
  input.ReportTouch(0, Began, {0, 0});
  input.ReportTouch(0, Moved, {3, 0});
  input.ReportTouch(0, Moved, {5, 1});
  input.ReportTouch(0, Ended, {5, 1});
  input.ReportTouch(0, Began, {9, 9});
  // The two moves merge into one delta, {3, 0} + {2, 1} = {5, 1}, while each change of phase gets
  // a frame of its own. The fifth frame has no report left, so the finger is stationary.
  const std::pair<TouchPhase, Vec2> frames[] = {
      {Began, {}}, {Moved, {5, 1}}, {Ended, {}}, {Began, {}}, {Stationary, {}}};
  for (const auto& [phase, delta] : frames) {
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, phase);
    EXPECT_EQ(input.touches()[0].delta, delta);
  }
}

TEST(InputTest, ASecondFingerNeverTakesOverThePointer) {
  Input input;
  input.ReportTouch(1, Began, {1, 1});
  input.ReportTouch(2, Began, {2, 2});
  input.ReportTouch(1, Ended, {1, 1});
  input.BeginFrame();
  EXPECT_TRUE(input.pointerPressed());
  input.BeginFrame();
  EXPECT_TRUE(input.pointerReleased());
  input.BeginFrame();
  // Finger 2 is still down, yet the pointer stays released where finger 1 left it.
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), Vec2(1, 1));
}

TEST(InputTest, LosingFocusLetsGoOfFingersAndKeys) {
  Input input;
  input.ReportTouch(0, Began, {});
  input.ReportKey(Key::LeftAlt, true);
  input.ReleaseEverything();
  input.BeginFrame();
  EXPECT_TRUE(input.WasPressed(Key::LeftAlt));
  input.BeginFrame();
  EXPECT_EQ(input.touches()[0].phase, Canceled);
  EXPECT_FALSE(input.IsHeld(Key::LeftAlt));
}

}  // namespace
}  // namespace scoopwell
