// Box2D's assertions end the process, so here running to the end is most of passing.
#include <limits>

#include "physics_fixture.h"
#include "platform/base/chance.h"

namespace scoopwell {
namespace {

using BadPhysicsInputTest = PhysicsFixture;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A ball of radius 1 dropped from y = 2 comes to rest near y = 1 on an outline that holds. With
// nothing under it, 40 steps of free fall take it to about y = -7.8, so the limit of 0.9 tells the
// two apart.
TEST_F(BadPhysicsInputTest, AnOutlineCarriesABallUnlessNothingIsLeftOfIt) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    bool carries;
  };
  const Case cases[] = {
      {"repeats", {{-5, -4}, {5, -4}, {5, -4}, {5, 0}, {5, 1e-4f}, {-5, 0}, {-5, -4}}, true},
      {"slit",
       {{-5, -4}, {5, -4}, {5, 0}, {1e-3f, 0}, {1e-3f, -3}, {0, -3}, {0, 0}, {-5, 0}},
       true},
      {"clockwise", {{-5, 0}, {5, 0}, {5, -4}, {-5, -4}}, true},
      {"sliver", {{-5, 0}, {5, 0}, {0, -1e-3f}}, false},
      {"line", {{-5, 0}, {0, 0}, {5, 0}}, false},
      {"point", {{0, 0}, {0, 0}, {0, 0}}, false},
      {"not finite", {{-5, 0}, {5, 0}, {kNan, -4}}, false},
      {"huge", {{-1e8f, 0}, {1e8f, 0}, {0, -1e8f}}, false}};
  for (const auto& [name, outline, carries] : cases) {
    // A collider without a body and one on a kinematic body must treat the same outline alike.
    for (const bool hasBody : {false, true}) {
      Node& ground = AddGround(outline).node();
      if (hasBody) ground.Add<RigidBody>(BodyType::Kinematic);
      RigidBody& ball = AddBall({0, 2});
      RunSteps(40);
      EXPECT_EQ(ball.position().y > 0.9f, carries) << name << " " << hasBody;
      // Clears ground and ball, so that the next case cannot rest on leftovers.
      scene.top().DestroyChildren();
    }
  }
}

TEST_F(BadPhysicsInputTest, ValuesThatAreNotFiniteChangeNothing) {
  AddGround();
  RigidBody& ball = AddBall({0, 1});
  auto& circle = *ball.node().Get<CircleCollider>();
  // -1e38 is finite, but its square overflows a float, so it has to be turned away like the other
  // two.
  for (const float bad : {kNan, kInfinity, -1e38f}) {
    for (const auto set :
         {&RigidBody::SetMass, &RigidBody::SetDrag, &RigidBody::SetGravityScale,
          &RigidBody::SetAngularVelocity, &RigidBody::AddTorqueImpulse, &RigidBody::MoveRotation}) {
      (ball.*set)(bad);
    }
    for (const auto set : {&RigidBody::SetVelocity, &RigidBody::AddForce, &RigidBody::AddImpulse,
                           &RigidBody::MovePosition}) {
      (ball.*set)({bad, 0});
    }
    // Here the impulse is sound and the point is not, so the bad value could only get in through
    // the spin.
    ball.AddImpulseAt({1, 1}, {bad, 0});
    circle.SetRadius(bad);
    circle.SetMaterial({bad, bad});
    physics.SetGravity({bad, 0});
    physics.Step(bad);
    EXPECT_FALSE(physics.RayCast({bad, 0}, {1, 0}, 1));
    EXPECT_TRUE(physics.OverlapBox({}, {bad, 1}, 0).empty());
    RunSteps(5);
    // The ball starts at rest on the ground, so a bad push that got through would show as
    // movement.
    EXPECT_TRUE(Near(ball.position(), {0, 1})) << bad;
  }
}

// Does anything to anything, between steps and from inside contacts.
class RandomPhysicsTest : public PhysicsFixture {
 protected:
  // From a thousandth to about 30.
  float Size() { return std::pow(10.f, random_.Range(-3.f, 1.5f)); }
  Vec2 Point(float reach) { return {random_.Range(-reach, reach), random_.Range(-reach, reach)}; }
  // One to twelve points that wander at random, as the upper bound of an integer Range is left
  // out. The outline may cross itself or have too few points to enclose anything.
  std::vector<Vec2> Scribble() {
    std::vector<Vec2> points{Point(3)};
    for (int i = random_.Range(0, 12); i > 0; --i) points.push_back(points.back() + Point(Size()));
    return points;
  }
  // Refs to destroyed nodes read as null and are dropped first, so after a call nodes.size()
  // counts live nodes. Returns null when none is left.
  Node* AnyNode() {
    std::erase(nodes, nullptr);
    return nodes.empty() ? nullptr : nodes[random_.Range(0, static_cast<int>(nodes.size()))].get();
  }

  void AddThing() {
    Node& node = AddNode(Point(8), random_.Value() < 0.2f ? AnyNode() : nullptr);
    nodes.push_back(node);
    // Exactly one collider goes on each thing, and Meddle relies on that when it uses
    // Get<Collider>() without a check.
    const int kind = random_.Range(0, 3);
    if (kind == 0) node.Add<CircleCollider>(Size());
    if (kind == 1) node.Add<BoxCollider>(Vec2(Size(), Size())).SetEdgeRadius(Size() - 0.1f);
    if (kind == 2) node.Add<PolygonCollider>(Scribble());
    if (random_.Value() < 0.7f) node.Add<RigidBody>().SetContinuous(random_.Value() < 0.3f);
    // The hook runs while a step is telling its contacts, so in about three of ten cases the scene
    // changes in the middle of that.
    node.Add<ContactNotes>().onBegin = [this](const Contact&) {
      ++contacts;
      if (random_.Value() < 0.3f) Meddle();
    };
  }

  void Meddle() {
    Node* node = AnyNode();
    // Has to come before node is used, which is null when no nodes are left. It also fills the
    // scene to 25 things before any other deed is tried.
    if (nodes.size() < 25) return AddThing();
    Node& other = *AnyNode();
    auto* body = node->Get<RigidBody>();
    auto* polygon = node->Get<PolygonCollider>();
    const bool coin = random_.Value() < 0.5f;
    const int deed = random_.Range(0, 15);
    if (deed == 0) node->Destroy();
    if (deed == 1) node->SetActive(!node->active());
    if (deed == 2) node->SetPose({Point(8), 0}, FromEuler({0, 0, Size() * 30}));
    if (deed == 3) node->SetScale({Point(2), 1});
    // Hanging a node under its own descendant would close a loop in the tree.
    if (deed == 4 && !other.IsInside(*node)) node->SetParent(coin ? &other : nullptr);
    if (deed == 5) node->SetLayer(coin);
    if (deed == 6) node->Get<Collider>()->SetTrigger(coin);
    // other may be this very node or have no body, so joints are also given their own body or
    // null.
    if (deed == 7) node->Add<HingeJoint>().SetConnectedBody(other.Get<RigidBody>());
    if (deed == 8) node->Add<FixedJoint>().SetConnectedBody(other.Get<RigidBody>());
    if (deed == 9 && polygon) polygon->SetPoints(Scribble());
    if (deed == 10 && body) body->SetType(static_cast<BodyType>(random_.Range(0, 3)));
    if (deed == 11 && body) coin ? body->SetSimulated(!body->simulated()) : body->SetMass(Size());
    if (deed == 12 && body) body->SetEnabled(!body->enabled());
    if (deed == 13 && body) body->AddImpulseAt(Point(50), Point(8));
    if (deed == 14) {
      for (const CastHit& hit : physics.CircleCast(Point(8), Size(), Point(1), Size())) {
        EXPECT_TRUE(hit.collider->running());
      }
    }
  }

  std::vector<Ref<Node>> nodes;
  int contacts = 0;

 private:
  RandomSequence random_{6};
};

TEST_F(RandomPhysicsTest, SurvivesAndStaysFinite) {
  // Deed 5 moves nodes between layers 0 and 1, so with this it also changes which pairs collide.
  physics.SetLayersCollide(1, 1, false);
  for (int round = 0; round < 20; ++round) {
    for (int step = 0; step < 100; ++step) {
      for (int i = 0; i < 4; ++i) Meddle();
      RunSteps(1);
    }
    for (const RigidBody* body : scene.top().GetAllInChildren<RigidBody>()) {
      ASSERT_TRUE(IsFinite(body->velocity()));
    }
    scene.top().DestroyChildren();
  }
  // Guards against a run that passes because hardly anything touched.
  EXPECT_GT(contacts, 1000);
  EXPECT_TRUE(physics.OverlapCircle({}, 1e5f).empty());
}

}  // namespace
}  // namespace scoopwell
