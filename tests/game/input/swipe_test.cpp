/*
 * Checks the swipe rule by itself with plain numbers, then three components that react to strokes
 * on a simulated touch stage. Stroke presses at the prop's centre, moves in two equal steps and
 * releases, while Listener keeps the resulting events in order. The distance limit depends on the
 * screen height, so the rule is tried at 1080 pixels and the components at 720.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/input/scratchable_component.h"
#include "game/input/swipe_classifier.h"
#include "game/input/swipe_click_component.h"
#include "game/input/swipe_component.h"
#include "game/touch_stage.h"

namespace engine {
namespace {

TEST(SwipeRuleTest, TheThresholdIsFifteenPercentOfTheHeightInWholePixels) {
  EXPECT_EQ(SwipeThreshold(1080), 162);
  // 15 percent of 1079 is 161.85, and the fraction is dropped, not rounded.
  EXPECT_EQ(SwipeThreshold(1079), 161);
}

struct Movement {
  const char* name;
  glm::vec2 delta;
  SwipeDirection direction;
};

class SwipeRule : public ::testing::TestWithParam<Movement> {};

TEST_P(SwipeRule, OnA1080PixelScreen) {
  const glm::vec2 first{500, 500};
  EXPECT_EQ(ClassifySwipe(first, first + GetParam().delta, SwipeThreshold(1080)), GetParam().direction);
}

// The movement has to exceed the threshold: 162 is no swipe, 163 is one. A tie between the axes
// goes to the vertical one, and positive y means up.
INSTANTIATE_TEST_SUITE_P(Movements, SwipeRule,
                         ::testing::Values(Movement{"at_threshold", {162, 0}, SwipeDirection::None},
                                           Movement{"right", {163, 0}, SwipeDirection::Right},
                                           Movement{"left", {-170, 20}, SwipeDirection::Left},
                                           Movement{"down", {10, -200}, SwipeDirection::Down},
                                           Movement{"diagonal_is_vertical", {170, 170}, SwipeDirection::Up}),
                         [](const auto& info) { return std::string(info.param.name); });

class Listener : public Component {
 public:
  std::vector<std::string> heard;
  void Right() { heard.push_back("right"); }
  void Up() { heard.push_back("up"); }
  void Click() { heard.push_back("click"); }
  void Note(const char* what) { heard.push_back(what); }
  void Begin(PointerEventData&) { Note("begin"); }
  void End(PointerEventData&) { Note("end"); }
  void Success(PointerEventData&) { Note("success"); }
  void Fail(PointerEventData&) { Note("fail"); }
};

class SwipeComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prop = stage.Prop("Page", {0, 0});
    prop->GetTransform().SetLocalScale({8, 8, 1});
    listener = prop->AddComponent<Listener>();
  }
  // Press at the prop's centre and release this many pixels away.
  void Stroke(glm::vec2 delta) {
    const glm::vec2 from = stage.At(prop);
    stage.Down(from);
    stage.Move(from + delta * 0.5f);
    stage.Move(from + delta);
    stage.Up(from + delta);
  }

  testing::TouchStage stage;
  Object* prop = nullptr;
  Listener* listener = nullptr;
};

TEST_F(SwipeComponentsTest, OnItsObjectAStrokeIsASwipeOrAClick) {
  auto* swipe = prop->AddComponent<SwipeClickComponent>();
  swipe->OnRightSwipeEvent.Add(listener, &Listener::Right);
  swipe->OnUpSwipeEvent.Add(listener, &Listener::Up);
  swipe->OnClickEvent.Add(listener, &Listener::Click);
  stage.driver.Frame();
  ASSERT_EQ(swipe->DragDistance, 108);  // on 720 pixels
  // Exactly at the limit of 108 the stroke is still a click; one pixel more makes it a swipe.
  Stroke({108, 0});
  Stroke({109, 0});
  Stroke({0, 120});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"click", "right", "up"}));
}

TEST_F(SwipeComponentsTest, AnywhereOnTheScreenOneStrokeIsToldOnceAndAShortOneNotAtAll) {
  auto* swipe = prop->AddComponent<SwipeComponent>();
  swipe->OnRightSwipeEvent.Add(listener, &Listener::Right);
  swipe->OnUpSwipeEvent.Add(listener, &Listener::Up);
  stage.driver.Frame();
  Stroke({50, 0});
  // Halfway, at 150 pixels, the stroke is already past 108, and it is again at 300, yet it is told
  // once. The 50 pixel stroke before it produces nothing, not even a click.
  Stroke({300, 0});
  EXPECT_EQ(listener->heard, std::vector<std::string>{"right"});
}

TEST_F(SwipeComponentsTest, AScratchSucceedsOnlyWhenItsOwnDragFoundAnAcceptedItem) {
  auto* scratch = prop->AddComponent<ScratchableComponent>();
  scratch->OnBeginScratchEvent.Add(listener, &Listener::Begin);
  scratch->OnEndScratchEvent.Add(listener, &Listener::End);
  scratch->OnEndScratchOverSucsessObjectEvent.Add(listener, &Listener::Success);
  scratch->OnEndScratchOverNotSucsessObjectEvent.Add(listener, &Listener::Fail);
  stage.driver.Frame();
  // Without permission the scratch still reports its begin and end, but no verdict.
  Stroke({60, 0});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"begin", "end"})) << "scratching not allowed yet";
  listener->heard.clear();
  scratch->IsCanScratch = true;
  scratch->SuccsessScratchItems = {Ref<Object>(prop)};
  Stroke({60, 0});
  // With the list emptied the same stroke fails, so the success of the stroke before it is not
  // carried over.
  scratch->SuccsessScratchItems.clear();
  Stroke({60, 0});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"begin", "end", "success", "begin", "end", "fail"}));
}

}  // namespace
}  // namespace engine
