/*
 * Tests the scene loader from request to finished change, with frames driven by hand. A change is
 * requested, its options are set on the returned object before the first frame, and the loop then
 * runs until the loader is free. Along the way the loader asks offers, which may redirect the
 * change, runs waiting resources and reports progress, which the fixture records. Later tests
 * cover simulated changes, which load no scene, and the wrapper that names scenes by enumeration
 * and links the loader to the ads calls.
 */
#include "framework/scenes/scene_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "framework/ads/ads_interop.h"
#include "framework/framework_driver.h"
#include "framework/scenes/waiting_resources.h"
#include "framework/settings/qiv_settings.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

// A game of four empty scenes that boots into "InitScene"; no curtain template, so the curtain
// answers at once and only the loads take frames.
struct SceneLoaderTest : ::testing::Test {
  TempFolder resources;
  // Declared after the folder because it is built from the folder's path, and therefore destroyed
  // before it.
  testing::FrameworkDriver driver{resources.Path()};
  std::vector<float> progress;

  SceneLoaderTest() {
    SceneLoading::Get().SetBuildList({"InitScene", "A", "B", "S", "MainMenu"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
    QIVSettings::Settings().scene_loader_debug = true;
    SceneLoaderBase::OnLoadProgressChange().Add(nullptr, [this](float p) { progress.push_back(p); });
  }
  std::string Active() { return SceneLoaderBase::GetCurrentSceneName(); }
  // ASSERT_EQ requires a function returning void, and its failure leaves only this helper: the
  // calling test goes on.
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene);
    for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
    ASSERT_EQ(Active(), scene);
  }
};

TEST_F(SceneLoaderTest, ChangeLoadsItsTargetAndFreesTheLoader) {
  auto change = SceneLoaderBase::SwitchToScene("A");
  ASSERT_TRUE(change);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "A");
  for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_EQ(Active(), "A");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_TRUE(change->Finished());
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.front(), 0.01f);
  EXPECT_FLOAT_EQ(progress.back(), 1.f);
  // The boot scene counts as a previous scene like the others.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "InitScene");
}

TEST_F(SceneLoaderTest, InvalidTargetsAreRefusedAndLeaveTheLoaderIdle) {
  for (const std::string target : {"None", ""}) {
    driver.ClearLog();
    // A refused target yields a null change, unlike a request made during a running change, which
    // gets that running change back.
    EXPECT_FALSE(SceneLoaderBase::SwitchToScene(target)) << target;
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel()) << target;
    EXPECT_EQ(driver.LogLines("Switch to Null scene is impossible!").size(), 1u) << target;
  }
}

TEST_F(SceneLoaderTest, SecondRequestBeforeTheCurtainOpensIsRefusedAndTheFirstGoesOn) {
  auto first = SceneLoaderBase::SwitchToScene("A");
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("B"), first);
  driver.Frames(2);
  // Asked again after two frames, the loader still returns the first change; both refusals are
  // logged, which makes two lines.
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("B"), first);
  EXPECT_EQ(driver.LogLines("There is still a transition to the scene").size(), 2u);
  for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_EQ(Active(), "A");
  // Accepted once the loader is free, while the curtain may still be opening.
  EXPECT_TRUE(SceneLoaderBase::SwitchToScene("B"));
}

TEST_F(SceneLoaderTest, HeldActivationKeepsTheChangeShortOfDone) {
  auto change = SceneLoaderBase::SwitchToScene("A");
  // Set before a frame has run, so the hold is in place before the load can activate the scene.
  // Progress then stays below 1 until activation is allowed again.
  change->AllowSceneActivation(false);
  driver.Frames(20);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Active(), "InitScene");
  ASSERT_FALSE(progress.empty());
  EXPECT_LT(progress.back(), 1.f);
  change->AllowSceneActivation();
  for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_EQ(Active(), "A");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

TEST_F(SceneLoaderTest, MissingTargetFallsBackToTheFirstScene) {
  GoTo("A");
  // This scene is absent from the build list, so the loader goes to MainMenu, although the change
  // started from A.
  SceneLoaderBase::SwitchToScene("Nowhere");
  for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(SceneLoaderTest, ScreenObscuredHandlersCanBeSilencedButOffersAreStillAsked) {
  struct Listener : Tracked {
    int heard = 0;
    void Heard() { ++heard; }
  } listener;
  SceneLoaderBase::OnScreenObscured().Add(&listener, &Listener::Heard);
  // The setting belongs to this one change: the listener hears nothing now, but is called once for
  // the following change to B.
  SceneLoaderBase::SwitchToScene("A")->AllowScreenObscuredEvent(false);
  for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_EQ(listener.heard, 0);
  EXPECT_EQ(driver.LogLines("Check Scene Offers").size(), 1u);
  GoTo("B");
  EXPECT_EQ(listener.heard, 1);
}

TEST_F(SceneLoaderTest, FadeDurationsTakeTheSettingsForNegativeValues) {
  struct Case {
    TransitionMethod method;
    float duration;
    float expected;
  };
  // A negative duration falls back to 0.5 and a positive one is kept. None ignores the 2 it is
  // given and fades in 0 seconds.
  for (const Case& c : {Case{TransitionMethod::Tween, -3, 0.5f}, Case{TransitionMethod::Tween, 2, 2},
                        Case{TransitionMethod::None, 2, 0}, Case{TransitionMethod::Default, -1, 0.5f}}) {
    auto change = SceneLoaderBase::SwitchToScene("A", c.method, c.duration);
    ASSERT_TRUE(change);
    EXPECT_FLOAT_EQ(change->FadeInSeconds(), c.expected);
    EXPECT_FLOAT_EQ(change->FadeOutSeconds(), c.expected);
    EXPECT_FLOAT_EQ(change->FadeInDuration(-3).FadeInSeconds(), 0.5f);
    // Zero is a valid duration and is not replaced by the setting, unlike the -3 above.
    EXPECT_FLOAT_EQ(change->FadeOutDuration(0).FadeOutSeconds(), 0);
    // Frees the loader for the next case; otherwise the next request would be refused and return
    // this change with its old durations.
    TransitionHandler::Stop();
  }
}

TEST_F(SceneLoaderTest, StoppedChangeIgnoresItsQueuedStartAndCurtain) {
  SceneLoaderBase::SwitchToScene("A");
  TransitionHandler::Stop();
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // Gives whatever the change had already queued the time to run; none of it may load the scene.
  driver.Frames(10);
  EXPECT_EQ(Active(), "InitScene");
  EXPECT_TRUE(driver.LogLines("Load target scene").empty());
  TransitionHandler::Stop();  // nothing runs: nothing to stop
}

TEST_F(SceneLoaderTest, ChangeStoppedInsideItsOwnRoutineIsNotCutShort) {
  // Stops the change from a handler that its own routine calls while reporting progress, so the
  // routine must still be able to return safely to code that is already running.
  SceneLoaderBase::OnLoadProgressChange().Add(nullptr, [](float p) {
    if (p > 0.5f) TransitionHandler::Stop();
  });
  SceneLoaderBase::SwitchToScene("A");  // the returned reference is dropped at once
  driver.Frames(10);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

// An offer that redirects the change to its own scene.
struct RedirectOffer : ISceneOffer {
  RedirectOffer(int32_t priority, std::string scene) : priority(priority), scene(std::move(scene)) {}
  int32_t priority;
  std::string scene;
  int asked = 0;
  bool valid = true;
  bool throws = false;
  bool redirect = true;
  bool IsEmpty() const override { return false; }
  bool IsValid() const override { return valid; }
  int32_t Priority() const override { return priority; }
  // Counts the call before a possible throw, so a failing offer is also seen as asked. It
  // redirects by setting the loader's target and skips when it has no scene or redirecting is
  // switched off.
  OfferReply TryShow(const std::string&, const std::string&) override {
    ++asked;
    if (throws) throw std::runtime_error("no dialogue");
    if (scene.empty() || !redirect) return OfferReply::Skipped;
    SceneLoaderBase::SetTargetScene(scene);
    return OfferReply::ShownNoAds;
  }
  std::set<std::string> ScenesList() const override { return {}; }
  std::optional<std::string> OfferScene() const override { return scene; }
};

TEST_F(SceneLoaderTest, HighestRedirectingOfferWinsAndTheTargetIsSuspended) {
  GoTo("A");
  auto high = std::make_shared<RedirectOffer>(80, "S");
  auto low = std::make_shared<RedirectOffer>(40, "MainMenu");
  auto invalid = std::make_shared<RedirectOffer>(90, "");
  auto broken = std::make_shared<RedirectOffer>(85, "");
  invalid->valid = false;
  broken->throws = true;
  // Added out of order on purpose. By priority, 90 is invalid and dropped unasked, 85 throws and
  // is passed over, 80 redirects to S, and 40 is never reached.
  for (const auto& offer : {low, high, invalid, broken}) SceneLoaderBase::AddOffer(offer);
  SceneLoaderBase::AddOffer(high);  // once only
  ASSERT_EQ(SceneLoaderBase::Offers().size(), 4u);

  SceneLoaderBase::SwitchToScene("B");
  for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_EQ(Active(), "S");
  EXPECT_EQ(high->asked, 1);
  EXPECT_EQ(low->asked, 0);
  EXPECT_EQ(broken->asked, 1);
  EXPECT_EQ(invalid->asked, 0);
  EXPECT_EQ(SceneLoaderBase::Offers().size(), 3u);  // the invalid one is gone
  // The redirect puts the requested scene aside instead of dropping it; CompleteOffer below relies
  // on this to know where to go next.
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "B");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A");

  // The offer's scene ends: the loader goes on to the scene put aside; leaving S keeps the
  // previous scene.
  SceneLoaderBase::RemoveOffer(high.get());
  // This offer would otherwise redirect the coming change to MainMenu.
  SceneLoaderBase::RemoveOffer(low.get());
  // The offer has been removed, but the local shared pointer keeps it alive, so passing it by
  // reference is valid.
  SceneLoaderBase::CompleteOffer(*high);
  // The offer returns to the list but now skips when asked, so the change to B is not sent to S
  // again.
  high->redirect = false;
  SceneLoaderBase::AddOffer(high);
  for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_EQ(Active(), "B");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A");
}

struct Steps : ILoadable {
  explicit Steps(int frames) : frames(frames) {}
  int frames, done_frames = 0;
  std::string Identifier() const override { return "steps"; }
  bool IsDone() const override { return done_frames >= frames; }
  // With no frames to wait for, the progress is 1 by definition, which avoids dividing zero by
  // zero.
  float Progress() const override { return frames ? float(done_frames) / float(frames) : 1.f; }
  Task Load() override {
    while (done_frames < frames) {
      co_await NextFrame();
      ++done_frames;
    }
  }
  void Dispose() override { done_frames = frames; }
};

TEST_F(SceneLoaderTest, WaitingResourcesRunBeforeTheLoadWithSmoothedProgress) {
  auto quick = std::make_shared<Steps>(0);
  // With one frame to run it is unfinished when queued, yet it ends long before the other, which
  // needs twelve.
  quick->frames = 1;
  auto slow = std::make_shared<Steps>(12);
  WaitingResources::AddLoadable(quick);
  WaitingResources::AddLoadable(slow);
  WaitingResources::AddLoadable(slow);  // queued twice, handled once
  std::vector<float> while_loading;
  SceneLoaderBase::OnLoadProgressChange().Add(nullptr, [&](float p) {
    // Ends the recording when the slow resource is done, which keeps progress from the scene load
    // itself out of the comparison.
    if (!slow->IsDone()) while_loading.push_back(p);
  });
  GoTo("A");
  EXPECT_TRUE(quick->IsDone());
  EXPECT_TRUE(slow->IsDone());
  EXPECT_TRUE(WaitingResources::List().empty());
  // One line for each of the two resources; handling the doubled entry twice would give three.
  EXPECT_EQ(driver.LogLines("Load resources for scene: steps").size(), 2u);
  const float frame = static_cast<float>(testing::FrameworkDriver::kFrame);
  ASSERT_GT(while_loading.size(), 10u);
  // Never a jump of more than one frame's time, though the quick one ends at once.
  for (size_t i = 2; i < while_loading.size(); ++i) {  // after the change's own 0.01
    EXPECT_GE(while_loading[i], while_loading[i - 1]) << i;
    // Bounds the rise between two reports by the length of a frame, with one percent of slack for
    // float rounding.
    EXPECT_LE(while_loading[i] - while_loading[i - 1], frame * 1.01f) << i;
  }
}

TEST_F(SceneLoaderTest, HeldResourcesStayForALaterChange) {
  auto slow = std::make_shared<Steps>(3);
  WaitingResources::AddLoadable(slow);
  // The change completes without running the resource, which stays queued and unfinished.
  SceneLoaderBase::SwitchToScene("A")->HandleILoadable(false);
  for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_FALSE(slow->IsDone());
  EXPECT_EQ(WaitingResources::List().size(), 1u);
}

TEST_F(SceneLoaderTest, AutomaticStartOnlyFromTheBootScene) {
  SceneLoaderBase::StaticAwake();
  // The loop ends as soon as MainMenu is active. The second StaticAwake is then called outside the
  // boot scene and must start nothing.
  for (int i = 0; i < 40 && Active() != "MainMenu"; ++i) driver.Frame();
  EXPECT_EQ(Active(), "MainMenu");
  SceneLoaderBase::StaticAwake();
  driver.Frames(3);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

TEST_F(SceneLoaderTest, GameSideNamesScenesByMember) {
  struct Watcher : Tracked {
    std::vector<std::pair<Scenes, Scenes>> seen;
    void Loaded(Scenes from, Scenes to) { seen.emplace_back(from, to); }
  } watcher;
  SceneLoader::AddSceneLoaded(&watcher, &Watcher::Loaded);
  SceneLoader::SwitchToScene(Scenes::MainMenu);
  for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0], std::make_pair(Scenes::InitScene, Scenes::MainMenu));
  GoTo("A");
  // A exists in the build list but has no member in the enumeration, so it is reported as None.
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
  SceneLoader::RemoveSceneLoaded(&watcher, &Watcher::Loaded);
  GoTo("B");
  // The two entries are the changes to MainMenu and to A; the change to B comes after the handler
  // was removed.
  EXPECT_EQ(watcher.seen.size(), 2u);
}

TEST_F(SceneLoaderTest, SimulatedChangeCompletesWithoutLoadingAScene) {
  int changed = 0, ads = 0;
  // With an ad already visible, the ad callback is skipped while the change callback still runs.
  AdsInterop::SetFullscreenAdVisible(true);
  SceneLoaderBase::SimulateTransition([&] { ++changed; }, [&] { ++ads; });
  driver.Frames(5);
  EXPECT_EQ(ads, 0);  // an ad already shows
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(Active(), "InitScene");

  // This name is not in the build list, yet the change completes and the active scene stays the
  // same, since nothing is loaded.
  SceneLoaderBase::SimulateTransition("Shop", [&] { ++changed; });
  driver.Frames(5);
  EXPECT_EQ(changed, 2);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Active(), "InitScene");
}

TEST_F(SceneLoaderTest, TheGameSideLendsTheAdsFacadesInterstitialAndBannerOverride) {
  int interstitials = 0;
  std::vector<std::pair<std::optional<bool>, platform::BannerPosition>> overrides;
  SceneLoader::OverrideBannerSettings(true);  // no ads facade yet: nothing to tell
  // The first callback marks an ad as visible, as an opening ad would, so the simulated change has
  // something to wait for. The second records its arguments for the comparison at the end.
  SceneLoader::SetAdsCalls(Action([&] {
                             ++interstitials;
                             AdsInterop::SetFullscreenAdVisible(true);
                           }),
                           [&](std::optional<bool> visible, platform::BannerPosition pos) {
                             overrides.emplace_back(visible, pos);
                           });
  int changed = 0;
  SceneLoader::SimulateTransition([&] { ++changed; });
  driver.Frames(5);
  EXPECT_EQ(interstitials, 1);
  EXPECT_EQ(changed, 0) << "the change waits for the ad to close";
  AdsInterop::SetFullscreenAdVisible(false);
  driver.Frames(5);
  EXPECT_EQ(changed, 1);
  // Passing false leaves out the interstitial, so the count stays at 1 and the change completes
  // without waiting.
  SceneLoader::SimulateTransition([&] { ++changed; }, false);
  driver.Frames(5);
  EXPECT_EQ(interstitials, 1) << "no ad asked for";
  EXPECT_EQ(changed, 2);

  SceneLoader::OverrideBannerSettings();
  SceneLoader::OverrideBannerSettings(false, platform::BannerPosition::TopLeft);
  using P = platform::BannerPosition;
  // The call without arguments arrives as no value and Undefined. The override made before the
  // callbacks were set is absent, so it was not kept for later delivery.
  EXPECT_EQ(overrides, (std::vector<std::pair<std::optional<bool>, P>>{{std::nullopt, P::Undefined},
                                                                       {false, P::TopLeft}}));
  // Both callbacks refer to local variables of this test, so they are cleared before those
  // variables go out of scope.
  SceneLoader::SetAdsCalls(nullptr, nullptr);
}

}  // namespace
}  // namespace engine
