/*
 * Runs ServiceFade's static calls against a curtain built from a YAML template and checks its
 * opacity, colour, visibility, notices and callbacks. Resources writes the template and registers
 * TestFade before the driver starts on that folder; SetUp then runs two frames and adds the
 * receiver. Fades with a duration advance as the driver moves time, while those with nothing to do
 * finish inside the call. The last test leaves the template out and expects notices and callbacks
 * without a curtain.
 */
#include "framework/ui/service_fade.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/component_registry.h"
#include "framework/framework_driver.h"
#include "framework/services/service_container.h"

namespace engine {
namespace {

// A curtain whose surface is plain data, as the scene-facing one keeps it in its UI controls.
class TestFade : public ServiceFade {
 public:
  // Described as a field, so the template's value replaces this black when the curtain is built.
  Color Tint = Color::Black();
  float alpha = 0;

  template <class D>
  static void Describe(D& d) {
    d.Field("Tint", &TestFade::Tint);
  }
  // Agent() is null while no curtain exists, as in the test without a template, so call this only
  // after a fade has found one. The cast holds because the template's component is TestFade.
  static TestFade& Get() { return static_cast<TestFade&>(*Agent()); }
  bool Shown() const { return GetObject().ActiveSelf(); }

 protected:
  float Opacity() const override { return alpha; }
  void SetOpacity(float a) override { alpha = a; }
  Color SurfaceColor() const override { return Tint; }
  void SetSurfaceColor(Color c) override { Tint = c; }
};

// The root carries the curtain component and its default colour. The child's name is the one the
// loading UI test looks up.
constexpr const char* kTemplate = R"(objects:
  - name: FadeScreen
    components:
      - TestFade: {Tint: [0.05, 0.07, 0.2, 1]}
    children:
      - name: LoadingStars
)";
// The same numbers as Tint in the template; change both together.
constexpr Color kNight{0.05f, 0.07f, 0.2f, 1};

struct Receiver : Tracked, IFadeCallbackReceiver {
  std::vector<char> told;  // 'd' dark, 'v' visible
  // When set, the dark notice throws after it is recorded, so told still shows that the call
  // arrived.
  bool fail = false;
  void OnScreenBeganToGetDark() override {
    told.push_back('d');
    if (fail) throw std::runtime_error("banner stuck");
  }
  void OnScreenBecameFullyVisible() override { told.push_back('v'); }
};

struct Resources {
  // The folder member is constructed before this body runs, and the temporary stream closes at the
  // end of its statement, so the file is complete when the driver opens the folder.
  explicit Resources(bool with_template) {
    if (with_template) std::ofstream(folder / "FadeScreen.yaml") << kTemplate;
    // The registry is shared by the tests of one process, so the type is registered by whichever
    // fixture comes first.
    if (!ComponentRegistry::Get().Find("TestFade")) ComponentRegistry::Get().Register<TestFade>("TestFade");
  }
  TempFolder folder;
};

struct ServiceFadeTest : ::testing::Test {
  // Members are built in this order and destroyed in reverse: the template must exist before the
  // driver starts, and the folder must outlive the driver.
  Resources resources{true};
  testing::FrameworkDriver driver{resources.folder.Path()};
  Receiver receiver;
  int called = 0;
  Action Count() {
    return [this] { ++called; };
  }
  void SetUp() override {
    driver.Frames(2);
    ServiceFade::AddReceiver(&receiver);
    ServiceFade::AddReceiver(&receiver);
  }
};

TEST_F(ServiceFadeTest, AFadeRunsInRealTimeThroughAPause) {
  // With game time stopped, only real time can move the fade below.
  Time::SetScale(0);
  EXPECT_NE(ServiceFade::FadeScreen(1, 0.5f, Count()), 0u);
  TestFade& fade = TestFade::Get();
  EXPECT_EQ(&fade.GetObject(), ServiceContainer::Canvas().Child(0));
  EXPECT_TRUE(fade.Shown());
  EXPECT_EQ(receiver.told, std::vector<char>{'d'});  // once, though added twice
  driver.Seconds(0.25);
  EXPECT_NEAR(fade.alpha, 0.5f, 0.05f);
  // 0.25 + 0.3 = 0.55 s, just past the 0.5 s duration, so the fade has ended.
  driver.Seconds(0.3);
  EXPECT_EQ(called, 1);
  EXPECT_FLOAT_EQ(fade.alpha, 1);
  EXPECT_FALSE(ServiceFade::IsFading());
}

TEST_F(ServiceFadeTest, AFadeWithNothingToDoEndsInsideTheCall) {
  struct Case {
    const char* what;
    float target, duration;
    bool shown;
    std::vector<char> told;
  };
  // A target of 0 brings the visible notice even if the curtain is already clear, 1 brings the
  // dark one, and 0.5 brings neither. The jump to 0.5 sets the opacity but leaves the curtain
  // inactive.
  const std::vector<Case> cases = {
      {"already clear", 0, 0.5f, false, {'v'}},
      {"to clear at once", 0, 0, false, {'v'}},
      {"to dark at once", 1, 0, true, {'d'}},
      {"to half at once, on an inactive curtain", 0.5f, 0, false, {}},
  };
  for (const Case& c : cases) {
    // Starts each case from a clear curtain. This call sends a notice itself, so the records are
    // emptied after it.
    ServiceFade::FadeScreen(0, 0, nullptr);
    receiver.told.clear();
    called = 0;
    EXPECT_EQ(ServiceFade::FadeScreen(c.target, c.duration, Count()), 0u) << c.what;
    EXPECT_EQ(called, 1) << c.what;
    EXPECT_EQ(TestFade::Get().Shown(), c.shown) << c.what;
    EXPECT_FLOAT_EQ(TestFade::Get().alpha, c.target) << c.what;
    EXPECT_EQ(receiver.told, c.told) << c.what;
  }
}

TEST_F(ServiceFadeTest, ANewFadeInterruptsTheRunningOneWhichCallsBackAtOnce) {
  ServiceFade::FadeScreen(1, 0.5f, Count());
  driver.Seconds(0.25);
  int second = 0;
  ServiceFade::FadeScreen(0, 0.5f, [&] { ++second; });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(
      driver.LogLines("ServieFade ► The current dimming operation is interrupted to start a new one.").size(),
      1u);
  const float from = TestFade::Get().alpha;
  EXPECT_NEAR(from, 0.5f, 0.05f);
  driver.Frame();
  EXPECT_LT(TestFade::Get().alpha, from);  // back from where the first one stopped
  // Longer than the full 0.5 s duration, so the second fade is over.
  driver.Seconds(0.6);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(TestFade::Get().Shown());
  EXPECT_EQ(receiver.told, (std::vector<char>{'d', 'v'}));
}

TEST_F(ServiceFadeTest, AFadeStartedByAnInterruptedCallbackIsInterruptedInTurnNotOrphaned) {
  int restarted = 0, last = 0;
  // The callback starts a 2 s fade while the next FadeScreen call is interrupting the first. That
  // nested fade must be stopped too, which runs its own callback.
  ServiceFade::FadeScreen(1, 0.5f, [&] { ServiceFade::FadeScreen(1, 2, [&] { ++restarted; }); });
  driver.Frame();
  ServiceFade::FadeScreen(0, 0.5f, [&] { ++last; });
  EXPECT_EQ(restarted, 1);
  // 0.7 s outlasts the 0.5 s fade but not the 2 s one, so a nested fade left running would still
  // show in IsFading.
  driver.Seconds(0.7);
  EXPECT_EQ(last, 1);
  EXPECT_FALSE(ServiceFade::IsFading());
  EXPECT_FLOAT_EQ(TestFade::Get().alpha, 0);
  EXPECT_FALSE(TestFade::Get().Shown());
}

TEST_F(ServiceFadeTest, AGivenColourStaysUntilAnotherIsGivenAndClearRestoresTheTemplates) {
  const Color warm{0.9f, 0.6f, 0.3f, 1};
  ServiceFade::FadeScreen(1, 0, nullptr, warm);
  EXPECT_EQ(TestFade::Get().Tint, warm);
  ServiceFade::FadeScreen(0, 0, nullptr, warm);
  EXPECT_EQ(TestFade::Get().Tint, warm);
  // No colour is given here, so the tint goes back to the template's.
  ServiceFade::FadeScreen(1, 0, nullptr);
  EXPECT_EQ(TestFade::Get().Tint, kNight);
}

TEST_F(ServiceFadeTest, LoadingUiAndSetAlphaLeaveTheCurtainsStateAlone) {
  ServiceFade::FadeScreen(1, 0.5f, Count());
  Object* stars = TestFade::Get().GetObject().Find("LoadingStars");
  ASSERT_NE(stars, nullptr);
  ServiceFade::HideLoadingUI();
  EXPECT_FALSE(stars->ActiveSelf());
  ServiceFade::ShowLoadingUI();
  EXPECT_TRUE(stars->ActiveSelf());
  ServiceFade::SetAlpha(0.2f);
  EXPECT_EQ(called, 1);  // the running fade was interrupted
  EXPECT_FLOAT_EQ(TestFade::Get().alpha, 0.2f);
  EXPECT_TRUE(TestFade::Get().Shown());
  // SetAlpha sends no notice; the single dark one comes from the fade that it interrupted.
  EXPECT_EQ(receiver.told, std::vector<char>{'d'});
}

TEST_F(ServiceFadeTest, AThrowingReceiverIsLoggedAndStaysRegistered) {
  receiver.fail = true;
  ServiceFade::FadeScreen(1, 0, nullptr);
  ServiceFade::FadeScreen(0, 0, nullptr);
  ServiceFade::FadeScreen(1, 0, nullptr);
  // The third notice arrives although the first threw, so the receiver was kept. Two dark notices
  // give the two log lines expected next.
  EXPECT_EQ(receiver.told, (std::vector<char>{'d', 'v', 'd'}));
  EXPECT_EQ(driver.LogLines("ServiceFade runtime_error - banner stuck").size(), 2u);
  EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), &receiver);
  ServiceFade::RemoveReceiver<Receiver>();
  EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), nullptr);
}

TEST(ServiceFadeWithoutTemplateTest, OnlyTheNoticesAndTheCallbackHappen) {
  Resources resources(false);
  testing::FrameworkDriver driver(resources.folder.Path());
  Receiver receiver;
  ServiceFade::AddReceiver(&receiver);
  int called = 0;
  // No frame is run, so all four callbacks come from inside the calls. Each call also looks for
  // the template again and logs its absence, while the four targets together give one dark and one
  // visible notice.
  for (float target : {1.f, 0.95f, 0.5f, 0.05f}) ServiceFade::FadeScreen(target, 0.5f, [&] { ++called; });
  EXPECT_EQ(called, 4);
  EXPECT_EQ(receiver.told, (std::vector<char>{'d', 'v'}));
  EXPECT_EQ(ServiceFade::Agent(), nullptr);
  EXPECT_EQ(driver.LogLines("engine::ServiceFade: Prefab not found to path FadeScreen").size(), 4u);
}

}  // namespace
}  // namespace engine
