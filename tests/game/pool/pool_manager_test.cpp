/*
 * Checks the item pool against a small database written to a temporary folder: when it spawns
 * items ahead, when it hands the same item out again, and which requests give null. The driver
 * reads its resources from that folder, so the files are written before it is constructed. Items
 * are counted as children of one parent object in the active scene.
 */
#include "game/pool/pool_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

// Registered by name so that the YAML template can list it; the empty Describe means it has no
// fields to load.
struct Spark : Component {
  template <class D>
  static void Describe(D&) {}
};
// Stands for a component type that the template does not carry.
struct Missing : Component {};

// Resources of their own: a database of two entries and the spark's template.
struct PoolResources {
  TempFolder folder;
  PoolResources() {
    std::ofstream(folder.Path() + "/PoolManagerDB.yaml")
        << "AllPoolItemsList:\n"
           "  - {ItemName: Spark, PrespawnAmmount: 3, ItemObject: spark}\n"
           "  - {ItemName: Ember, PrespawnAmmount: 2, ItemObject: spark}\n";
    std::ofstream(folder.Path() + "/spark.yaml")
        << "objects:\n  - name: SparkTemplate\n    components: [{Spark: {}}]\n";
  }
};

// Members are built in order of declaration, so the files exist before the driver gets their path.
// Keep resources above driver.
struct PoolManagerTest : ::testing::Test {
  PoolResources resources;
  testing::FrameworkDriver driver{resources.folder.Path()};
  void SetUp() override {
    // The check avoids registering the name a second time when a later test runs in the same
    // process.
    if (!ComponentRegistry::Get().Find("Spark")) ComponentRegistry::Get().Register<Spark>("Spark");
    World::Get().SetActiveScene(World::Get().CreateScene("Yard"));
  }
  void TearDown() override { ResetProcessState(); }
  // The memory figure is set before the pool is created, as it decides whether the pool fills
  // itself at its start.
  PoolManager& StartPool(int memory_mib) {
    driver.Platform().GetDevice().GetFacts().memory_mib = memory_mib;
    auto* pool = Object::Create("Pool")->AddComponent<PoolManager>();
    driver.Frames(2);
    return *pool;
  }
  static size_t Items() {
    Object* parent = World::Get().ActiveScene()->FindRoot("Pool_Items_Parent");
    return parent ? parent->ChildCount() : 0;
  }
};

TEST_F(PoolManagerTest, PrespawnsOnlyAboveTheMemoryLine) {
  struct Case {
    int memory_mib;
    size_t items;
  };
  // At 550 MiB nothing is spawned; at 551 both entries are, 3 + 2 = 5 items. The new scene per
  // case keeps earlier items out of the count.
  for (Case c : {Case{550, 0}, Case{551, 5}}) {
    World::Get().SetActiveScene(World::Get().CreateScene("Yard"));
    PoolManager& pool = StartPool(c.memory_mib);
    EXPECT_EQ(Items(), c.items) << c.memory_mib;
    EXPECT_EQ(pool.PoolDB()->PrespawnPoolItems, c.items > 0);
  }
}

TEST_F(PoolManagerTest, AnItemIsHandedOutAgainWhileItStaysInactive) {
  // 512 MiB is below the line, so the pool starts empty and the items counted below come from the
  // requests.
  PoolManager& pool = StartPool(512);
  EXPECT_EQ(PoolManager::Instance(), &pool);
  Spark* first = pool.GetFreePoolItem<Spark>("Spark");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetObject().Name(), "Spark");
  EXPECT_FALSE(first->GetObject().ActiveSelf());
  // Asking does not reserve an item: until the caller activates it, the next request gets the same
  // one.
  EXPECT_EQ(pool.GetFreePoolItem<Spark>("Spark"), first);

  first->GetObject().SetActive(true);
  Spark* second = pool.GetFreePoolItem<Spark>("Spark");
  EXPECT_NE(second, first);
  // Now both items are inactive and the first is returned again, so the count stays at two.
  first->GetObject().SetActive(false);
  EXPECT_EQ(pool.GetFreePoolItem<Spark>("Spark"), first);
  EXPECT_EQ(Items(), 2u);
}

TEST_F(PoolManagerTest, UnknownNamesAndComponentsYieldNothing) {
  PoolManager& pool = StartPool(512);
  // Lower-case "spark" is the template's name, not an ItemName, and the lookup minds case. A
  // request for a component the item lacks must also leave no item behind, as the final count
  // shows.
  EXPECT_EQ(pool.GetFreePoolItem<Spark>("spark"), nullptr);
  EXPECT_EQ(pool.GetFreePoolItem<Spark>("Lantern"), nullptr);
  EXPECT_EQ(pool.GetFreePoolItem<Missing>("Spark"), nullptr);
  EXPECT_EQ(Items(), 0u);
}

TEST(PoolManagerWithoutDatabase, EveryRequestYieldsNothing) {
  TempFolder empty;
  testing::FrameworkDriver driver{empty.Path()};
  World::Get().SetActiveScene(World::Get().CreateScene("Yard"));
  auto* pool = Object::Create("Pool")->AddComponent<PoolManager>();
  driver.Frames(2);
  EXPECT_FALSE(pool->PoolDB());
  EXPECT_EQ(pool->GetFreePoolItem<Spark>("Spark"), nullptr);
  // There is no fixture here to reset the process state, so the test does it itself.
  ResetProcessState();
}

}  // namespace
}  // namespace engine
