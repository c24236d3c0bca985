/*
 * Checks the hidden entrance to the tester's window: repeated taps on a component in a menu scene
 * open a scene with a code field, and the right code replaces that field with the window. The
 * fixture uses the real frame loop, so a test makes time pass by running frames or seconds. Parts
 * of the opened scene are looked up by path. The last two tests need no scene and call TestHelper
 * directly.
 */
#include "services/tester/hidden_information.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "framework/framework_driver.h"
#include "framework/settings/qiv_settings.h"
#include "services/tester/access_window.h"
#include "services/tester/test_helper.h"

namespace engine {
namespace {

// The door on an object of a menu scene, on the real frame loop with the game's settings.
struct HiddenInformationTest : ::testing::Test {
  testing::FrameworkDriver driver;
  // Points into the Menu scene, which is unloaded when the gate opens, so do not use it after
  // that.
  HiddenInformation* door = nullptr;

  void SetUp() override {
    // The load callback builds nothing and reports success, which leaves an empty Menu scene for
    // the object below.
    SceneLoading::Get().SetBuildList({"Menu"}, [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("Menu");
    door = Object::Create("Title", World::Get().ActiveScene())->AddComponent<HiddenInformation>();
    driver.Frame();
  }
  std::string Active() { return World::Get().ActiveScene()->Name(); }
  void Taps(int n) {
    for (int i = 0; i < n; ++i) {
      door->CountTap();
      driver.Frames(6);  // a tenth of a second between taps
    }
  }
  // Searches below the root that bears the scene's own name. Null stands for a gate that is not
  // open as well as for an absent part.
  Object* Find(std::string_view path) {
    Scene* scene = World::Get().FindScene(HiddenInformation::sceneName);
    Object* canvas = scene ? scene->FindRoot(HiddenInformation::sceneName) : nullptr;
    return canvas ? canvas->Find(path) : nullptr;
  }
  // Looked up anew on each call, because the field disappears once the right code is entered.
  ui::InputField* CodeField() {
    Object* field = Find("AccessWindow/InputField");
    return field ? field->GetComponent<ui::InputField>() : nullptr;
  }
};

TEST_F(HiddenInformationTest, SixTapsWithinEightSecondsOpenTheGateAndSlowerOnesDoNot) {
  // Five taps take half a second, then eight seconds pass and the count starts over, so the next
  // tap counts as 1. Five more make six within the new window.
  Taps(5);
  driver.Seconds(8);
  Taps(1);
  EXPECT_EQ(Active(), "Menu") << "the reset made the last tap the first of a new window";
  EXPECT_EQ(door->clicksInRow, 1);
  Taps(5);
  EXPECT_EQ(Active(), HiddenInformation::sceneName);
  EXPECT_EQ(World::Get().FindScene("Menu"), nullptr) << "the scene left is unloaded";
  EXPECT_NE(CodeField(), nullptr);
}

TEST_F(HiddenInformationTest, WhileSwitchedOffNoTapCounts) {
  door->active = false;
  Taps(6);
  EXPECT_EQ(door->clicksInRow, 0);
  EXPECT_EQ(Active(), "Menu");
}

TEST_F(HiddenInformationTest, OnlyTheSettingsCodeOpensTheWindowAndWithoutOneNothingDoes) {
  struct Case {
    const char* setting;
    const char* typed;
    bool opens;
  };
  const Case cases[] = {
      {"8391", "", false}, {"8391", "8392", false}, {"8391", "8391", true}, {"", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.setting << "/" << c.typed);
    QIVSettings::Settings().tester_access_code = c.setting;
    // Opens the gate without taps. A case that succeeded has removed the field, so the next one
    // needs the gate again.
    HiddenInformation::ShowAccessWindow();
    driver.Frame();
    ASSERT_NE(CodeField(), nullptr);
    // The code is judged when editing ends, so the value has to be in the field before that.
    CodeField()->Value = c.typed;
    CodeField()->StartEditing();
    CodeField()->EndEditing();
    driver.Frames(4);  // the window's three frames of building
    EXPECT_EQ(Find("HiddenInfo/RectView") != nullptr, c.opens);
    EXPECT_EQ(CodeField() == nullptr, c.opens) << "the gate goes on success only";
    if (!c.opens) {
      EXPECT_EQ(CodeField()->Value, c.typed) << "a wrong code stays in the field";
    }
  }
}

TEST(TestHelper, ErrorsAloneAreCapturedWithAtMostThreeTraceLines) {
  TestHelper helper;
  helper.HandleLog(static_cast<int>(LogLevel::Warning), "careful", "");
  helper.HandleLog(static_cast<int>(LogLevel::Info), "hello", "");
  EXPECT_EQ(helper.errorsCount, 0);
  // The blank trace line is skipped, a, b and c are kept, and d and e fall beyond the limit of
  // three. The message is not shortened, even at 120 characters.
  helper.HandleLog(static_cast<int>(LogLevel::Error), std::string(120, 'e'), "a\n\nb\nc\nd\ne");
  EXPECT_EQ(helper.errorsCount, 1);
  EXPECT_EQ(helper.errorsList, "-- " + std::string(120, 'e') + "\n > a\n > b\n > c\n\n");
  EXPECT_EQ(helper.additionalLine, 2);
}

TEST(TestHelper, TheFrameRateColoursAndTheSliderSteps) {
  // The values sit on both sides of the limits: red below 15, orange from 15 to 49, no tag from
  // 50.
  EXPECT_EQ(TestHelper::FpsColour(14), "<color=red>");
  EXPECT_EQ(TestHelper::FpsColour(15), "<color=orange>");
  EXPECT_EQ(TestHelper::FpsColour(49), "<color=orange>");
  EXPECT_EQ(TestHelper::FpsColour(50), "");
  const float expected[] = {0, 0.5f, 1, 1.5f, 2, 2.5f, 3};
  // The fraction of a step is dropped before halving: 3.9 counts as 3 and gives 1.5. Halves are
  // exact in binary, so EXPECT_EQ can compare the floats.
  for (int step = 0; step <= 6; ++step) {
    EXPECT_EQ(TestHelper::TimeScaleOf(static_cast<float>(step)), expected[step]);
    EXPECT_EQ(TestHelper::TimeScaleOf(step + 0.9f), expected[step]);
  }
}

}  // namespace
}  // namespace engine
