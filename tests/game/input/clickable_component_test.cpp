/*
 * Touches a prop on a simulated stage and compares what ClickableComponent reports with an
 * expected list. Down and up arrive through handlers bound to member functions, the click through
 * a method looked up by name, and all three land in one list, so order and omissions both show. A
 * press counts only if the component was enabled before that frame and game time is running.
 */
#include "game/input/clickable_component.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/component_registry.h"
#include "framework/services/next_frame_call.h"
#include "game/touch_stage.h"

namespace engine {
namespace {

class Listener : public Component {
 public:
  std::vector<std::string> heard;
  void Down(PointerEventData&) { heard.push_back("down"); }
  void Up(PointerEventData&) { heard.push_back("up"); }
  void Clicked() { heard.push_back("click"); }

  template <class D>
  static void Describe(D& d) {
    d.Method("Clicked", &Listener::Clicked);
  }
};

class ClickableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // OnClick names its method as text, "Clicked", which is found through the Describe of a
    // registered component.
    ComponentRegistry::Get().Register<Listener>("ClickListener");
    prop = stage.Prop("Cup", {0, 0});
    click = prop->AddComponent<ClickableComponent>();
    listener = prop->AddComponent<Listener>();
    click->OnPointerDownEvent.Add(listener, &Listener::Down);
    click->OnPointerUpEvent.Add(listener, &Listener::Up);
    click->OnClick.Add({Ref<Object>(prop), "Clicked", {}});
    // Lets the frame of enabling pass, since a press within it would be ignored.
    stage.driver.Frames(2);
  }

  testing::TouchStage stage;
  Object* prop = nullptr;
  ClickableComponent* click = nullptr;
  Listener* listener = nullptr;
};

struct Gesture {
  const char* name;
  glm::vec2 release_at;  // world point of the release
  std::vector<std::string> heard;
};

class ClickGestures : public ClickableTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(ClickGestures, AClickNeedsTheFingerToStayOnTheObject) {
  const Gesture& g = GetParam();
  stage.Down(stage.At(prop));
  stage.Move(stage.At(g.release_at));
  stage.Up(stage.At(g.release_at));
  EXPECT_EQ(listener->heard, g.heard);
  // Focus is gone after either gesture, even when sliding off has suppressed both "up" and
  // "click".
  EXPECT_FALSE(click->HasFocus());
}

INSTANTIATE_TEST_SUITE_P(Touches, ClickGestures,
                         ::testing::Values(Gesture{"stay", {0.1f, 0}, {"down", "up", "click"}},
                                           Gesture{"slide_off", {5, 0}, {"down"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickableTest, APressInTheFrameOfEnablingIsIgnoredAndSoIsItsRelease) {
  click->SetEnabled(false);
  stage.driver.Frame();
  // Switched on at the start of the very frame that delivers the press.
  NextFrameCall::Add([this] { click->SetEnabled(true); });
  stage.Down(stage.At(prop));
  stage.Up(stage.At(prop));
  EXPECT_TRUE(listener->heard.empty());
}

TEST_F(ClickableTest, WhileGameTimeStandsStillEveryPressIsIgnored) {
  Time::SetScale(0);
  click->SetEnabled(false);
  click->SetEnabled(true);
  // Waiting three frames does not help while the time scale is 0; a single frame at scale 1 is
  // enough for the next press to be heard.
  stage.driver.Frames(3);
  stage.Down(stage.At(prop));
  stage.Up(stage.At(prop));
  EXPECT_TRUE(listener->heard.empty());
  Time::SetScale(1);
  stage.driver.Frame();
  stage.Down(stage.At(prop));
  EXPECT_EQ(listener->heard, std::vector<std::string>{"down"});
}

}  // namespace
}  // namespace engine
