/*
 * Checks the life of nodes and components by the order in which their hooks run. Probes write each
 * hook into a trace shared by the test, and can run an action inside a hook to destroy nodes or
 * reload the scene at an awkward moment. A test builds nodes, runs frames, then takes the trace
 * and compares it. The rest covers steps against the time scale, places under a new parent, and
 * templates.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/base/package.h"
#include "platform/scene/scene_fixture.h"

namespace scoopwell {
namespace {

using Trace = std::vector<std::string>;

// Writes its hooks into the trace, and runs `during[hook]` inside that hook.
struct Probe : Component {
  explicit Probe(Trace& trace) : trace(trace) {}

  // Writes the entry before running the action, so hooks set off by that action appear after it in
  // the trace. It takes the hook's name as an argument so that a broadcast can call it directly
  // too.
  void Note(const std::string& hook) {
    trace.push_back(node().name() + "." + hook);
    if (during.contains(hook)) during[hook]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Trace& trace;
  std::map<std::string, Action> during;
};

class SceneTest : public SceneFixture {
 protected:
  Probe& AddProbe(Node& parent, const std::string& name) {
    return parent.AddChild(name).Add<Probe>(trace);
  }
  Trace Take() { return std::exchange(trace, {}); }
  // Probes hold a reference to `trace`, which as a member of the derived class is destroyed before
  // the scene in the base. Nodes left until then would write their last hooks into a dead vector.
  void TearDown() override { scene.top().DestroyChildren(); }

  Trace trace;
};

TEST_F(SceneTest, HooksWaitForTheBuilderAndThenRunInTheOrderOfAFrame) {
  scene.top().AddChild("Thing", [&](Node& thing) {
    AddProbe(thing, "a");
    AddProbe(thing, "off").node().SetActive(false);
    EXPECT_TRUE(trace.empty());
  });
  // An inactive node is created but not enabled, and creation is finished for both nodes before
  // the first is enabled.
  EXPECT_EQ(Take(), (Trace{"a.create", "off.create", "a.enable"}));
  RunFrames(2);
  // A frame of 1/60 s is shorter than a step of 0.02 s, so the first step falls in the second
  // frame, ahead of that frame's own hook.
  EXPECT_EQ(Take(), (Trace{"a.start", "a.frame", "a.late", "a.step", "a.frame", "a.late"}));
  scene.Find("Thing")->Destroy();
  EXPECT_EQ(Take(), (Trace{"a.disable", "a.destroy", "off.destroy"}));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfOrItsParentFromAnyHook) {
  for (const char* hook : {"create", "enable", "start", "step", "frame", "late", "destroy"}) {
    SCOPED_TRACE(hook);
    Ref<Probe> probe;
    const Ref<Node> parent = scene.top().AddChild("Parent", [&](Node& node) {
      probe = AddProbe(node, "a");
      probe->during[hook] = [&node] { node.Destroy(); };
    });
    RunFrames(3);
    // In the "destroy" round nothing has died yet, because that hook needs a destruction to set it
    // off. Destroying the probe here makes its hook destroy the parent while the child is already
    // going, and the child must still be destroyed just once.
    if (probe) probe->node().Destroy();
    EXPECT_FALSE(parent || probe);
    EXPECT_EQ(trace.back(), "a.destroy");
    EXPECT_THAT(Take(), testing::Contains("a.destroy").Times(1));
  }
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptNodesAndEndsTheirSubscriptions) {
  Event<> ping;
  int pings = 0;
  scene.Register("Stage",
                 [&](Node& top) { ping.Subscribe(&AddProbe(top, "a"), [&] { ++pings; }); });
  const Ref<Node> kept = scene.top().AddChild("Kept");
  scene.KeepAcrossScenes(*kept);
  scene.Load(0);
  RunFrames(1);
  const Ref<Node> first = scene.Find("a");
  first->Get<Probe>()->during["frame"] = [&] { scene.Reload(); };
  RunFrames(2);
  ping.Raise();
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept && scene.Find("a"));
  // Both the old and the new "a" subscribed. The count is 1 because the old subscription ended
  // with its node; otherwise it would be 2.
  EXPECT_EQ(pings, 1);
}

TEST_F(SceneTest, ABroadcastSkipsInactiveAndJustDestroyedReceivers) {
  Probe& first = AddProbe(scene.top(), "first");
  Probe& doomed = AddProbe(scene.top(), "doomed");
  AddProbe(scene.top(), "off").node().SetActive(false);
  AddProbe(first.node(), "child");
  first.during["ping"] = [&] { doomed.node().Destroy(); };
  // Drops the entries from building the nodes, so that only the broadcast is compared.
  Take();
  scene.top().Broadcast(&Probe::Note, "ping");
  EXPECT_EQ(Take(), (Trace{"first.ping", "doomed.disable", "doomed.destroy", "child.ping"}));
}

TEST_F(SceneTest, StepsFollowTheStepLengthAndTheTimeScale) {
  struct Case {
    float step, scale;
    int stepsInASecond;
  };
  AddProbe(scene.top(), "a");
  for (auto [step, scale, steps] :
       {Case{0.02f, 1, 50}, {0.01f, 1, 100}, {0.02f, 8, 400}, {0.02f, 0, 0}}) {
    time.SetStep(step);
    time.SetScale(scale);
    RunFrames(60);
    // Sixty frames make one second, so the count is the scale divided by the step: 8 / 0.02 = 400,
    // and none at scale 0. Time left over after a frame has to carry into the next for the count
    // to be exact.
    EXPECT_THAT(Take(), testing::Contains("a.step").Times(steps));
  }
}

TEST_F(SceneTest, ANodeKeepsItsPlaceInTheWorldUnderANewParent) {
  Node& parent = scene.top().AddChild("Parent");
  parent.SetPosition({10, 0, 1});
  parent.SetAngle(90);
  parent.SetScale(2);
  Node& node = scene.top().AddChild("Node");
  node.SetPosition({10, 4, 1});
  node.SetAngle(-30);
  node.SetParent(&parent);
  node.SetPosition({NAN, 0, 0});

  // In the world the node is (0, 4, 0) away from its parent. Turned back by 90 degrees that is (4,
  // 0, 0), and halved by the parent's scale (2, 0, 0). The position with NAN must have been
  // ignored.
  EXPECT_LT(glm::distance(node.localPosition(), Vec3(2, 0, 0)), 1e-5);
  EXPECT_NEAR(node.angle(), 330, 1e-3);
  EXPECT_EQ(node.worldScale(), Vec3(1));
  parent.SetAngle(180);
  // The local (2, 0, 0) doubles to 4 and now points along -x, so 10 - 4 = 6.
  EXPECT_LT(glm::distance(node.position(), Vec3(6, 0, 1)), 1e-5);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 100})), Vec3(20, 250, 100)), 1e-3);
}

TEST_F(SceneTest, ATemplateStandsInPlaceBeforeItsHooksRunAndAnUnknownOneIsReported) {
  Templates templates;
  Vec3 createdAt;
  templates.Register("Things/Peg", [&](Node& node) {
    node.Add<Probe>(trace).during["create"] = [&] { createdAt = node.position(); };
  });
  EXPECT_EQ(templates.Find("Things/Peg")->Instantiate(nullptr, Vec3(1, 2, 3)).name(), "Peg");
  EXPECT_EQ(createdAt, Vec3(1, 2, 3));
  EXPECT_EQ(templates.Find("Things/Nail"), nullptr);
  // The failed lookup above is what records the name, so it has to come first.
  EXPECT_TRUE(package::Missing().contains("template Things/Nail"));
}

}  // namespace
}  // namespace scoopwell
