#include "framework/scenes/waiting_resources.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/framework_driver.h"

namespace engine {
namespace {

struct Resource : ILoadable {
  Resource(std::string id, bool done = false) : id(std::move(id)), done(done) {}
  std::string id;
  bool done;
  bool fail_dispose = false;
  int disposed = 0;
  std::string Identifier() const override { return id; }
  bool IsDone() const override { return done; }
  float Progress() const override { return done ? 1.f : 0.f; }
  Task Load() override { co_return; }
  void Dispose() override {
    ++disposed;
    done = true;
    if (fail_dispose) throw std::runtime_error("file locked");
  }
};

struct WaitingResourcesTest : ::testing::Test {
  testing::FrameworkDriver driver;
};

TEST_F(WaitingResourcesTest, DoneOrMissingResourcesAreNeverQueued) {
  WaitingResources::AddLoadable(nullptr);
  WaitingResources::AddLoadable(std::make_shared<Resource>("lang/english", true));
  EXPECT_TRUE(WaitingResources::List().empty());
}

TEST_F(WaitingResourcesTest, RemovingByIdentifierDisposesEveryCopyAndLogsFailures) {
  auto twice = std::make_shared<Resource>("manifest");
  twice->fail_dispose = true;
  auto other = std::make_shared<Resource>("sounds");
  WaitingResources::AddLoadable(twice);
  WaitingResources::AddLoadable(other);
  WaitingResources::AddLoadable(twice);
  WaitingResources::RemoveLoadable("manifest");
  EXPECT_EQ(twice->disposed, 2);
  ASSERT_EQ(WaitingResources::List().size(), 1u);
  EXPECT_EQ(WaitingResources::FindLoadable<Resource>(), other);
  EXPECT_EQ(driver.LogLines("SceneLoader ► Loadable runtime_error - file locked").size(), 2u);
}

TEST_F(WaitingResourcesTest, OnlyDoneResourcesLeftClearTheList) {
  auto a = std::make_shared<Resource>("a"), b = std::make_shared<Resource>("b");
  WaitingResources::AddLoadable(a);
  WaitingResources::AddLoadable(b);
  a->done = true;
  EXPECT_TRUE(WaitingResources::IsResourcesAreWaiting());
  EXPECT_EQ(WaitingResources::List().size(), 2u);
  b->done = true;
  EXPECT_FALSE(WaitingResources::IsResourcesAreWaiting());
  EXPECT_TRUE(WaitingResources::List().empty());
}

}  // namespace
}  // namespace engine
