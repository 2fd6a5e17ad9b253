/*
 * Drives coroutines that belong to a component through whole frames, and checks when their waits
 * end and what ends the routines. Starting a routine runs it at once up to its first wait, and
 * later frames resume it. The actor records progress in a counter and two lists, which the tests
 * read once the frames have run. A routine may also be ended from within its own body, by a stop,
 * a replacement or the loss of its owner.
 */
#include "platform/scene/routine.h"

#include <gmock/gmock.h>

#include "platform/scene/scene_fixture.h"

namespace scoopwell {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

struct Actor : Component {
  Routine Count_CR() {
    while (true) {
      ++count;
      co_await NextFrame();
    }
  }
  // Keeps a local that owns memory, which the sanitizers would miss if it were freed early.
  Routine Do_CR(Action action) {
    const std::string local(100, 'x');
    co_await NextFrame();
    // The action may stop this very routine or destroy its owner. The lines up to the next wait
    // still run and use both the local and `count`, so neither may be freed before that wait.
    action();
    count += local.size();
    co_await NextFrame();
    count = -1;
  }
  Routine Tour_CR() {
    co_await NextStep();
    frames.push_back(Time::Get().frame());
    co_await EndOfFrame();
    frames.push_back(Time::Get().frame());
    co_await EndOfFrame();
    frames.push_back(Time::Get().frame());
    co_await Pause_CR(0.1f);
    co_await Until([&] { return count > 0; });
    frames.push_back(Time::Get().frame());
  }
  Routine Pause_CR(float seconds) {
    co_await Seconds(seconds);
    frames.push_back(Time::Get().frame());
  }
  Routine Animate_CR(float seconds, Clock clock) {
    co_await Animate(
        seconds, [&](float elapsed) { values.push_back(elapsed); }, clock);
  }

  RoutineHandle handle;
  int count = 0;
  std::vector<int> frames;
  std::vector<float> values;
};

class RoutineTest : public SceneFixture {
 protected:
  Actor& NewActor() { return scene.top().AddChild("Actor").Add<Actor>(); }
};

TEST_F(RoutineTest, EachWaitEndsAtItsPointOfTheFrame) {
  Actor& actor = NewActor();
  actor.StartRoutine(actor.handle, actor.Tour_CR());
  RunFrames(20);
  actor.count = 1;
  RunFrames(1);
  // Two frames of 1/60 s must pass before the first step of 0.02 s is due, so NextStep ends in
  // frame 2, and the end of that same frame follows. The next end of frame is in 3, a pause of 0.1
  // s takes six frames to 9, and the count set after frame 20 is seen in 21.
  EXPECT_THAT(actor.frames, ElementsAre(2, 2, 3, 9, 21));
  EXPECT_FALSE(actor.handle.running());
}

TEST_F(RoutineTest, AnimateFollowsItsClockFromZeroToExactlyTheEnd) {
  time.SetScale(2);
  const std::pair<Clock, float> cases[] = {
      {Clock::Game, 2 * kFrameSeconds}, {Clock::Unscaled, kFrameSeconds}, {Clock::Step, 0.02f}};
  for (const auto& [clock, tick] : cases) {
    Actor& actor = NewActor();
    actor.StartRoutine(actor.Animate_CR(2.5f * tick, clock));
    RunFrames(10);
    // The duration of 2.5 ticks ends between two ticks, so the last call must get exactly 2.5
    // ticks and not 3. The first and last values are compared exactly, the summed ones between
    // them with a rounding tolerance.
    EXPECT_THAT(actor.values, ElementsAre(0, FloatEq(tick), FloatEq(2 * tick), 2.5f * tick));
  }
}

TEST_F(RoutineTest, StartingUnderAHandleReplacesItsRoutine) {
  Actor& actor = NewActor();
  actor.StartRoutine(actor.handle, actor.Count_CR());
  actor.StartRoutine(actor.handle, actor.Count_CR());
  RunFrames(3);
  // Both starts count once right away, which gives 2. Then one routine is left to add 1 in each of
  // 3 frames; two live ones would reach 8.
  EXPECT_EQ(actor.count, 2 + 3);
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsOnToItsNextWaitAndNoFurther) {
  const std::function<void(Actor&)> ways[] = {
      [](Actor& actor) { actor.handle.Stop(); },
      [](Actor& actor) { actor.StartRoutine(actor.handle, actor.Pause_CR(0)); },
      [](Actor& actor) { actor.node().SetActive(false); }};
  for (const auto& endItself : ways) {
    Actor& actor = NewActor();
    actor.StartRoutine(actor.handle, actor.Do_CR([&] { endItself(actor); }));
    RunFrames(5);
    EXPECT_EQ(actor.count, 100);
  }
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnerOrReloadTheScene) {
  Ref<Actor> actor;
  scene.Register("Stage", [&](Node& top) { actor = top.AddChild("Actor").Add<Actor>(); });
  const Action ways[] = {[&] { actor->node().Destroy(); }, [&] { scene.Reload(); }};
  for (const Action& vanish : ways) {
    scene.Load(0);
    RunFrames(1);
    // A copy, since a reload fills `actor` again.
    const Ref<Actor> first = actor;  // NOLINT(performance-unnecessary-copy-initialization)
    first->StartRoutine(first->Do_CR(vanish));
    RunFrames(3);
    EXPECT_FALSE(first);
  }
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButOnlyDestructionCancelsDelayedCalls) {
  int calls = 0;
  Actor& hidden = NewActor();
  Actor& doomed = NewActor();
  hidden.StartRoutine(hidden.Count_CR());
  hidden.CallAfter(0.1f, [&] { calls += 1; });
  doomed.CallAfter(0.1f, [&] { calls += 10; });
  hidden.node().SetActive(false);
  hidden.StartRoutine(hidden.Count_CR());
  doomed.node().Destroy();
  RunFrames(10);
  hidden.node().SetActive(true);
  RunFrames(2);
  // The 1 comes from the start before the deactivation. A start on an inactive node runs nothing,
  // and activating the node again does not revive the old routine.
  EXPECT_EQ(hidden.count, 1);
  // The hidden actor's call came through although its node was inactive. The destroyed actor's
  // call would have made this 11.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace scoopwell
