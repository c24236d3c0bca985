/*
 * Replaces, adds and unloads small scenes and counts destroyed markers to tell which roots
 * survived. One callback builds each listed scene as a single root with a Marker, and every test
 * begins with Boot loaded. Later loads go through a helper that runs frames until the operation is
 * done.
 */
#include "engine/scene/scene_loading.h"

#include <gtest/gtest.h>

#include "engine/frame_driver.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Marker : Component {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Marker::destroyed = 0;
    SceneLoading::Get().SetBuildList({"Boot", "A", "B"},
                                     [](const std::string& name, Scene& into, std::string&) {
                                       Object::Create(name + "-root", &into)->AddComponent<Marker>();
                                       return true;
                                     });
    SceneLoading::Get().LoadNow("Boot");
  }
  void Load(const char* name, SceneLoading::Mode mode) {
    auto op = SceneLoading::Get().LoadAsync(name, mode);
    ASSERT_TRUE(op);
    // The limit of ten frames turns a load that never finishes into a failure instead of a hang.
    for (int i = 0; i < 10 && !op->done; ++i) driver.Frame();
    ASSERT_TRUE(op->done);
  }
  testing::FrameDriver driver;
};

TEST_F(SceneLoadingTest, ReplacingKeepsPersistentRootsAndDestroysTheRest) {
  Object* keeper = Object::Create("keeper");
  keeper->AddComponent<Marker>();
  World::Get().KeepAcrossScenes(*keeper);
  Load("A", SceneLoading::Mode::Replace);
  EXPECT_EQ(Marker::destroyed, 1);  // Boot's root only
  EXPECT_EQ(World::Get().PersistentScene()->FindRoot("keeper"), keeper);
  // Destroys the root of the first A, bringing the count to 1 + 1 = 2; the keeper's marker still
  // does not count.
  Load("A", SceneLoading::Mode::Replace);  // the same scene again
  EXPECT_EQ(Marker::destroyed, 2);
  EXPECT_EQ(World::Get().ActiveScene()->Name(), "A");
}

TEST_F(SceneLoadingTest, AddedScenesStayBesideTheActiveOneUntilUnloaded) {
  Load("B", SceneLoading::Mode::Add);
  EXPECT_EQ(World::Get().ActiveScene()->Name(), "Boot");
  Scene* b = World::Get().FindScene("B");
  ASSERT_TRUE(b);
  auto op = SceneLoading::Get().UnloadAsync(*b);
  driver.Frame();
  EXPECT_TRUE(op->done);
  EXPECT_EQ(World::Get().FindScene("B"), nullptr);
  // Only B's root went; Boot's marker is still alive.
  EXPECT_EQ(Marker::destroyed, 1);
  // An empty scene does not go through the build callback, so it has no root.
  Scene* none = SceneLoading::Get().CreateEmpty("None");
  EXPECT_TRUE(World::Get().SetActiveScene(none));
  EXPECT_EQ(none->RootCount(), 0u);
}

}  // namespace
}  // namespace engine
