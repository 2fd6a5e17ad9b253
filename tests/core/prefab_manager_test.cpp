/*
 * Checks how the manager finds templates and reuses copies. The spares are children of its own
 * node, and a pooled copy comes out inactive while one made on demand is active.
 */
#include "core/prefab_manager.h"

#include "platform/base/package.h"
#include "platform/scene/scene_fixture.h"

namespace scoopwell {
namespace {

class PrefabManagerTest : public SceneFixture {
 protected:
  Templates templates;
  PrefabManager& prefabs = scene.top().AddChild("Prefabs").Add<PrefabManager>();
};

TEST_F(PrefabManagerTest, AMissingTemplateIsLookedForAgain) {
  EXPECT_FALSE(prefabs.GetPooledInstance("Crumb"));
  package::ForgetMissing();
  templates.Register("Crumb", [](Node&) {});
  EXPECT_TRUE(prefabs.GetPooledInstance("Crumb")->active());
}

TEST_F(PrefabManagerTest, APoolHandsOutItsOldestLivingCopyStillInactive) {
  templates.Register("Crumb", [](Node&) {});
  prefabs.PreparePool("Crumb", 2);
  // Asking for 1 when 2 are ready adds nothing: the number is a level to fill up to.
  prefabs.PreparePool("Crumb", 1);
  const std::vector<Node*> spares = prefabs.node().children();
  ASSERT_EQ(spares.size(), 2u);
  Node* used = prefabs.GetInstance("Crumb");
  prefabs.ReturnToPool("Crumb", *used);
  // Destroying the oldest spare while it waits shows that dead copies are passed over. The order
  // left is spares[1], then the returned copy, and after that a new one is made.
  spares[0]->Destroy();

  EXPECT_EQ(prefabs.GetPooledInstance("Crumb"), spares[1]);
  EXPECT_EQ(prefabs.GetPooledInstance("Crumb"), used);
  EXPECT_FALSE(used->active());
  EXPECT_TRUE(prefabs.GetPooledInstance("Crumb")->active());
}

}  // namespace
}  // namespace scoopwell
