/*
 * Plays touches on a canvas and checks who hears them and what counts as a control. Fingers go
 * through the input and the UI, which pick a target and call its pointer hooks; a log component
 * writes these down in order, and buttons add their names to `clicks`. The list of controls is
 * held against what a tap really reaches, with covered, masked or faded buttons. Other tests cover
 * handlers that destroy their own button, targets in the 3D world, a slider and a text field.
 */
#include "platform/render/camera.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace scoopwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct HookLog : Component {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  void OnDragBegin(const PointerEvent&) override { heard += "begin "; }
  void OnDrag(const PointerEvent&) override { heard += "drag "; }
  void OnDragEnd(const PointerEvent&) override { heard += "end "; }

  std::string Take() { return std::exchange(heard, ""); }

  std::string heard;
};

class PointerTest : public UiFixture {
 protected:
  Button& AddButton(Node& parent, const std::string& name, Vec2 position = {},
                    Vec2 size = {100, 60}) {
    auto& button = AddRect(parent, name, position, size).Add<Button>();
    button.clicked.Subscribe(&button, [this, name] { clicks.push_back(name); });
    return button;
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerTest, ADragTakesThePressFromAButtonOnlyInsideADraggableArea) {
  Node& pager = AddRect(canvas, "pager", {}, {300, 200});
  auto& area = pager.Add<TouchArea>(TouchArea::Drags::Yes);
  auto& pagerLog = pager.Add<HookLog>();
  auto& buttonLog = AddButton(pager, "cell").node().Add<HookLog>();

  struct Case {
    bool draggable;
    std::vector<Vec2> stroke;
    std::string button, pager;
  };
  // The button reaches 50 to either side. In a draggable area a move of 5 is still a click, but at
  // 20 the pager takes the press for good, so coming back gives no click. With the area disabled,
  // a move of 30 stays on the button and clicks. A move to 90 leaves it and does not click, unless
  // the finger returns before it lifts.
  for (const Case& c :
       {Case{true, {{0, 0}, {5, 0}}, "down up click ", ""},
        Case{true, {{0, 0}, {20, 0}, {0, 0}}, "down exit up ", "begin drag drag end "},
        Case{false, {{0, 0}, {30, 0}}, "down up click ", ""},
        Case{false, {{0, 0}, {90, 0}}, "down exit up ", ""},
        Case{false, {{0, 0}, {90, 0}, {0, 0}}, "down exit up click ", ""}}) {
    area.SetEnabled(c.draggable);
    Stroke(c.stroke);
    EXPECT_EQ(buttonLog.Take(), c.button);
    EXPECT_EQ(pagerLog.Take(), c.pager);
  }
}

TEST_F(PointerTest, AHandlerMayDestroyItsButtonOrLoadAnotherScene) {
  Button& doomed = AddButton(canvas, "doomed");
  doomed.clicked.Subscribe(&doomed, [&] { doomed.node().Destroy(); });
  const std::string& heard = doomed.node().Add<HookLog>().heard;
  Finger(TouchPhase::Began, {});
  input.ReportTouch(0, TouchPhase::Ended, Pixel({}));
  input.BeginFrame();
  // Input and UI are stepped by hand, without a whole frame, because `heard` refers into the
  // component of the destroyed node and is read right after this. It lacks "click" since the
  // button's own handler destroyed the node first.
  ui.HandleInput();
  EXPECT_EQ(heard, "down up ");
  RunFrames(1);

  scene.Register("Other", [](Node&) {});
  Button& reload = AddButton(canvas, "reload");
  reload.clicked.Subscribe(&reload, [&] { scene.Load(0); });
  AddButton(canvas, "held", {0, 200});
  const Vec2 held = Pixel({0, 200});
  // A second finger holds this button while the tap of the first loads another scene. Its release
  // then finds the button gone and must click nothing.
  Finger(TouchPhase::Began, {0, 200}, 1);
  Tap({});
  input.ReportTouch(1, TouchPhase::Ended, held);
  Frame();
  EXPECT_THAT(clicks, ElementsAre("doomed", "reload"));
  EXPECT_THAT(ControlNames(), IsEmpty());
}

TEST_F(PointerTest, WhatCannotBeTappedIsNotListed) {
  const std::pair<const char*, void (*)(Node&)> obstacles[] = {
      {"covered",
       [](Node& group) {
         // Placed after the button, so it lies on top. It spans -40 to 160 in height and the
         // button -30 to 30.
         AddRect(group, "cover", {}, {200, 200}).Add<TouchArea>();
       }},
      {"disabled", [](Node& group) { group.child(0).Get<Button>()->interactable = false; }},
      {"locked", [](Node& group) { group.Add<CanvasGroup>().interactable = false; }},
      {"faded", [](Node& group) { group.Add<CanvasGroup>().alpha = 0; }},
      {"masked", [](Node& group) { group.Add<RectMask>(); }},
      {"shrunk", [](Node& group) { group.SetScale(0); }},
      {"off screen", [](Node& group) { RectTransform::Of(group).SetAnchoredX(400); }}};
  for (const auto& [name, obstruct] : obstacles) {
    // The offsets cancel out, so the button sits at the centre of the canvas, where the tap goes.
    // It lies wholly outside its small group, which is why a mask on the group hides it.
    Node& group = AddRect(canvas, "group", {0, 60}, {10, 10});
    AddButton(group, name, {0, -60});
    EXPECT_THAT(ControlNames(), ElementsAre(name));
    obstruct(group);
    Tap({});
    EXPECT_THAT(ControlNames(), IsEmpty()) << name;
    group.Destroy();
  }
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, APartlyCoveredControlIsListedWhereAPressReachesIt) {
  AddButton(canvas, "below");
  AddButton(canvas, "small", {}, {20, 20});
  const std::vector<ControlInfo> controls = ui.Controls();
  // The small button covers the middle of the large one, so the position listed for "below" cannot
  // be its centre. Positions are in pixels and are turned into canvas units for the tap.
  for (const ControlInfo& control : controls) Tap(XY(canvas.ToLocal({control.position, 0})));
  EXPECT_THAT(clicks, ElementsAre("below", "small"));
}

TEST_F(PointerTest, ASmallControlIsEasierToHitButNotAtItsNeighboursCost) {
  AddButton(canvas, "large", {-60, 0});
  AddButton(canvas, "small", {}, {20, 20});
  // The small button ends at 10 and the large one at -10. Both taps are 8 units outside the small
  // one: on the free side it still gets the tap, on the other side the tap is inside its
  // neighbour.
  Tap({18, 0});
  Tap({-18, 0});
  EXPECT_THAT(clicks, ElementsAre("small", "large"));
}

TEST_F(PointerTest, AFingerStaysWithWhatItFirstTouchedAndTwoFingersClickOnce) {
  AddButton(canvas, "button");
  Finger(TouchPhase::Began, {}, 0);
  Finger(TouchPhase::Began, {}, 1);
  Finger(TouchPhase::Began, {0, 200}, 2);
  // This finger began on empty canvas, so sliding onto the button neither presses it nor makes the
  // UI its owner.
  Finger(TouchPhase::Moved, {}, 2);
  EXPECT_TRUE(ui.OwnsFinger(1));
  EXPECT_FALSE(ui.OwnsFinger(2));
  for (int finger : {0, 1, 2}) Finger(TouchPhase::Ended, {}, finger);
  EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(PointerTest, TheNearestWorldTargetIsPressedUnlessTheCanvasIsInTheWay) {
  scene.top().AddChild("Camera").Add<Camera>();
  Node& far = scene.top().AddChild("far");
  far.SetPosition({0, 0, 20});
  far.SetScale(4);
  far.Add<PointerTarget>(Vec3(2));
  Node& near = scene.top().AddChild("near");
  near.SetPosition({0, 0, 10});
  near.Add<PointerTarget>(0.25f);
  auto& farLog = far.Add<HookLog>();
  auto& nearLog = near.Add<HookLog>();
  EXPECT_THAT(ControlNames(), ElementsAre("far", "near"));

  Tap({});
  EXPECT_EQ(nearLog.Take(), "down up click ");
  Stroke({{100, 0}, {100, 30}});
  EXPECT_EQ(farLog.Take(), "down exit up ");
  Tap({170, 0});
  // Covers the whole canvas, so it takes the tap and both targets drop out of the list.
  AddRect(canvas, "dim", {}, {400, 700}).Add<TouchArea>();
  Tap({});
  EXPECT_EQ(nearLog.Take() + farLog.Take(), "");
  EXPECT_THAT(ControlNames(), IsEmpty());
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
  auto& slider = AddRect(canvas, "slider", {}, {200, 30}).Add<Slider>();
  slider.wholeNumbers = true;
  slider.SetRange(1, 21);
  std::vector<float> values;
  slider.changed.Subscribe(&slider, [&](float value) { values.push_back(value); });
  // The slider is 200 wide for 20 whole values, 10 units each, starting at -100. A finger at 2
  // gives 1 + 10.2, rounded to 11, and 51 gives 16 even though the finger is far above the slider.
  // 170 is past the end and stops at 21.
  Stroke({{2, 0}, {51, 80}, {170, 0}});
  EXPECT_THAT(values, ElementsAre(11, 16, 21));
}

TEST_F(PointerTest, AFieldEditsWholeCharactersAndNeverShowsAPassword) {
  Node& node = AddRect(canvas, "password", {}, {200, 40});
  auto& field = node.Add<InputField>();
  field.label = &node.Add<Text>();
  field.isPassword = true;
  const auto type = [&](const char* text) {
    input.ReportText(text);
    Frame();
  };
  type("early");
  Tap({});
  // Text typed before the field was tapped is dropped. Backspace must remove the last character
  // with all its three bytes, and the tap elsewhere ends the editing before "late" arrives.
  type("aé語");
  input.ReportKey(Key::Backspace, true);
  Frame();
  Tap({0, 200});
  type("late");
  EXPECT_EQ(field.text(), "aé");
  // Two dots for two characters, although "aé" takes three bytes.
  EXPECT_THAT(ui.VisibleTexts(), ElementsAre("••"));
}

}  // namespace
}  // namespace scoopwell
