/*
 * Drives the SDL platform with real X11 input: xdotool runs as a child process to move, click and
 * resize, and the tests read the result through Input::Poll. The fixture opens a 640x480 window
 * and drains its startup events before the test body begins. Waiting loops carry a two second
 * deadline, so an event that does not come ends in a failed assertion and not in a hang. The
 * remaining tests need no display: one runs the platform without devices, the other parses window
 * sizes.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_platform.h"
#include "platform/temp_folder.h"

extern char** environ;

namespace platform {
namespace {

using Type = InputEvent::Type;

constexpr const char* kTitle = "Lamplight window test";

// Runs xdotool with these arguments, no shell, and waits for it.
bool Xdotool(std::vector<std::string> args) {
  // The first element of argv is by convention the program's own name, so {"click", "1"} becomes
  // xdotool click 1.
  args.insert(args.begin(), "xdotool");
  std::vector<char*> argv;
  // The pointers lead into the strings of `args`, hence the loop by reference and no change to
  // `args` until the spawn has returned.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // A non-zero answer means that no child was started, so there is nothing to wait for.
  if (::posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // A child killed by a signal fails WIFEXITED, so only a normal exit with status 0 counts as
  // success.
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Polls until `count` pointer events came, or two seconds passed.
std::vector<InputEvent> PointerEvents(Input& input, size_t count) {
  std::vector<InputEvent> pointers;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // A whole batch is kept once polled, so the answer can hold more than `count`, and after a
  // timeout fewer. Callers therefore check the size before they index.
  while (pointers.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::vector<InputEvent> events;
    input.Poll(events);
    for (auto& e : events) {
      if (e.type == Type::PointerDown || e.type == Type::PointerMove || e.type == Type::PointerUp) {
        pointers.push_back(e);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return pointers;
}

// Polls twenty times, 10 ms apart, and throws the events away, so those of the window's creation
// don't mix with what a test provokes.
void SettleEvents(Input& input) {
  for (int i = 0; i < 20; ++i) {
    std::vector<InputEvent> ignored;
    input.Poll(ignored);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With this variable set, a missing display or window fails the test instead of skipping it.
    // Both macros return from SetUp, and the test body then does not run.
    const bool required = std::getenv("LAMPLIGHT_REQUIRE_DISPLAY") != nullptr;
    if (!std::getenv("DISPLAY")) {
      if (required) FAIL() << "no display";
      GTEST_SKIP() << "no display";
    }
    SdlPlatform::Options options;
    options.width = 640, options.height = 480;
    options.data_folder = folder_.Path();
    options.title = kTitle;
    platform_ = std::make_unique<SdlPlatform>(options);
    if (!platform_->Window()) {
      if (required) FAIL() << "no window";
      GTEST_SKIP() << "no window";
    }
    SettleEvents(platform_->GetInput());
  }

  // A point of the window, in SDL's window coordinates, on the whole X screen.
  std::pair<std::string, std::string> OnScreen(int x, int y) const {
    int left = 0, top = 0;
    SDL_GetWindowPosition(platform_->Window(), &left, &top);
    return {std::to_string(left + x), std::to_string(top + y)};
  }

  // Declared before `platform_` and so destroyed after it: the data folder still exists while the
  // platform shuts down.
  TempFolder folder_;
  std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlWindowTest, RealClickAndDragArriveAtTheRightPointsAlsoAfterResize) {
  Input& input = platform_->GetInput();
  auto [cx, cy] = OnScreen(100, 50);
  ASSERT_TRUE(Xdotool({"mousemove", "--sync", cx, cy, "click", "1"}));
  auto click = PointerEvents(input, 2);
  ASSERT_EQ(click.size(), 2u);
  EXPECT_EQ(click[0].type, Type::PointerDown);
  EXPECT_EQ(click[1].type, Type::PointerUp);
  EXPECT_EQ(click[0].pointer, 0);
  EXPECT_FLOAT_EQ(click[0].x, 100);
  // Events count y from the bottom edge, the window from the top: in a height of 480, window row
  // 50 arrives as 479 - 50 = 429.
  EXPECT_FLOAT_EQ(click[0].y, 479 - 50);

  // %1 stands for the first window that the search by title found.
  ASSERT_TRUE(Xdotool({"search", "--name", kTitle, "windowsize", "--sync", "%1", "800", "600"}));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  bool resized = false;
  while (!resized && std::chrono::steady_clock::now() < deadline) {
    std::vector<InputEvent> events;
    input.Poll(events);
    // A Resized event carries the new size in x and y. The flag stays set once a match is seen,
    // whatever follows in the batch.
    for (auto& e : events) resized = resized || (e.type == Type::Resized && e.x == 800 && e.y == 600);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(resized);
  if (auto* screen = platform_->GetScreen()) {
    EXPECT_EQ(screen->Height(), 600);
  }

  // The window's position is read again, since a resize may also move it.
  auto [fx, fy] = OnScreen(200, 100);
  auto [tx, ty] = OnScreen(500, 400);
  ASSERT_TRUE(Xdotool(
      {"mousemove", "--sync", fx, fy, "mousedown", "1", "mousemove", "--sync", tx, ty, "mouseup", "1"}));
  // The press must come first, so the move to the start point, made with no button held, must not
  // show up as a pointer event.
  auto drag = PointerEvents(input, 3);
  ASSERT_GE(drag.size(), 3u);
  EXPECT_EQ(drag.front().type, Type::PointerDown);
  EXPECT_FLOAT_EQ(drag.front().x, 200);
  EXPECT_FLOAT_EQ(drag.front().y, 599 - 100);
  EXPECT_EQ(drag[1].type, Type::PointerMove);
  EXPECT_EQ(drag.back().type, Type::PointerUp);
  EXPECT_FLOAT_EQ(drag.back().x, 500);
  EXPECT_FLOAT_EQ(drag.back().y, 599 - 400);
}

TEST(SdlPlatformWithoutDevices, RunsWithoutDisplayOrSound) {
  TempFolder folder;
  SdlPlatform::Options options;
  options.data_folder = folder.Path();
  // An empty DISPLAY and no Wayland: SDL finds no video device, which must not be fatal.
  const char* display = std::getenv("DISPLAY");
  // Copied because changing the environment can invalidate the pointer from getenv. Afterwards
  // `display` serves only to tell whether the variable was set.
  const std::string saved = display ? display : "";
  ::unsetenv("DISPLAY");
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  {
    // The inner scope destroys the platform before the environment is put back.
    SdlPlatform platform(options);
    EXPECT_EQ(platform.GetScreen(), nullptr);
    std::vector<InputEvent> events;
    platform.GetInput().Poll(events);
    EXPECT_TRUE(events.empty());
    const size_t wanted = platform.GetAudio().FramesWanted();
    // Two floats for each frame, one per channel.
    std::vector<float> silence(wanted * 2, 0.0f);
    platform.GetAudio().Submit(silence.data(), wanted);
    EXPECT_FALSE(platform.GetDevice().LanguageCode().empty());
    EXPECT_GT(platform.GetDevice().SystemMemoryMiB(), 0);
    platform.GetSettings().SetInt("stars", 1);
    EXPECT_TRUE(platform.GetSettings().Save());
  }
  ::unsetenv("SDL_VIDEODRIVER");
  if (display) ::setenv("DISPLAY", saved.c_str(), 1);
}

TEST(ParseWindowSize, ReadsWidthByHeight) {
  EXPECT_EQ(ParseWindowSize("1280x720"), (std::pair{1280, 720}));
  // Refused are missing numbers, a zero or negative side, letters among the digits and a third
  // number.
  for (const char* bad : {"", "1280", "x720", "1280x", "0x5", "12a0x720", "1280x720x3", "-5x5"}) {
    EXPECT_EQ(ParseWindowSize(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace platform
