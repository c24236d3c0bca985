/*
 * Follows a loadable resource from being queued to being done, and how a scene change waits for
 * it. Download is a controllable resource: it stays unfinished until a test releases it, so the
 * tests can look at a change that is held open. Settle then runs frames up to a limit, and the
 * active scene shows whether the change got through. The remaining tests cover routines wrapped as
 * resources, the text for byte counts, address checks and the completion callback of an
 * asynchronous operation.
 */
#include "framework/scenes/loadable_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/scene/scene_loading.h"
#include "framework/framework_driver.h"
#include "framework/scenes/loadable_async_operation.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/waiting_resources.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

// Loads until released, reporting half its size meanwhile; or fails when asked to.
struct Download : LoadableObject {
  explicit Download(std::string id = "https://example.org/text.json") : LoadableObject(std::move(id)) {}
  bool released = false;
  bool fails = false;
  int started = 0;
  float Progress() const override { return released ? 1.f : 0.5f; }
  void SetLength(int64_t bytes) { content_length_ = bytes; }
  // The counter sits in the routine's body, so it shows how many runs began. Waiting one frame
  // before failing makes the error appear in the middle of a load instead of at its start.
  Task GetInstruction() override {
    ++started;
    co_await NextFrame();
    if (fails) throw std::runtime_error("connection reset");
    while (!released) co_await NextFrame();
  }
};

struct LoadableObjectTest : ::testing::Test {
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};

  LoadableObjectTest() {
    SceneLoading::Get().SetBuildList({"InitScene", "A", "B"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
  }
  std::string Active() { return SceneLoaderBase::GetCurrentSceneName(); }
  // May return with the change still running: it gives up after the given number of frames, which
  // is how tests inspect a change held by an unreleased resource.
  void Settle(int frames = 60) {
    for (int i = 0; i < frames && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  }
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene);
    Settle();
  }
};

TEST_F(LoadableObjectTest, ZeroSceneResourceStartsUnderTheFirstChangeOnly) {
  auto text = std::make_shared<Download>();
  text->LoadOnZeroScene();
  driver.Frames(3);
  EXPECT_EQ(text->started, 0) << "in the boot scene it only queues";
  EXPECT_EQ(WaitingResources::List().size(), 1u);
  // The queued resource begins loading with this change. The scene stays as it was until the
  // resource is released, and the next Settle completes the change.
  SceneLoaderBase::SwitchToScene("A");
  Settle();
  EXPECT_EQ(text->started, 1);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "the change waits for it";
  text->released = true;
  Settle();
  EXPECT_EQ(Active(), "A");
  EXPECT_TRUE(text->IsDone());

  auto later = std::make_shared<Download>();
  later->LoadOnZeroScene();
  driver.Frames(2);
  EXPECT_EQ(later->started, 1) << "elsewhere it starts at once";
  EXPECT_EQ(later->LoadMode(), LoadableObject::kModeLoadAsync);
  SceneLoaderBase::SwitchToScene("B");
  Settle();
  // The count stays at 1 because the change joins the load already under way instead of beginning
  // a second one.
  EXPECT_EQ(later->started, 1) << "a change only waits for a load under way";
  EXPECT_EQ(Active(), "A");
  later->released = true;
  Settle();
  EXPECT_EQ(Active(), "B");

  driver.ClearLog();
  // Both calls come after the load has finished: each logs one line, hence two in all, and neither
  // queues the resource again.
  later->LoadOnZeroScene();
  later->LoadForNextScene();
  EXPECT_TRUE(WaitingResources::List().empty());
  EXPECT_EQ(driver.LogLines("LoadableObject already loaded, but you try call").size(), 2u);
}

TEST_F(LoadableObjectTest, FailingLoadIsLoggedAndEndsSoTheChangeGoesOn) {
  for (bool on_its_own : {true, false}) {
    SCOPED_TRACE(on_its_own ? "loading on its own" : "loading under the change");
    // The first pass runs from A to B and the second from B to A, so the change under test has a
    // different scene to reach each time.
    GoTo(on_its_own ? "A" : "B");
    auto text = std::make_shared<Download>();
    text->fails = true;
    if (on_its_own) text->LoadAsync();
    text->LoadForNextScene();
    // No failure can be lost by clearing here: the routine throws after waiting a frame, and no
    // frame has run since it was started.
    driver.ClearLog();
    GoTo(on_its_own ? "B" : "A");
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_TRUE(text->IsDone());
    EXPECT_EQ(driver.LogLines("runtime_error - connection reset").size(), 1u);
  }
}

TEST_F(LoadableObjectTest, ResourceForListedScenesIsQueuedOnlyForChangesToThem) {
  auto text = std::make_shared<Download>();
  // Naming scenes registers the resource among the loader's offers. The change to A leaves it
  // alone, and the one to B starts it and waits for it.
  text->SetNecessaryFor({"B"});
  EXPECT_EQ(SceneLoaderBase::FindOffer<Download>(), text);
  GoTo("A");
  EXPECT_EQ(text->started, 0);
  SceneLoaderBase::SwitchToScene("B");
  Settle();
  EXPECT_EQ(text->started, 1);
  text->released = true;
  Settle();
  EXPECT_EQ(Active(), "B");
  // One more change is made after the load is done, since a finished resource is expected to be
  // gone from the offers by then.
  GoTo("A");
  EXPECT_FALSE(SceneLoaderBase::FindOffer<Download>()) << "done: dropped from the offers";
}

TEST_F(LoadableObjectTest, AResourceMadeOfARoutineRunsItOnceUnderTheNextChangeWithACyclingProgress) {
  int steps = 0;
  // The counter is passed as a parameter because a coroutine keeps its parameters in its own
  // frame, while captures belong to the lambda object and are lost with it. The integer itself
  // must still outlive the routine.
  auto routine = [](int& steps) -> Task {
    for (; steps < 90; ++steps) co_await NextFrame();
  };
  auto resource = std::make_shared<LoadableEnumerator>(routine(steps), "warm-up");
  EXPECT_EQ(resource->Identifier(), "warm-up");
  EXPECT_FLOAT_EQ(resource->Progress(), 0);
  resource->LoadForNextScene();
  std::vector<float> seen;
  SceneLoaderBase::OnLoadProgressChange().Add(nullptr, [&](float) { seen.push_back(resource->Progress()); });
  GoTo("A");
  // GoTo gives up after 60 frames and the routine needs 90 steps, so a second, longer wait is
  // needed to reach the end.
  Settle(200);
  EXPECT_EQ(Active(), "A");
  EXPECT_TRUE(resource->IsDone());
  EXPECT_EQ(steps, 90);
  ASSERT_GT(seen.size(), 80u);
  // 1.5 s of game time at 0.3 a second: it has risen to about 0.45 and never left 0 to 1.
  EXPECT_NEAR(*std::max_element(seen.begin(), seen.end()), 0.45f, 0.1f);
  EXPECT_GE(*std::min_element(seen.begin(), seen.end()), 0.f);
}

TEST_F(LoadableObjectTest, BytesReadInTheUnitOfTheTotal) {
  struct Case {
    int64_t current, total;
    const char* text;
  };
  // The size of the total picks the unit for both numbers. 1536 of 2048 bytes becomes 1.5/2 Kb,
  // but against a total of 3 Mb the same 1536 bytes round down to 0. Totals below 1024 stay in
  // bytes, and 2048 Gb shows that no larger unit follows. The cast before the shift makes it a
  // 64-bit one, as an int would overflow.
  for (const Case& c :
       {Case{512, 1000, "512/1000 b"}, Case{1536, 3 * 1024 * 1024, "0/3 Mb"}, Case{1536, 2048, "1.5/2 Kb"},
        Case{1024 * 1024, 1024 * 1024, "1/1 Mb"}, Case{0, 0, "0/0 b"},
        Case{5368709120, 10737418240, "5/10 Gb"}, Case{0, int64_t{2048} << 30, "0/2048 Gb"}})
    EXPECT_EQ(LoadableObject::BytesToString(c.current, c.total), c.text) << c.current << " of " << c.total;

  Download text;
  EXPECT_EQ(text.GetProgressBytesString(), "") << "size unknown";
  text.SetLength(3000);
  // The current size is derived from the progress: half of 3000 is 1500, and 1500/1024 gives 1.46
  // while 3000/1024 gives 2.93.
  EXPECT_EQ(text.GetProgressBytesString(), "1.46/2.93 Kb");
}

TEST_F(LoadableObjectTest, OnlyWellFormedHttpsAddressesAreValid) {
  for (const char* ok :
       {"https://example.org/text.json", "HTTPS://example.org:8443/a?b=c", "https://a-b.example.org"})
    EXPECT_TRUE(Download(ok).IsValidURL()) << ok;
  // Besides a wrong or absent scheme, these fail on the host: empty, with a space in it, starting
  // with a dot, or followed by a port that is not a number.
  for (const char* bad : {"http://example.org/text.json", "https://", "https:///path", "https://exa mple.org",
                          "https://example.org:port/", "lang/english", "", "https://.example.org"})
    EXPECT_FALSE(Download(bad).IsValidURL()) << bad;
}

TEST_F(LoadableObjectTest, CompletionOfAnAsyncLoad) {
  auto finished = std::make_shared<SceneOperation>();
  finished->done = true;
  int called = 0;
  auto wrapper = LoadableExtensions::OnComplete(finished, [&](const auto&) { ++called; });
  EXPECT_EQ(called, 1) << "at once";
  EXPECT_TRUE(wrapper->IsDone());
  EXPECT_FLOAT_EQ(wrapper->Progress(), 1.f);
  EXPECT_EQ(wrapper->Identifier(), "");
  WaitingResources::AddLoadable(wrapper);
  EXPECT_TRUE(WaitingResources::List().empty());
  // A missing callback is rejected even though the operation has already finished.
  EXPECT_THROW(LoadableExtensions::OnComplete(finished, nullptr), std::invalid_argument);

  auto running = std::make_shared<SceneOperation>();
  // Adds 10 only when handed the very operation it was registered for, so a total of 11 proves one
  // call with the right argument; a second call would give 21.
  auto pending =
      LoadableExtensions::OnComplete(running, [&](const auto& op) { called += op == running ? 10 : 0; });
  pending->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("A");
  Settle(10);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "waits for the load";
  EXPECT_EQ(called, 1);
  running->done = true;
  Settle();
  EXPECT_EQ(called, 11);
  EXPECT_EQ(Active(), "A");
}

}  // namespace
}  // namespace engine
