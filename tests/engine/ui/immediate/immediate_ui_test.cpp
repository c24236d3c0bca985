/*
 * Drives Dear ImGui windows through the engine's stepped frame loop and checks input, drawing, the
 * font and recovery from exceptions. The fixture registers a draw handler once; from then on input
 * events are queued on the stepped device, game.Frames runs the loop, and the handler leaves its
 * results in the fixture's fields for the test to read. Item rectangles are therefore those of the
 * last frame run. The fixture's tests run at time scales 1 and 0, so the window must work the same
 * in a paused game.
 */
#include "engine/ui/immediate/immediate_ui.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/time.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/render/png_file.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/object.h"
#include "engine/stepped_engine.h"
#include "engine/ui/text/game_fonts.h"

namespace engine::ui {
namespace {

using Type = platform::InputEvent::Type;
using platform::Key;

constexpr int kWidth = 640, kHeight = 360;

// Kept outside the component because the scene owns the Counter; SetUp sets it back to zero so
// that counts don't carry over between tests.
int scene_clicks = 0;

class Counter : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override { ++scene_clicks; }
};

// A rectangle from the bottom left, as the engine's input and pictures count.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 Centre() const { return {x + width / 2, y + height / 2}; }
};

// Reads ImGui's last submitted item, so it must be called right after that item and before the
// next. ImGui counts y from the top: an item from 60 down to 100 becomes y = 360 - 100 = 260 with
// a height of 40.
ScreenRect LastItem() {
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  return {min.x, kHeight - max.y, max.x - min.x, max.y - min.y};
}

// A tester window with a button and a text field at a fixed place, drawn by the real frame loop.
class ImmediateUiTest : public ::testing::TestWithParam<float> {
 protected:
  static constexpr float kLeft = 40, kTop = 30, kPanelWidth = 320, kPanelHeight = 180;

  void SetUp() override {
    scene_clicks = 0;
    const std::vector<unsigned char> font = ReadSystemFont("Comfortaa-Regular.ttf");
    game.AddResource(ImmediateUi::kFontPath, {reinterpret_cast<const char*>(font.data()), font.size()});
    // Queued before the first frame, so the window is laid out at the size the flipped coordinates
    // are worked out from.
    Push({Type::Resized, 0, kWidth, kHeight});
    ImmediateUi::Get().Draw().Add(nullptr, [this] { DrawPanel(); });
    game.Frames(2);  // a new window measures itself in its first frame
    // Set after the warm-up frames, which have already filled in button, field and title_bar for
    // the test body.
    Time::SetScale(GetParam());
  }

  // Runs once a frame inside ImGui's frame. Position and size are forced each time, so the places
  // the tests tap can't drift.
  void DrawPanel() {
    ImGui::SetNextWindowPos({kLeft, kTop}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({kPanelWidth, kPanelHeight}, ImGuiCond_Always);
    ImGui::Begin("Tester");
    title_bar = ImGui::GetFrameHeight();
    if (ImGui::Button("Wake the owl", {200, 40})) ++presses;
    button = LastItem();
    // The size counts the closing zero, so the field takes up to 31 bytes of text.
    ImGui::InputText("Name", name, sizeof name);
    field = LastItem();
    ImGui::End();
  }

  void Push(platform::InputEvent event) { game.Platform().GetInput().Push(std::move(event)); }
  void Pointer(Type type, glm::vec2 at) { Push({type, 0, at.x, at.y}); }
  void Press(Type type, platform::Key key) { Push({type, 0, 0, 0, key}); }
  // Spreads the press over two frames, down in one and up in the next.
  void Tap(glm::vec2 at) {
    Pointer(Type::PointerDown, at);
    game.Frames(1);
    Pointer(Type::PointerUp, at);
    game.Frames(1);
  }

  engine::testing::SteppedEngine game;
  int presses = 0;
  char name[32] = "";
  ScreenRect button, field;
  float title_bar = 0;
};

// gtest allows only letters, digits and underscores in these names, so the float itself can't
// serve as one.
INSTANTIATE_TEST_SUITE_P(TimeScales, ImmediateUiTest, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0 ? "Paused" : "Running"; });

TEST_P(ImmediateUiTest, ButtonTapIsSeenTheFrameAfterThePress) {
  // Both ways must count one press, in the second frame. The two further frames show that it isn't
  // counted again.
  for (const bool one_frame : {false, true}) {
    SCOPED_TRACE(one_frame ? "down and up in one frame" : "down, then up");
    presses = 0;
    Pointer(Type::PointerDown, button.Centre());
    if (one_frame) Pointer(Type::PointerUp, button.Centre());
    game.Frames(1);
    EXPECT_EQ(presses, 0);
    if (!one_frame) Pointer(Type::PointerUp, button.Centre());
    game.Frames(1);
    EXPECT_EQ(presses, 1);
    game.Frames(2);
    EXPECT_EQ(presses, 1);
  }
  // Lifted beside the button, the press is let go.
  Pointer(Type::PointerDown, button.Centre());
  game.Frames(1);
  // Half the button's width is 100, so a shift by the full 200 lifts the pointer 100 to the right
  // of its edge. presses stays at the 1 left by the loop's last pass.
  Pointer(Type::PointerUp, button.Centre() + glm::vec2(button.width, 0));
  game.Frames(1);
  EXPECT_EQ(presses, 1);
}

TEST_P(ImmediateUiTest, TypingFillsTheFieldAndAsksForTheKeyboard) {
  Tap(field.Centre());
  EXPECT_TRUE(game.Platform().GetInput().TextInputActive());
  // The x is there for Backspace to remove: its down and up arrive in the same frame and must
  // still delete exactly one character.
  Push({Type::Text, 0, 0, 0, Key::None, "Moonx"});
  game.Frames(1);
  Press(Type::KeyDown, Key::Backspace);
  Press(Type::KeyUp, Key::Backspace);  // within one frame
  game.Frames(2);
  EXPECT_STREQ(name, "Moon");

  Press(Type::KeyDown, Key::Enter);
  game.Frames(1);
  Press(Type::KeyUp, Key::Enter);
  game.Frames(2);
  EXPECT_FALSE(game.Platform().GetInput().TextInputActive()) << "Enter ends the entry";
  // Typed after the entry has ended, so it must not reach the name.
  Push({Type::Text, 0, 0, 0, Key::None, "!"});
  game.Frames(1);
  EXPECT_STREQ(name, "Moon");
}

TEST_P(ImmediateUiTest, SceneUnderTheWindowGetsNoClick) {
  Object* floor = Object::Create("Floor");  // lies under the whole screen
  floor->AddComponent<Counter>();
  PointerDispatch::Get().AddRaycaster(
      0, [floor](glm::vec2, std::vector<PointerTarget>& out) { out.push_back({floor}); });
  Tap(button.Centre());
  Tap({button.x + kPanelWidth - 30, button.y});  // on the window, beside the button
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(scene_clicks, 0);
  // At x = 40 + 320 + 20 = 380, just right of the window. This click reaching the floor proves
  // that the zero above comes from the window and not from a raycaster that never answers.
  Tap({kLeft + kPanelWidth + 20, kHeight / 2});
  EXPECT_EQ(scene_clicks, 1);
}

TEST_P(ImmediateUiTest, PictureShowsTheWindowInThePalette) {
  const engine::Image shot = SceneDrawing::Screenshot(game.Platform(), kWidth, kHeight, false);
  if (shot.Empty()) GTEST_SKIP() << "no GLES 3.0 driver";
  // The time scale is part of the name, so the paused and running cases don't overwrite each
  // other's picture.
  const auto path =
      std::filesystem::temp_directory_path() /
      (std::string("lamplight_tester_window_") + (GetParam() == 0 ? "paused" : "running") + ".png");
  ASSERT_TRUE(WritePng(shot, path.string()));
  std::cout << "tester window picture: " << path.string() << "\n";

  // Takes y from the bottom while the picture's rows run from the top: y = 0 reads row 359.
  const auto at = [&](float x, float y) { return shot.Get(int(x), kHeight - 1 - int(y)); };
  // 360 - 30 - 180 = 150, the window's lower edge counted from the bottom of the screen.
  const float bottom = kHeight - kTop - kPanelHeight;
  const auto near = [](engine::Image::Texel t, engine::Image::Texel expected) {
    return std::abs(t.r - expected.r) <= 2 && std::abs(t.g - expected.g) <= 2 &&
           std::abs(t.b - expected.b) <= 2;
  };
  EXPECT_TRUE(near(at(kLeft + 30, bottom + 12), {0xFF, 0xF0, 0xD8, 255})) << "cream body";
  EXPECT_TRUE(near(at(kLeft + 30, kHeight - kTop - title_bar / 2), {0x86, 0x40, 0x7C, 255})) << "plum title";
  EXPECT_TRUE(near(at(button.x + 6, button.y + 6), {0x2F, 0xA0, 0xA4, 255})) << "teal button";
  // Two pixels in from both edges lies outside the corner's curve, so the body colour must not
  // show there.
  EXPECT_FALSE(near(at(kLeft + 2, bottom + 2), {0xFF, 0xF0, 0xD8, 255})) << "rounded corner";
  EXPECT_FALSE(near(at(kLeft + kPanelWidth + 10, kHeight / 2), {0xFF, 0xF0, 0xD8, 255})) << "outside";

  // The label is written in night blue on the button's teal.
  int ink = 0;
  for (int y = int(button.y); y < int(button.y + button.height); ++y)
    for (int x = int(button.x); x < int(button.x + button.width); ++x)
      ink += near(at(float(x), float(y)), {0x17, 0x1A, 0x55, 255});
  EXPECT_GT(ink, 50);
}

TEST(ImmediateUiFontTest, GameFontIsLoadedFromTheResourcesOrTheBuiltInOneStandsIn) {
  const std::vector<unsigned char> font = ReadSystemFont("Comfortaa-Regular.ttf");
  if (font.empty()) GTEST_SKIP() << "the game's font is not installed";
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "with the font" : "without it");
    engine::testing::SteppedEngine engine;
    if (present)
      engine.AddResource(ImmediateUi::kFontPath, {reinterpret_cast<const char*>(font.data()), font.size()});
    float width = 0;
    // Text is measured in a handler because ImGui has a current font only once a frame has begun.
    ImmediateUi::Get().Draw().Add(nullptr, [&] { width = ImGui::CalcTextSize("Goodnight moon").x; });
    engine.Frames(1);
    EXPECT_EQ(ImmediateUi::Get().HasGameFont(), present);
    // A missing font costs one warning, and text still gets a width from the font that stands in.
    EXPECT_EQ(engine.Warnings(), present ? 0 : 1);
    EXPECT_GT(width, 0);
  }
}

// A handler that throws with its window still open: the error is logged, the window closed, and
// the frames after it draw as before.
TEST(ImmediateUiFailureTest, AThrowingHandlerIsLoggedAndTheFramesGoOn) {
  engine::testing::SteppedEngine engine;
  bool fail = true;
  int drawn = 0;
  ImmediateUi::Get().Draw().Add(nullptr, [&] {
    ImGui::Begin("Broken");
    // Leaves between Begin and End, so the handler itself never closes the window in a failing
    // frame.
    if (fail) throw std::runtime_error("the owl flew off");
    ++drawn;
    ImGui::End();
  });
  engine.Frames(2);
  fail = false;
  engine.Frames(2);
  EXPECT_EQ(drawn, 2);
  int errors = 0;
  for (const auto& line : engine.Platform().GetLog().Lines())
    errors +=
        line.level == platform::LogLevel::Error && line.text.find("the owl flew off") != std::string::npos;
  // One error for each of the two failing frames: a repeated failure is logged again.
  EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace engine::ui
