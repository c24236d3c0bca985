/*
 * Checks a lamp's pulsing highlighter and the help markers that a manager places over points of
 * the world. The first fixture makes a scene and hands out lamps whose pulse starts only on
 * StartTween; the second builds on it with a camera, a parent object and an inactive marker
 * template, all wired into the manager. A request to the manager yields a copy of the template,
 * which the tests follow frame by frame through a Ref that turns false once the marker is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/point_light_component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "game/scene/help_markers_manager.h"
#include "game/scene/highlighter_component.h"

namespace engine {
namespace {

struct LightPulseTest : ::testing::Test {
  LightPulseTest() {
    World::Get().SetActiveScene(World::Get().CreateScene("Kitchen"));
    driver.Frames(2);
  }
  // A lamp whose highlighter waits to be started.
  HighlighterComponent* Lamp(float delay = 0) {
    Object* object = Object::Create("Lamp");
    light = object->AddComponent<PointLightSource>();
    // The object is inactive while the highlighter is added and filled in, so that its fields,
    // PlayOnAwake above all, are in place before it is activated.
    object->SetActive(false);
    auto* highlighter = object->AddComponent<HighlighterComponent>();
    highlighter->Light = light;
    highlighter->Delay = delay;
    highlighter->PlayOnAwake = false;
    object->SetActive(true);
    return highlighter;
  }
  testing::FrameworkDriver driver;
  PointLightSource* light = nullptr;
};

TEST_F(LightPulseTest, PulseRisesAndFallsAtOneUnitASecondBelowAPeakDrawnOnce) {
  HighlighterComponent* highlighter = Lamp();
  highlighter->StartTween();
  driver.Frame();
  const float peak = highlighter->NextIntensity;
  EXPECT_GE(peak, 0.3f);
  EXPECT_LE(peak, 2);
  // The extremes start outside the possible range of 0 to 2, so the first reading replaces both.
  float low = 10, high = 0, previous = light->Intensity;
  float steepest = 0;
  // Eight seconds hold at least two full pulses: at the highest peak of 2, one rise and fall takes
  // 4 s.
  for (int i = 0; i < 60 * 8; ++i) {
    driver.Frame();
    low = std::min(low, light->Intensity);
    high = std::max(high, light->Intensity);
    steepest = std::max(steepest, std::abs(light->Intensity - previous));
    previous = light->Intensity;
  }
  // The peak is drawn when the pulse starts and kept, so it must not change from one rise to the
  // next.
  EXPECT_EQ(highlighter->NextIntensity, peak);
  EXPECT_LT(low, 0.05f);
  EXPECT_GT(high, peak - 0.05f);
  EXPECT_LE(high, peak);
  // One unit a second is 1/60 a frame; the small addition absorbs float rounding.
  EXPECT_LE(steepest, 1.0f / 60 + 1e-4);
}

TEST_F(LightPulseTest, DelayKeepsTheLightOutAndDisablingPutsItOutAtOnce) {
  HighlighterComponent* highlighter = Lamp(2);
  // The lamp is lit beforehand to show that StartTween puts it out at once, before the delay
  // begins to run.
  light->Intensity = 1;
  highlighter->StartTween();
  EXPECT_EQ(light->Intensity, 0);
  driver.Seconds(1.9);
  EXPECT_EQ(light->Intensity, 0);
  // This passes the 2 s delay and runs 0.9 s into the pulse.
  driver.Seconds(1);
  EXPECT_GT(light->Intensity, 0);
  highlighter->SetEnabled(false);
  EXPECT_EQ(light->Intensity, 0);
  driver.Seconds(1);
  EXPECT_EQ(light->Intensity, 0);
}

// Inherits the scene and the driver from the lamp fixture; its tests use no lamp.
struct MarkerTest : LightPulseTest {
  MarkerTest() {
    // Copies are made through the registry, as for the scene's own components.
    if (!ComponentRegistry::Get().Find(typeid(HelpMarkerBase_Circle)))
      ComponentRegistry::Get().Register<HelpMarkerBase_Circle>("HelpMarkerBase_Circle");
    Object* camera_object = Object::Create("Camera");
    camera_object->GetTransform().SetPosition({0, 0, -10});
    camera = camera_object->AddComponent<Camera>();
    parent = Object::Create("Markers");
    Object* template_object = Object::Create("Marker");
    // Switched off before the marker component is added, so the template itself does not run while
    // it waits to be copied.
    template_object->SetActive(false);
    marker_template = template_object->AddComponent<HelpMarkerBase_Circle>();
    Object* manager_object = Object::Create("HelpMarkers");
    manager = manager_object->AddComponent<HelpMarkersManager>();
    manager->MainCamera = camera;
    manager->MarkersParent = parent;
    manager->Marker = marker_template;
  }
  Camera* camera = nullptr;
  Object* parent = nullptr;
  HelpMarkerBase* marker_template = nullptr;
  HelpMarkersManager* manager = nullptr;
};

TEST_F(MarkerTest, MarkerPulsesOverItsScreenPointAndIsGoneAfterItsTime) {
  EXPECT_EQ(&HelpMarkersManager::Instance(), manager);
  Ref<HelpMarkerBase_Circle> marker = manager->ActivateMarketAtPos<HelpMarkerBase_Circle>({1, 0.5f, 0}, 3);
  ASSERT_TRUE(marker);
  EXPECT_NE(marker.Get(), marker_template);
  EXPECT_EQ(marker->GetObject().Parent(), parent);
  const glm::vec3 screen = camera->WorldToScreenPoint({1, 0.5f, 0});
  EXPECT_NEAR(marker->GetTransform().Position().x, screen.x, 1e-3);
  EXPECT_NEAR(marker->GetTransform().Position().y, screen.y, 1e-3);
  float low = 10, high = 0;
  // The loop covers 2.8 of the marker's 3 seconds and the 0.4 s after it passes the end, so the
  // marker must outlast the loop and then be gone.
  for (int i = 0; i < 60 * 2.8; ++i) {
    driver.Frame();
    ASSERT_TRUE(marker);
    low = std::min(low, marker->GetTransform().LocalScale().x);
    high = std::max(high, marker->GetTransform().LocalScale().x);
  }
  EXPECT_GE(low, 0.5f);
  EXPECT_LT(low, 0.6f);
  EXPECT_LE(high, 1.5f);
  EXPECT_GT(high, 1.4f);
  driver.Seconds(0.4);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(marker_template);
}

TEST_F(MarkerTest, ASwitchedOffMarkerIsDestroyed) {
  // The lifetime of 30 s is far beyond the half second that runs, so only the switch-off can
  // explain the marker's end. The template is also found when asked for by its base type.
  Ref<HelpMarkerBase> marker = manager->ActivateMarketAtPos<HelpMarkerBase>({0, 0, 0}, 30);
  driver.Seconds(0.5);
  marker->GetObject().SetActive(false);
  driver.Frame();
  EXPECT_FALSE(marker);
}

TEST_F(MarkerTest, BroadcastLogsTheKindAndReachesItsHandlers) {
  HelpMarkersManager::InvokeShowHelpMarker(typeid(HighlighterComponent));
  // Counted before the second broadcast, which would add to the log.
  EXPECT_EQ(driver.LogLines("String:engine::HighlighterComponent").size(), 1u);
  int heard = 0;
  HelpMarkersManager::ShowHelpMarker().Add(
      nullptr, [&](std::type_index type) { heard += type == std::type_index(typeid(HighlighterComponent)); });
  HelpMarkersManager::InvokeShowHelpMarker(typeid(HighlighterComponent));
  EXPECT_EQ(heard, 1);
  // The handler refers to the local counter and the event is reached without any instance, so it
  // must be removed before the test returns.
  HelpMarkersManager::ShowHelpMarker().Clear();
}

}  // namespace
}  // namespace engine
