/*
 * Puts widgets on fresh objects, taps or presses them, and reads the result from the UI
 * components, scene loader, settings store or fake device. WidgetsTest supplies a driver and three
 * empty scenes, and the parameterised fixtures derive from it. Tap hands a click straight to a
 * widget without an input event, and SceneAfterChange waits for a load to end before naming the
 * scene. The quality tests at the end build a whole stepper, whose wiring must be complete before
 * its object is switched on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/rotation.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/framework_driver.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/qiv_settings.h"
#include "framework/widgets/button_click_handler.h"
#include "framework/widgets/endless_rotation.h"
#include "framework/widgets/go_to_scene_button.h"
#include "framework/widgets/loading_progress.h"
#include "framework/widgets/open_url.h"
#include "framework/widgets/pointer_click_base.h"
#include "framework/widgets/quality_settings_menu.h"
#include "framework/widgets/toggle_button.h"
#include "platform/temp_folder.h"

namespace engine::widgets {
namespace {

struct WidgetsTest : ::testing::Test {
  // Must precede the driver, which is given its path and is destroyed before it.
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};

  WidgetsTest() {
    // The builder leaves each scene empty and returns true, so a change of scene needs no files.
    SceneLoading::Get().SetBuildList({"InitScene", "MainMenu", "SceneLocations"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
  }
  // Takes the engine's handler type by reference, so widgets as different as GoToSceneButton,
  // OpenURL and the stepper's arrows can all be tapped through it.
  static void Tap(engine::PointerClickHandler& target) {
    PointerEventData e;
    target.OnPointerClick(e);
  }
  // Runs at most 30 frames, so a load that does not finish shows up as a wrong scene name and not
  // as a hang.
  std::string SceneAfterChange() {
    for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
    return SceneLoaderBase::GetCurrentSceneName();
  }
};

// Without a button, interactable has no effect, and the tap is expected to pass.
struct ClickCase {
  bool has_button;
  bool interactable;
  int clicks;
};

class PointerClickTest : public WidgetsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(PointerClickTest, ATapPassesOnlyWhileTheControlIsInteractable) {
  const ClickCase c = GetParam();
  Object* o = Object::Create("Control");
  if (c.has_button) o->AddComponent<ui::Button>()->Interactable = c.interactable;
  auto* handler = o->AddComponent<PointerClickHandler>();
  int clicks = 0;
  // Two callbacks are chained on one handler, and both must run on a tap, hence twice the expected
  // count below.
  handler->OnClick(nullptr, [&](PointerEventData&) { ++clicks; }).OnClick(nullptr, [&](PointerEventData&) {
    ++clicks;
  });
  Tap(*handler);
  EXPECT_EQ(clicks, 2 * c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Controls, PointerClickTest,
                         ::testing::Values(ClickCase{true, true, 1}, ClickCase{true, false, 0},
                                           ClickCase{false, false, 1}),
                         [](const auto& info) {
                           // The three labels are distinct, as gtest requires of the names within
                           // a suite.
                           return info.param.has_button
                                      ? (info.param.interactable ? "Interactable" : "NotInteractable")
                                      : "NoControl";
                         });

struct CountingButton : ButtonClickHandler {
  int clicks = 0;
  void OnButtonClick() override { ++clicks; }
};

struct RecordingToggle : ToggleButton {
  std::vector<bool> heard;
  void OnValueChanged(bool on) override { heard.push_back(on); }
};

TEST_F(WidgetsTest, ButtonBehaviourHearsClicksRunsItsAnimatorInRealTimeAndCentresThePivot) {
  Object* o = Object::Create("Play");
  auto* rect = o->AddComponent<ui::RectTransform>();
  // Starts the pivot in a corner so that its move to the centre can be seen.
  rect->Pivot = {0, 0};
  rect->SizeDelta = {100, 40};
  auto* button = o->AddComponent<ui::Button>();
  auto* animator = o->AddComponent<Animator>();
  // Added after the rect, button and animator, so that they are all there for the behaviour to
  // find.
  auto* behaviour = o->AddComponent<CountingButton>();
  EXPECT_TRUE(animator->real_time);
  EXPECT_EQ(rect->Pivot, glm::vec2(0.5f));
  // Moving the pivot from (0, 0) to the middle of a 100 by 40 rect shifts the anchored position by
  // half the size, (50, 20), which keeps the rect where it was.
  EXPECT_EQ(rect->AnchoredPosition, glm::vec2(50, 20));
  button->Press();
  button->Interactable = false;
  // This press comes while the button is not interactable, so the count stays at 1.
  button->Press();
  EXPECT_EQ(behaviour->clicks, 1);
}

TEST_F(WidgetsTest, ToggleBehaviourHearsEachChange) {
  Object* o = Object::Create("Sound");
  auto* rect = o->AddComponent<ui::RectTransform>();
  rect->Pivot = {0, 0};
  o->AddComponent<ui::Toggle>();
  auto* behaviour = o->AddComponent<RecordingToggle>();
  behaviour->SetToggle(true);
  // Setting the value it already has is no change and must not be heard.
  behaviour->SetToggle(true);
  behaviour->SetToggle(false);
  EXPECT_EQ(behaviour->heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(rect->Pivot, glm::vec2(0.5f));
}

struct SceneButtonCase {
  std::string safe_target;
  Scenes target;
  bool reset_game_mode;
  std::string expected_scene;
  int expected_game_mode;
};

class GoToSceneButtonTest : public WidgetsTest, public ::testing::WithParamInterface<SceneButtonCase> {};

TEST_P(GoToSceneButtonTest, ATapChangesToTheNamedSceneOrTheMember) {
  const SceneButtonCase c = GetParam();
  // A non-zero start, so that a reset to 0 can be told from a mode left alone.
  AnalyticsManager::SetGameMode(3);
  Object* o = Object::Create("Go");
  auto* button = o->AddComponent<GoToSceneButton>();
  button->safeTarget = c.safe_target;
  button->target = c.target;
  button->resetGameMode = c.reset_game_mode;
  Tap(*button);
  EXPECT_EQ(SceneAfterChange(), c.expected_scene);
  EXPECT_EQ(AnalyticsManager::GameMode(), c.expected_game_mode);
}

// The first row leaves the name empty and goes by the member. The second sets both, and the name
// wins; it also asks for the game mode to be reset.
INSTANTIATE_TEST_SUITE_P(
    Targets, GoToSceneButtonTest,
    ::testing::Values(SceneButtonCase{"", Scenes::MainMenu, false, "MainMenu", 3},
                      SceneButtonCase{"SceneLocations", Scenes::MainMenu, true, "SceneLocations", 0}),
    [](const auto& info) { return info.param.safe_target.empty() ? "ByMember" : "ByName"; });

TEST_F(WidgetsTest, ProgressWidgetsStartEmptyAndFollowTheLoaderWhileEnabled) {
  Object* o = Object::Create("Progress");
  auto* rect = o->AddComponent<ui::RectTransform>();
  auto* text = o->AddComponent<ui::Text>();
  // Old text in the label shows that adding the widget clears it.
  text->Value = "stale";
  auto* image = o->AddComponent<ui::Image>();
  o->AddComponent<LoadingPercent>();
  o->AddComponent<LoadingIndicator>();
  o->AddComponent<LoadingProgressRect>();
  EXPECT_EQ(text->Value, "");
  EXPECT_EQ(image->FillAmount, 0);
  // With the right anchor at 0 the bar has no width; its top anchor stays at 1.
  EXPECT_EQ(rect->AnchorMax, glm::vec2(0, 1));

  SceneLoaderBase::ChangeLoadProgress(0.45f);
  // The fraction is shown as a percentage with one decimal, while the image fill and the bar's
  // right anchor take 0.45 as it is.
  EXPECT_EQ(text->Value, "45.0 %");
  EXPECT_FLOAT_EQ(image->FillAmount, 0.45f);
  EXPECT_EQ(rect->AnchorMax, glm::vec2(0.45f, 1));

  o->SetActive(false);
  SceneLoaderBase::ChangeLoadProgress(0.9f);
  // While the object is off the widget does not follow the loader, so 0.9 leaves no trace.
  EXPECT_EQ(text->Value, "45.0 %");
  o->SetActive(true);
  // Switching it on starts from empty again and does not catch up with the progress missed.
  EXPECT_EQ(text->Value, "");
}

TEST_F(WidgetsTest, EndlessRotationTurnsByItsSpeedEachFrame) {
  Object* o = Object::Create("Wheel");
  auto* rotation = o->AddComponent<EndlessRotation>();
  // The dot product of two unit quaternions is the cosine of half the angle between the rotations.
  // The absolute value is needed because q and -q are the same rotation.
  const auto turned_by = [o](float degrees) {
    return std::abs(glm::dot(o->GetTransform().LocalRotation(), EulerToQuat({0, 0, degrees})));
  };
  driver.Frames(10);
  // Ten frames at the default speed make 10 degrees about z, so one degree a frame. The tolerance
  // of 1e-6 allows an error of about 0.16 degrees.
  EXPECT_NEAR(turned_by(10), 1, 1e-6);
  rotation->set_speed({0, 0, -2});
  driver.Frames(4);
  // 10 degrees from before plus four frames of -2 leaves 2.
  EXPECT_NEAR(turned_by(2), 1, 1e-6);
}

struct LinkCase {
  std::string platform;
  bool terms;
  std::string expected;
};

class PolicyLinkTest : public WidgetsTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PolicyLinkTest, OpensThePlatformsPageFromTheSettings) {
  const LinkCase c = GetParam();
  // Set before the link is created, so the widget sees this platform from its first moment.
  driver.Platform().GetDevice().GetFacts().platform_name = c.platform;
  // A reference to the settings the widget reads, not a copy, so these assignments reach it.
  QIVSettingsData& s = QIVSettings::Settings();
  s.android_policy_url = "https://example.org/a-policy";
  s.android_terms_url = "https://example.org/a-terms";
  s.ios_policy_url = "https://example.org/i-policy";
  s.ios_terms_url = "https://example.org/i-terms";
  Object* o = Object::Create("Policy");
  auto* link = o->AddComponent<OpenPolicyURL>();
  link->openTermsOfUse = c.terms;
  Tap(*link);
  // Comparing the whole list also shows that one tap opens exactly one page.
  EXPECT_EQ(driver.Platform().GetDevice().OpenedUrls(), std::vector<std::string>{c.expected});
}

// The linux row expects the Android address: of the platforms listed, ios alone gets its own
// pages.
INSTANTIATE_TEST_SUITE_P(Platforms, PolicyLinkTest,
                         ::testing::Values(LinkCase{"ios", false, "https://example.org/i-policy"},
                                           LinkCase{"ios", true, "https://example.org/i-terms"},
                                           LinkCase{"android", false, "https://example.org/a-policy"},
                                           LinkCase{"linux", true, "https://example.org/a-terms"}),
                         [](const auto& info) {
                           return info.param.platform + (info.param.terms ? "Terms" : "Policy");
                         });

TEST_F(WidgetsTest, APolicyLinkWithoutAnAddressHidesAndAnIosLinkMayHaveItsOwn) {
  QIVSettings::Settings().android_policy_url.clear();
  Object* o = Object::Create("Policy");
  o->AddComponent<OpenPolicyURL>();
  // The link is given one frame to hide itself.
  driver.Frame();
  EXPECT_FALSE(o->ActiveSelf());

  // Changed after the policy check, which relies on the Android address; the taps below need the
  // ios platform.
  driver.Platform().GetDevice().GetFacts().platform_name = "ios";
  auto* link = Object::Create("Home")->AddComponent<OpenURL>();
  link->URL = "https://example.com/home";
  Tap(*link);
  // The same link is tapped before and after this is set: it falls back to URL while the override
  // is empty, and takes the new value on the next tap.
  link->overrideForIOS = "https://example.com/ios";
  Tap(*link);
  EXPECT_EQ(driver.Platform().GetDevice().OpenedUrls(),
            (std::vector<std::string>{"https://example.com/home", "https://example.com/ios"}));
}

}  // namespace
}  // namespace engine::widgets

namespace engine::widgets {
namespace {

// Adds a stepper made of a bar and two arrows to the widget fixture. The pointers are null until
// MakeStepper has run.
struct QualityTest : WidgetsTest {
  Object* bar = nullptr;
  PointerClickHandler* up = nullptr;
  PointerClickHandler* down = nullptr;

  // Builds the menu on an inactive object, fills in its references, then switches it on, so that
  // its enabling code finds them all set. Level names, the current level and any stored level have
  // to be in place before this call.
  QualitySettingsMenu& MakeStepper() {
    bar = Object::Create("Bar");
    bar->AddComponent<ui::RectTransform>();
    up = Object::Create("Up")->AddComponent<PointerClickHandler>();
    down = Object::Create("Down")->AddComponent<PointerClickHandler>();
    Object* o = Object::Create("Quality");
    o->SetActive(false);
    auto* menu = o->AddComponent<QualitySettingsMenu>();
    menu->fillProgress = bar->GetComponent<ui::RectTransform>();
    menu->levelName = o->AddComponent<ui::Text>();
    menu->increaseLevel = up;
    menu->decreaseLevel = down;
    o->SetActive(true);
    return *menu;
  }
  // Gives -1, which is not a level, when nothing has been stored.
  int Stored() { return driver.Platform().GetSettings().GetInt(QualitySettingsMenu::settingLevelPref, -1); }
};

TEST_F(QualityTest, StepsWithinTheLevelsShowsAndStoresThemAndAppliesOnClose) {
  QualitySettings::SetNames({"0", "1", "2", "3", "4"});
  QualitySettings::SetQualityLevel(4);
  QualitySettingsMenu& menu = MakeStepper();
  // Five names give 4 here: this is the highest level's index, not the number of names.
  EXPECT_EQ(menu.levelCount, 4);
  Tap(*up);  // already at the top
  EXPECT_EQ(menu.targetLevel, 4);
  menu.SetLevel(2);
  // The bar shows the level as a share of the highest one: 2 / 4 = 0.5.
  EXPECT_EQ(bar->GetComponent<ui::RectTransform>()->AnchorMax, glm::vec2(0.5f, 1));
  Tap(*down);
  EXPECT_EQ(menu.GetObject().GetComponent<ui::Text>()->Value, "1");
  // A step is stored at once, whereas the engine's own level waits until the menu is switched off.
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);  // applied only when the stepper closes
  menu.GetObject().SetActive(false);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

// One row gives the number of level names, the value found in the settings, the level expected
// from it, and the bar's right anchor.
struct StoredLevelCase {
  int levels;
  int stored;
  int restored;
  float fill;
};

class StoredQualityTest : public QualityTest, public ::testing::WithParamInterface<StoredLevelCase> {};

TEST_P(StoredQualityTest, TheStoredLevelIsRestoredWithinTheLevels) {
  const StoredLevelCase c = GetParam();
  QualitySettings::SetNames(std::vector<std::string>(size_t(c.levels), "level"));
  // Written before the menu is built, because the stored level is restored when the menu is
  // switched on.
  driver.Platform().GetSettings().SetInt(QualitySettingsMenu::settingLevelPref, c.stored);
  QualitySettingsMenu& menu = MakeStepper();
  // A restored level is applied straight away, unlike a step, which waits for the menu to close.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), c.restored);
  EXPECT_EQ(menu.targetLevel, c.restored);
  EXPECT_EQ(bar->GetComponent<ui::RectTransform>()->AnchorMax, glm::vec2(c.fill, 1));
  // One step up and two down end at 0 from every start: with three levels 1 goes 2, 1, 0; 2 stays
  // 2, then 1, 0; and 0 goes 1, 0, 0. A single level stays at 0 throughout.
  Tap(*up);
  Tap(*down);
  Tap(*down);
  EXPECT_EQ(menu.targetLevel, 0);
}

// With three levels the highest is 2: a stored 9 is cut to 2, -4 is raised to 0, and 1 fills 1 / 2
// of the bar. With one level the highest is 0, so there is no share to compute, and the bar is
// expected to be full.
INSTANTIATE_TEST_SUITE_P(Stored, StoredQualityTest,
                         ::testing::Values(StoredLevelCase{3, 1, 1, 0.5f}, StoredLevelCase{3, 9, 2, 1},
                                           StoredLevelCase{3, -4, 0, 0}, StoredLevelCase{1, 3, 0, 1}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace engine::widgets
