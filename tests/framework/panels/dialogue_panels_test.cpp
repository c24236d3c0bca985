/*
 * Drives dialogue panels through a real scene and the frame loop, using taps, the Back key, pauses
 * and overlapping views. Load fills in the scene text with a panel component, makes the scene live
 * and hands back the component with its panel and blocker objects. Showing and hiding are then
 * requested on the component, and the tests step time to look at the objects during and after the
 * animation. Pause, advert and ordered-view state is reached through static calls, so tests that
 * set it by hand also put it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "framework/ads/ads_interop.h"
#include "framework/panels/dialogue_panel.h"
#include "framework/panels/panels_fixture.h"
#include "framework/panels/pause_panel.h"
#include "framework/panels/quit_menu.h"
#include "framework/panels/warning_panel.h"
#include "framework/pause/pause_manager.h"
#include "framework/services/key_listener.h"
#include "framework/ui/ordered_views_manager.h"

namespace engine {
namespace {

using testing::PanelsTest;

// A scene's panel as scene data places it: the panel rectangle and the blocker behind it.
constexpr const char* kScene = R"(objects:
  - name: Canvas
    components:
      - RectTransform: {}
      - Canvas: {SortingOrder: 1}
      - CanvasScaler: {ReferenceResolution: [1280, 720]}
    children:
      - name: Settings
        components:
          - RectTransform: {AnchorMin: [0, 0], AnchorMax: [1, 1], SizeDelta: [0, 0]}
          - %s: {pannel: Canvas/Settings/Panel, blocker: Canvas/Settings/Blocker%s}
        children:
          - name: Blocker
            components:
              - RectTransform: {AnchorMin: [0, 0], AnchorMax: [1, 1], SizeDelta: [0, 0]}
              - Image: {Color: "#00000080"}
          - name: Panel
            components:
              - RectTransform: {SizeDelta: [400, 300]}
              - Image: {Color: "#FFF0D8"}
)";

// Plain pointers into the loaded scene, which owns the objects. They are good until that scene is
// unloaded or the objects are destroyed.
template <class T = DialoguePanel>
struct PanelScene {
  T* panel = nullptr;
  Object* rect = nullptr;
  Object* blocker = nullptr;
};

struct DialoguePanelTest : PanelsTest {
  // The component name and the extra fields fill the two %s places in the scene text. The extra
  // text lands inside the braces right after the blocker path, so it has to begin with a comma, as
  // in ", order_of_view: 2". T must be the class that the component name stands for, since the
  // result is looked up by that type.
  template <class T = DialoguePanel>
  PanelScene<T> Load(const char* component = "DialoguePanel", const char* extra = "") {
    char yaml[4096];
    std::snprintf(yaml, sizeof yaml, kScene, component, extra);
    Scene* scene = World::Get().CreateScene("Panels", 0, false);
    std::vector<SceneError> errors;
    EXPECT_TRUE(SceneFile::Build("panels.yaml", yaml, *scene, errors))
        << (errors.empty() ? "" : errors[0].Text());
    World::Get().MakeLive(*scene);
    // The test that loads several scenes unloads the active one at the end of a round, so the new
    // scene has to be the active one.
    World::Get().SetActiveScene(scene);
    driver.Frame();  // the first frame hides every panel
    Object* settings = scene->FindRoot("Canvas")->Find("Settings");
    return {settings->GetComponent<T>(), settings->Find("Panel"), settings->Find("Blocker")};
  }
  static float Scale(const Object* o) { return o->GetTransform().LocalScale().x; }
  // Press and release go into separate frames, so one call costs two frames and leaves the key up
  // for the next call.
  void Back() {
    driver.Platform().GetInput().Push(
        {.type = platform::InputEvent::Type::KeyDown, .key = platform::Key::Back});
    driver.Frame();
    driver.Platform().GetInput().Push(
        {.type = platform::InputEvent::Type::KeyUp, .key = platform::Key::Back});
    driver.Frame();
  }
};

TEST_F(DialoguePanelTest, EveryPanelStartsHiddenAndABlockerTapCountsOnlyAfterTheAnimation) {
  auto s = Load();
  EXPECT_FALSE(s.rect->ActiveSelf());
  EXPECT_FALSE(s.blocker->ActiveSelf());
  EXPECT_EQ(Scale(s.rect), 0);

  s.panel->ShowPannel(true, true);
  driver.Seconds(0.05);
  // The panel covers 440 to 840 across and 210 to 510 in height on the 1280x720 screen, so a tap
  // at (20, 20) meets the blocker.
  Tap({20, 20});  // about 0.1 s after the show
  EXPECT_TRUE(s.panel->isVisible()) << "a tap during the animation is dropped";
  driver.Seconds(0.15);
  EXPECT_FLOAT_EQ(Scale(s.rect), 1);
  Tap({20, 20});
  // The wish to be visible is dropped at once, with no wait for the shrinking.
  EXPECT_FALSE(s.panel->isVisible());
}

TEST_F(DialoguePanelTest, HidingKeepsTheObjectsOnUntilThePanelHasShrunk) {
  auto s = Load();
  std::vector<bool> told;
  s.panel->OnVisibleChanged.Add(s.panel, [&](bool v) { told.push_back(v); });
  s.panel->ShowPannel(true, true);
  // Checked with no frame in between: the listener hears about a show during the call itself.
  EXPECT_EQ(told, std::vector<bool>{true}) << "the objects appear before the panel grows";
  driver.Seconds(0.3);
  s.panel->ShowPannel(false, true);
  driver.Seconds(0.1);
  EXPECT_TRUE(s.rect->ActiveSelf());
  EXPECT_TRUE(s.blocker->ActiveSelf());
  EXPECT_GT(Scale(s.rect), 0);
  // A tenth of a second into the hide nobody has been told yet. The false comes once the panel has
  // shrunk and its objects are switched off.
  EXPECT_EQ(told.size(), 1u);
  driver.Seconds(0.2);
  EXPECT_FALSE(s.rect->ActiveSelf());
  EXPECT_FALSE(s.blocker->ActiveSelf());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(DialoguePanelTest, AWarningPanelAboveClosesAPanelOrOnlyHidesItUntilItGoes) {
  struct Case {
    const char* flags;
    bool closes;
  };
  // The cases differ in disable_on_overlap_view. When it is left out, the view above closes the
  // panel for good. When it is false, isVisible stays true while the objects are off, and they
  // return later.
  for (const Case c : {Case{", contains_external_links: true", true},
                       Case{", contains_external_links: true, disable_on_overlap_view: false", false}}) {
    auto s = Load("DialoguePanel", c.flags);
    s.panel->ShowPannel(true, true);
    driver.Seconds(0.3);
    WarningPanel& warning = WarningPanel::Show("above", false, true);
    driver.Seconds(0.3);
    EXPECT_FALSE(s.rect->ActiveSelf()) << c.flags;
    EXPECT_EQ(s.panel->isVisible(), !c.closes) << c.flags;
    warning.HideMessage();
    // Longer than the half second a warning takes to go, since the panel below returns once the
    // warning is gone.
    driver.Seconds(0.6);
    EXPECT_EQ(s.rect->ActiveSelf(), !c.closes) << c.flags << ": back when the warning has gone";
    // Clears the canvas so that the next case loads into an empty place.
    World::Get().UnloadScene(*World::Get().ActiveScene());
  }
}

TEST_F(DialoguePanelTest, APanelOrderedBelowTheTopStaysShutInsteadOfGrowing) {
  // A bare view that exists to hold a place in the order. It lives on the stack, so it has to be
  // removed from the manager before the test returns.
  struct Top : Tracked, IOrderedView {
    void OnVisibilityChanged(bool) override {}
  } top;
  OrderedViewsManager::AddView(&top, 5);
  auto s = Load("DialoguePanel", ", contains_external_links: true, order_of_view: 2");
  // The panel asks with order 2 while a view of order 5 is on top, so the request is turned down:
  // no growth, no visible state and no entry left in the manager.
  s.panel->ShowPannel(true, true);
  driver.Seconds(0.3);
  EXPECT_FALSE(s.panel->isVisible());
  EXPECT_FALSE(s.rect->ActiveSelf());
  EXPECT_EQ(Scale(s.rect), 0);
  EXPECT_FALSE(OrderedViewsManager::Contains(s.panel));
  OrderedViewsManager::RemoveView(&top);
}

TEST_F(DialoguePanelTest, ADestroyedPanelOnlyRemembersWhatItWasAsked) {
  auto s = Load();
  // The component sits on Settings, so its parent is the whole Canvas. The calls that follow come
  // before the next frame because they still use the pointers taken from Load.
  World::Get().Destroy(s.panel->GetObject().Parent() ? *s.panel->GetObject().Parent() : s.panel->GetObject());
  s.panel->ShowPannel(true, true);
  EXPECT_TRUE(s.panel->isVisible());
  EXPECT_FALSE(s.rect->ActiveSelf());
  driver.Frame();
}

TEST_F(DialoguePanelTest, ThePausePanelFollowsThePauseExceptDuringAFullscreenAd) {
  auto s = Load<PausePanel>("PausePanel", ", ignore_application_pause: false");
  Application::SetPaused(true);
  driver.Seconds(0.3);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_TRUE(s.rect->ActiveSelf());
  Application::SetPaused(false);
  // The test lifts the application's pause and the PauseManager's separately before it expects the
  // panel to go.
  PauseManager::SetPause(false);
  driver.Seconds(0.3);
  EXPECT_FALSE(s.rect->ActiveSelf());

  AdsInterop::SetFullscreenAdVisible(true);
  Application::SetPaused(true);
  driver.Seconds(0.3);
  EXPECT_FALSE(s.rect->ActiveSelf()) << "no pause panel over an advert";
  // Both flags outlive the panel, so they are cleared for whatever runs next.
  AdsInterop::SetFullscreenAdVisible(false);
  Application::SetPaused(false);
}

TEST_F(DialoguePanelTest, TheBackKeyTogglesThePauseAndSwitchingThePanelOffResumes) {
  auto s = Load<PausePanel>("PausePanel");
  Back();
  // The pause holds as soon as the key has been handled, while the panel still needs time to grow.
  EXPECT_TRUE(PauseManager::IsPaused());
  driver.Seconds(0.3);
  EXPECT_TRUE(s.rect->ActiveSelf());
  // Switching off the object that holds the component ends the pause directly; otherwise the game
  // would stay paused with no panel to resume it from.
  s.panel->GetObject().SetActive(false);
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(DialoguePanelTest, TheBackKeyWithTheQuitQuestionOpenClosesItInsteadOfAskingTwice) {
  Object::Create("Menu")->AddComponent<QuitMenu>();
  Back();
  ASSERT_TRUE(WarningPanel::IsShown());
  // Held in a Ref because after the second Back it is no longer the current panel, yet its state
  // is still examined.
  Ref<WarningPanel> question(WarningPanel::Current());
  EXPECT_EQ(question->GetObject().Find("Panel/Message")->GetComponent<ui::Text>()->Value,
            "Do you want to quit ?");
  Back();
  EXPECT_TRUE(question->IsDisposed());
  EXPECT_FALSE(WarningPanel::IsShown());
  Back();  // the closing question still exists for half a second: nothing new opens
  EXPECT_FALSE(WarningPanel::IsShown());
  driver.Seconds(0.6);
  Back();
  ASSERT_TRUE(WarningPanel::IsShown());
  WarningPanel::Current()->GetObject().Find("Panel/Answers/Accept")->GetComponent<ui::Button>()->Press();
  // Accepting may show up as the application's own quitting flag or as a request made to the
  // device, and either one counts.
  EXPECT_TRUE(Application::IsQuitting() || driver.Platform().GetDevice().QuitRequested());
}

}  // namespace
}  // namespace engine
