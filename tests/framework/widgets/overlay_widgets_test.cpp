/*
 * Exercises overlay widgets through the managers they report to: pause buttons, the back key,
 * external links and ordered scene objects. The fixture loads an empty InitScene, and each test
 * then builds its own objects in it. Placing a Panel on top of the ordered views makes what lies
 * below hide, and removing it brings that back. Key presses go through the platform's input queue
 * and take effect when the driver runs a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "framework/framework_driver.h"
#include "framework/pause/pause_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/ordered_views_manager.h"
#include "framework/widgets/external_links.h"
#include "framework/widgets/ordered_scene_object.h"
#include "framework/widgets/pause_buttons.h"
#include "framework/widgets/switch_back_to_scene.h"
#include "platform/temp_folder.h"

namespace engine::widgets {
namespace {

// A panel on top of the overlay views.
struct Panel : Tracked, IOrderedView {
  std::vector<bool> told;
  void OnVisibilityChanged(bool visible) override { told.push_back(visible); }
};

// A link that remembers what it was told.
struct Link : Tracked, IExternalLinkView {
  bool is_static = false;
  std::vector<bool> shown;
  bool IsStatic() const override { return is_static; }
  void Show(bool param) override { shown.push_back(param); }
};

struct OverlayWidgetsTest : ::testing::Test {
  // Declared before the driver, which is built on its path and has to be destroyed first.
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};

  OverlayWidgetsTest() {
    // The builder adds nothing to a scene and returns true for whatever name it gets, so these
    // tests can change scenes without scene files.
    SceneLoading::Get().SetBuildList({"InitScene", "MainMenu", "SceneLocations"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    // Gives every test a known current scene to start from and to compare with.
    SceneLoading::Get().LoadNow("InitScene");
  }
  // Queues a key-down, runs the frame that handles it, then runs up to 30 more while a scene is
  // loading. If the key started no load, the loop ends at once, which lets the same helper serve
  // the case where nothing should happen.
  void PressBack() {
    platform::InputEvent down;
    down.type = platform::InputEvent::Type::KeyDown;
    down.key = platform::Key::Back;
    driver.Platform().GetInput().Push(down);
    driver.Frame();
    for (int i = 0; i < 30 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  }
};

TEST_F(OverlayWidgetsTest, PauseButtonsSetAndSwitchThePause) {
  Object* o = Object::Create("Pause");
  auto* button = o->AddComponent<ui::Button>();
  o->AddComponent<PauseButton>()->pause = true;
  Object* t = Object::Create("Toggle");
  auto* toggle_button = t->AddComponent<ui::Button>();
  t->AddComponent<PauseToggleButton>();
  // Pressing twice shows that this button sets the pause and does not flip it; the toggle button
  // below does flip it.
  button->Press();
  button->Press();
  EXPECT_TRUE(PauseManager::IsPaused());
  toggle_button->Press();
  EXPECT_FALSE(PauseManager::IsPaused());
  toggle_button->Press();
  EXPECT_TRUE(PauseManager::IsPaused());
}

struct BackCase {
  std::string scene_name;
  Scenes target;
  std::string expected;
};

// OverlayWidgetsTest is already a gtest fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class SwitchBackTest : public OverlayWidgetsTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(SwitchBackTest, TheBackKeyChangesSceneOnlyWhileEnabled) {
  const BackCase c = GetParam();
  Object* o = Object::Create("Back");
  auto* back = o->AddComponent<SwitchBackToScene>();
  // A scene name takes precedence over the enum member; the second case sets both to show it.
  back->sceneName = c.scene_name;
  back->target_scene = c.target;
  o->SetActive(false);
  o->SetActive(true);  // listens once, however often enabled
  // Ends disabled after having been enabled twice. A listener left behind by either round would
  // change the scene on the next key press.
  o->SetActive(false);
  PressBack();
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");
  o->SetActive(true);
  PressBack();
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Targets, SwitchBackTest,
                         ::testing::Values(BackCase{"", Scenes::MainMenu, "MainMenu"},
                                           BackCase{"SceneLocations", Scenes::MainMenu, "SceneLocations"}),
                         [](const auto& info) {
                           // The name must be unique within the suite and made of letters, digits
                           // or underscores, so a label is returned instead of the scene name,
                           // which may be empty.
                           return info.param.scene_name.empty() ? "ByMember" : "ByName";
                         });

TEST_F(OverlayWidgetsTest, AStaticLinkStaysHiddenUnderAPanelUntilItCloses) {
  Panel panel;
  // The panel is in place before the link is added, so the link is registered while already
  // covered.
  OrderedViewsManager::AddView(&panel, OrderedViewsManager::kOnTop);
  Link link;
  // Set before AddLink, so that the manager sees a static link from the start.
  link.is_static = true;
  ExternalLinksManager::AddLink(&link);
  // Allows for no call at all as well as for calls with false; what must not have come is a true.
  EXPECT_TRUE(std::find(link.shown.begin(), link.shown.end(), true) == link.shown.end());
  OrderedViewsManager::RemoveView(&panel);
  ASSERT_FALSE(link.shown.empty());
  EXPECT_TRUE(link.shown.back());

  // A second add keeps one registration; a delete removes it, and deleting again changes nothing.
  ExternalLinksManager::AddLink(&link);
  ExternalLinksManager::DeleteLink(&link);
  EXPECT_FALSE(ExternalLinksManager::Contains(&link));
  Link stranger;
  ExternalLinksManager::DeleteLink(&stranger);
  OrderedViewsManager::AddView(&panel, OrderedViewsManager::kOnTop);
  EXPECT_EQ(link.shown.back(), true);  // no longer told anything
}

TEST_F(OverlayWidgetsTest, ALinkDestroyedWhileRegisteredIsToldNothing) {
  // The count lives outside the link, so it can still be read after the link is destroyed.
  struct CountingLink : Tracked, IExternalLinkView {
    int* calls = nullptr;
    bool IsStatic() const override { return true; }
    void Show(bool) override { ++*calls; }
  };
  int calls = 0;
  auto link = std::make_unique<CountingLink>();
  link->calls = &calls;
  ExternalLinksManager::AddLink(link.get());
  // Adding the link may itself call Show, so the baseline is taken after it.
  const int before = calls;
  // The link goes away without DeleteLink. Adding and removing the panel below would reach a dead
  // object if the registration still pointed at it.
  link.reset();
  Panel panel;
  OrderedViewsManager::AddView(&panel, OrderedViewsManager::kOnTop);
  OrderedViewsManager::RemoveView(&panel);
  EXPECT_EQ(calls, before);
}

TEST_F(OverlayWidgetsTest, MissingLinksAreLoggedAndIgnored) {
  ExternalLinksManager::AddLink(nullptr);
  ExternalLinksManager::DeleteLink(nullptr);
  EXPECT_EQ(driver.LogLines("ExternalLink Views: You trying add is NULL").size(), 1u);
  EXPECT_EQ(driver.LogLines("ExternalLink Views: You trying delete is NULL").size(), 1u);
}

TEST_F(OverlayWidgetsTest, AnOrderedObjectHidesUnderAPanelAndTheSceneStillSwitchesItOff) {
  Object* o = Object::Create("Card");
  // Adding the component to an active object is enough to register it with the views.
  auto* card = o->AddComponent<OrderedSceneObject>();
  EXPECT_TRUE(OrderedViewsManager::Contains(card));
  Panel panel;
  OrderedViewsManager::AddView(&panel, OrderedViewsManager::kOnTop);
  // The views hide the card by switching its object off, the same state that the scene's own
  // switch produces further down. The registration tells the two apart: it survives the first and
  // ends with the second.
  EXPECT_FALSE(o->ActiveSelf());
  EXPECT_TRUE(OrderedViewsManager::Contains(card));  // hidden by the views, still registered
  OrderedViewsManager::RemoveView(&panel);
  EXPECT_TRUE(o->ActiveSelf());

  o->SetActive(false);  // the scene's own switch leaves the views
  EXPECT_FALSE(OrderedViewsManager::Contains(card));
  o->SetActive(true);
  EXPECT_TRUE(OrderedViewsManager::Contains(card));
  World::Get().Destroy(*o);
  // The removal is checked after a frame has run. From here the test uses card just as an address
  // to look up and does not dereference it.
  driver.Frame();
  EXPECT_FALSE(OrderedViewsManager::Contains(card));
}

}  // namespace
}  // namespace engine::widgets
