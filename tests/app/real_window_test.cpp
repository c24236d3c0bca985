// The engine on the real desktop device, driven from outside as a person would: the window
// system's own pointer clicks and drags the scene and its UI, resizes and minimises the window,
// and its pictures are grabbed from the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/child_process.h"
#include "app/component_list.h"
#include "app/counting_platform.h"
#include "app/game.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/render/png_file.h"
#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/pause/pause_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/qiv_settings.h"
#include "platform/desktop.h"
#include "platform/temp_folder.h"

namespace app_testing {
namespace {

using engine::Application;
using engine::PointerEventData;
using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "Lamplight real window test";
constexpr int kWidth = 640, kHeight = 480;
constexpr int kResizedWidth = 1000, kResizedHeight = 640;
constexpr double kPatience = 10;    // seconds for anything the window system does
constexpr float kPointSlack = 1.5;  // pixels between a point sent and a point received
constexpr int kDragSteps = 6;
constexpr int kColourSlack = 24;  // per channel, for the grabbed picture

// A camera above a floor looking down on a red box, and a blue button at the top right.
constexpr const char* kScene = R"(objects:
  - name: Camera
    tag: MainCamera
    position: [0, 3, -7]
    euler: [20, 0, 0]
    components:
      - Camera: {FieldOfView: 40, Background: "#101020"}
  - name: Look
    components:
      - SceneLook: {}
  - name: Floor
    scale: [12, 1, 12]
    components:
      - MeshRenderer: {Primitive: plane, Material: {colours: {tint: "#807868"}}}
      - BoxCollider: {Center: [0, -0.01, 0], Size: [1, 0.02, 1]}
  - name: Box
    position: [-1, 0.6, 0]
    scale: [1.2, 1.2, 1.2]
    components:
      - MeshRenderer: {Primitive: box, Material: {colours: {tint: "#FF2A10"}}}
      - BoxCollider: {}
      - PointerRecorder: {}
  - name: Hud
    components:
      - RectTransform: {}
      - Canvas: {}
      - CanvasScaler: {Mode: ConstantPixelSize}
    children:
      - name: Corner
        components:
          - RectTransform: {AnchorMin: [1, 1], AnchorMax: [1, 1], Pivot: [1, 1], AnchoredPosition: [-16, -16], SizeDelta: [120, 80]}
          - Image: {Color: "#20A0FF"}
          - Button: {Transition: None, OnClick: [{target: Box, method: ButtonClicked}]}
)";
const glm::u8vec3 kButtonColour{0x20, 0xA0, 0xFF};
constexpr float kBoxHalf = 0.6f;     // metres: half the box's scaled size
constexpr float kEdgeMargin = 0.1f;  // metres
// Where drags end: floor to the right of the box and nearer the camera.
constexpr glm::vec3 kFloorPoint{1.6f, 0, -1.2f};

// Keeps what the pointer dispatch and the application tell the box.
class PointerRecorder : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler {
 public:
  std::vector<glm::vec2> clicks;
  std::optional<glm::vec2> drag_start;  // the press point of the drag
  int drag_steps = 0;
  std::optional<glm::vec2> drag_end;
  std::string drag_end_over;  // the object under the pointer when the drag ended
  int button_clicks = 0;
  std::vector<bool> pauses;

  void OnPointerClick(PointerEventData& e) override { clicks.push_back(e.position); }
  void OnBeginDrag(PointerEventData& e) override { drag_start = e.press_position; }
  void OnDrag(PointerEventData&) override { ++drag_steps; }
  void OnEndDrag(PointerEventData& e) override {
    drag_end = e.position;
    drag_end_over = e.hit_object ? e.hit_object->Name() : "";
  }
  void ButtonClicked() { ++button_clicks; }
  void Paused(bool paused) { pauses.push_back(paused); }
  void Forget() {
    clicks.clear();
    drag_start.reset();
    drag_steps = 0;
    drag_end.reset();
    drag_end_over.clear();
    button_clicks = 0;
  }

  template <class D>
  static void Describe(D& d) {
    d.Method("ButtonClicked", &PointerRecorder::ButtonClicked);
  }
};

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;  // on the X screen, from its top left
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kPointSlack) << what;
  EXPECT_NEAR(actual.y, expected.y, kPointSlack) << what;
}

bool Near(glm::u8vec4 texel, glm::u8vec3 colour) {
  return std::abs(texel.r - colour.r) <= kColourSlack && std::abs(texel.g - colour.g) <= kColourSlack &&
         std::abs(texel.b - colour.b) <= kColourSlack;
}

bool Red(glm::u8vec4 t) { return t.r > t.g + 60 && t.r > t.b + 60; }

std::string Show(glm::u8vec4 t) { return fmt::format("({}, {}, {})", t.r, t.g, t.b); }

// A window of the program on the X screen, and the window system's tools around it: frames go
// on while a tool runs, as the game would while a person acts.
class WindowTest : public ::testing::Test {
 protected:
  virtual void Frame() = 0;

  // The options of a window with this title, on this test's data folder.
  platform::DesktopOptions Options(const char* title) const {
    platform::DesktopOptions options;
    options.width = kWidth, options.height = kHeight;
    options.title = title;
    options.data_folder = folder_.Path();
    options.resource_root = engine::FindAssets(std::filesystem::read_symlink("/proc/self/exe").string());
    return options;
  }
  // The window's id, once it is shown; empty when it never was.
  std::string FindWindow(const char* title) {
    const std::optional<std::string> found =
        Xdotool({"search", "--sync", "--onlyvisible", "--name", fmt::format("^{}$", title)});
    return found ? found->substr(0, found->find('\n')) : std::string();
  }

  // Frames until the condition holds; false when it did not within the time.
  bool FramesUntil(const std::function<bool()>& done, double seconds = kPatience) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (Clock::now() > deadline) return false;
      if (frames_while_waiting_) {
        Frame();
      } else {
        std::this_thread::sleep_for(kIdleStep);
      }
    }
    return true;
  }
  void FramesFor(double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    FramesUntil([&] { return Clock::now() >= end; }, seconds + 1);
  }

  // Runs a program while frames go on, as the game would while a person acts; its output, or
  // none when it failed.
  std::optional<std::string> Run(const std::vector<std::string>& args) {
    std::optional<ChildProcess> child = ChildProcess::Start(args);
    if (!child) {
      ADD_FAILURE() << args.front() << " could not be started";
      return std::nullopt;
    }
    if (!FramesUntil([&] { return child->Finished(); })) {
      ADD_FAILURE() << args.front() << " " << args[1] << " did not finish";
      return std::nullopt;
    }
    if (!child->Succeeded()) {
      ADD_FAILURE() << args.front() << " " << args[1] << " failed";
      return std::nullopt;
    }
    return child->Output();
  }
  std::optional<std::string> Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return Run(args);
  }

  // The window's drawable on the X screen. xwininfo, since xdotool's getwindowgeometry counts
  // a window manager's frame offset twice.
  WindowGeometry Geometry() {
    WindowGeometry g;
    const std::optional<std::string> text = Run({"xwininfo", "-id", window_});
    if (!text) return g;
    std::map<std::string, int> values;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      if (const size_t colon = line.find(':'); colon != std::string::npos)
        values[line.substr(line.find_first_not_of(' '), colon - line.find_first_not_of(' '))] =
            std::atoi(line.c_str() + colon + 1);
    }
    return {values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
            values["Height"]};
  }

  // A point of ours (pixels from the bottom left of the drawable) on the X screen.
  std::vector<std::string> OnXScreen(glm::vec2 point) {
    const WindowGeometry g = Geometry();
    const long x = g.x + std::lround(point.x);
    const long y = g.y + (g.height - 1 - std::lround(point.y));
    return {std::to_string(x), std::to_string(y)};
  }
  void MoveTo(glm::vec2 point) {
    // No --sync: it waits for a motion that never comes when the pointer is there already.
    std::vector<std::string> args = {"mousemove"};
    for (std::string& coordinate : OnXScreen(point)) args.push_back(std::move(coordinate));
    Xdotool(args);
  }
  void ClickAt(glm::vec2 point) {
    MoveTo(point);
    Xdotool({"click", "1"});
  }

  // The window as the screen shows it, rows from the top.
  std::optional<engine::Image> Grab() {
    const std::string path = folder_ / "grab.png";
    if (!Run({"import", "-window", window_, "png:" + path})) return std::nullopt;
    return engine::ReadPng(path);
  }

  TempFolder folder_;
  std::string window_;
  // While false, waiting draws nothing: the window shows what it had.
  bool frames_while_waiting_ = true;
  static constexpr std::chrono::milliseconds kIdleStep{5};
};

class RealWindowTest : public WindowTest {
 protected:
  void Frame() override { engine_->Frame(); }

  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display: run under xvfb-run";
    platform_ = std::make_unique<CountingPlatform>(platform::MakeDesktopPlatform(Options(kTitle)));
    ASSERT_NE(platform_->GetScreen(), nullptr) << "no window with an OpenGL ES 3.0 context";
    engine_ = std::make_unique<engine::Engine>(*platform_);

    engine::RegisterComponents();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    if (!registry.Find("PointerRecorder")) registry.Register<PointerRecorder>("PointerRecorder");
    engine::World& world = engine::World::Get();
    scene_ = world.CreateScene("Window", 0, false);
    std::vector<engine::SceneError> errors;
    ASSERT_TRUE(engine::SceneFile::Build("window.yaml", kScene, *scene_, errors)) << errors.front().Text();
    world.MakeLive(*scene_);
    world.SetActiveScene(scene_);
    recorder_ = scene_->FindRoot("Box")->GetComponent<PointerRecorder>();
    Application::Paused().Add(recorder_, &PointerRecorder::Paused);

    window_ = FindWindow(kTitle);
    ASSERT_FALSE(window_.empty()) << "the window never appeared";
    ASSERT_TRUE(FramesUntil([&] { return platform_->FramesShown() > 2; })) << "nothing was ever shown";
  }

  void TearDown() override {
    engine_.reset();
    platform_.reset();
  }

  static glm::vec2 Project(glm::vec3 world) {
    return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world));
  }
  engine::Object& Find(const char* path) const {
    const std::string_view p(path);
    engine::Object* root = scene_->FindRoot(p.substr(0, p.find('/')));
    return p.find('/') == std::string_view::npos ? *root : *root->Find(p.substr(p.find('/') + 1));
  }
  glm::vec2 BoxPoint() const { return Project(Find("Box").GetTransform().Position()); }
  engine::ui::UiRect ButtonRect() const {
    return Find("Hud/Corner").GetComponent<engine::ui::RectTransform>()->ScreenRect();
  }

  // Clicks the box, drags from it across the floor and clicks the button, at the points that
  // the camera and the UI give now, and checks what arrived; then checks the picture there.
  void PlayAt(int width, int height) {
    SCOPED_TRACE(fmt::format("window {}x{}", width, height));
    recorder_->Forget();
    const glm::vec2 box = BoxPoint();
    ASSERT_TRUE(box.x > 0 && box.x < width && box.y > 0 && box.y < height);

    ClickAt(box);
    ASSERT_TRUE(FramesUntil([&] { return !recorder_->clicks.empty(); })) << "the click on the box never came";
    ExpectNear(recorder_->clicks.front(), box, "click on the box");

    const glm::vec2 floor = Project(kFloorPoint);
    MoveTo(box);
    Xdotool({"mousedown", "1"});
    for (int step = 1; step <= kDragSteps; ++step) MoveTo(box + (floor - box) * (float(step) / kDragSteps));
    Xdotool({"mouseup", "1"});
    ASSERT_TRUE(FramesUntil([&] { return recorder_->drag_end.has_value(); })) << "the drag never ended";
    ASSERT_TRUE(recorder_->drag_start.has_value()) << "the drag never began";
    ExpectNear(*recorder_->drag_start, box, "drag start");
    ExpectNear(*recorder_->drag_end, floor, "drag end");
    EXPECT_GE(recorder_->drag_steps, 2);
    EXPECT_EQ(recorder_->drag_end_over, "Floor");
    EXPECT_EQ(recorder_->clicks.size(), 1u) << "a drag is no click";

    const engine::ui::UiRect button = ButtonRect();
    EXPECT_NEAR(button.Right(), width - 16, 1) << "the button keeps to the right edge";
    EXPECT_NEAR(button.y + button.height, height - 16, 1) << "the button keeps to the top edge";
    const glm::vec2 button_centre(button.x + button.width / 2, button.y + button.height / 2);
    ClickAt(button_centre);
    ASSERT_TRUE(FramesUntil([&] { return recorder_->button_clicks == 1; })) << "the button click never came";
    EXPECT_EQ(recorder_->clicks.size(), 1u) << "the UI above the scene took the click";

    // The pointer out of the way of the picture.
    MoveTo({2, 2});
    FramesFor(0.2);
    const std::optional<engine::Image> picture = Grab();
    ASSERT_TRUE(picture.has_value()) << "no picture of the window";
    ASSERT_EQ(picture->Width(), width);
    ASSERT_EQ(picture->Height(), height);
    auto at = [&](glm::vec2 p) { return picture->Get(int(p.x), height - 1 - int(p.y)); };
    // The front face's sides, a little inside and a little outside: a wrong aspect moves them.
    const glm::vec3 front = Find("Box").GetTransform().Position() + glm::vec3(0, 0, -kBoxHalf);
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec2 inside = Project(front + glm::vec3(side * (kBoxHalf - kEdgeMargin), 0, 0));
      const glm::vec2 outside = Project(front + glm::vec3(side * (kBoxHalf + 2 * kEdgeMargin), 0, 0));
      EXPECT_TRUE(Red(at(inside))) << "inside the box's side " << side << " is " << Show(at(inside));
      EXPECT_FALSE(Red(at(outside))) << "beside the box's side " << side << " is " << Show(at(outside));
    }
    EXPECT_TRUE(Red(at(box))) << "the box at its projected point is " << Show(at(box));
    EXPECT_FALSE(Red(at(floor))) << "the floor is " << Show(at(floor));
    EXPECT_TRUE(Near(at(button_centre), kButtonColour)) << "the button is " << Show(at(button_centre));
    const glm::vec2 left_of_button(button.x - 8, button_centre.y);
    EXPECT_FALSE(Near(at(left_of_button), kButtonColour)) << "the button is wider than its rectangle";
  }

  std::unique_ptr<CountingPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;  // after the platform: gone before it
  engine::Scene* scene_ = nullptr;
  PointerRecorder* recorder_ = nullptr;
};

TEST_F(RealWindowTest, PickingUiAndPictureFollowTheWindowThroughAResize) {
  EXPECT_EQ(Application::ScreenWidth(), kWidth);
  EXPECT_EQ(Application::ScreenHeight(), kHeight);
  PlayAt(kWidth, kHeight);

  Xdotool({"windowsize", "--sync", window_, std::to_string(kResizedWidth), std::to_string(kResizedHeight)});
  ASSERT_TRUE(FramesUntil([] {
    return Application::ScreenWidth() == kResizedWidth && Application::ScreenHeight() == kResizedHeight;
  })) << "the engine still thinks the screen is "
      << Application::ScreenWidth() << "x" << Application::ScreenHeight();
  const int shown = platform_->FramesShown();
  ASSERT_TRUE(FramesUntil([&] { return platform_->FramesShown() > shown + 3; }));
  PlayAt(kResizedWidth, kResizedHeight);
}

TEST_F(RealWindowTest, FramesArePacedAndMinimisingPausesWithoutDrawing) {
  // Vsync or the clock's cap holds frames near 60 a second; a loaded machine may manage fewer.
  constexpr int kFewest = 10, kMost = 90;
  const int shown_before = platform_->FramesShown();
  FramesFor(1.0);
  const int shown = platform_->FramesShown() - shown_before;
  EXPECT_GE(shown, kFewest);
  EXPECT_LE(shown, kMost) << "frames are not paced";

  Xdotool({"windowminimize", "--sync", window_});
  ASSERT_TRUE(FramesUntil([&] { return !recorder_->pauses.empty(); })) << "minimising did not pause";
  EXPECT_EQ(recorder_->pauses, std::vector<bool>{true});
  EXPECT_TRUE(Application::IsPaused());
  const int shown_minimised = platform_->FramesShown();
  int frames = 0;
  const auto end = Clock::now() + std::chrono::milliseconds(500);
  FramesUntil([&] { return ++frames, Clock::now() >= end; });
  EXPECT_EQ(platform_->FramesShown(), shown_minimised) << "drew while minimised";
  EXPECT_LE(frames, kMost / 2) << "frames are not paced while minimised";

  Xdotool({"windowactivate", "--sync", window_});
  ASSERT_TRUE(FramesUntil([&] { return recorder_->pauses.size() == 2; })) << "restoring did not resume";
  EXPECT_FALSE(recorder_->pauses.back());
  EXPECT_TRUE(FramesUntil([&] { return platform_->FramesShown() > shown_minimised; }));
}

// The game itself in the window, from its boot scene on.
class GameWindowTest : public WindowTest {
 protected:
  static constexpr const char* kGameTitle = "Lamplight game window test";
  // Seconds: the first change's curtain darkens this slowly, so that the boot scene stays.
  static constexpr float kSlowCurtain = 60;
  static constexpr int kBlackSlack = 4;  // per channel
  const glm::u8vec3 kMenuBackground{0x17, 0x1A, 0x55};

  void Frame() override { game_->Frame(); }

  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display: run under xvfb-run";
    platform_ = std::make_unique<CountingPlatform>(platform::MakeDesktopPlatform(Options(kGameTitle)));
    ASSERT_NE(platform_->GetScreen(), nullptr) << "no window with an OpenGL ES 3.0 context";
    game_ = std::make_unique<engine::Game>(*platform_);
    std::string error;
    ASSERT_TRUE(game_->Boot(error)) << error;
    engine::QIVSettings::Settings().transition_duration = kSlowCurtain;
    frames_while_waiting_ = false;
    window_ = FindWindow(kGameTitle);
    ASSERT_FALSE(window_.empty()) << "the window never appeared";
    before_first_frame_ = Grab();
    frames_while_waiting_ = true;
    ASSERT_TRUE(FramesUntil([&] { return platform_->FramesShown() > 2; })) << "nothing was ever shown";
  }
  void TearDown() override {
    game_.reset();
    platform_.reset();
  }

  // Every pixel of the picture near the colour; the first one that is not, when there is one.
  static std::optional<std::string> Stray(const engine::Image& picture, glm::u8vec3 colour, int slack) {
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        const glm::u8vec4 t = picture.Get(x, y);
        if (std::abs(t.r - colour.r) > slack || std::abs(t.g - colour.g) > slack ||
            std::abs(t.b - colour.b) > slack)
          return fmt::format("{} at {}, {}", Show(t), x, y);
      }
    return std::nullopt;
  }

  std::unique_ptr<CountingPlatform> platform_;
  std::unique_ptr<engine::Game> game_;
  std::optional<engine::Image> before_first_frame_;
};

TEST_F(GameWindowTest, BootSceneShowsBlackUntilTheFirstSceneDraws) {
  ASSERT_TRUE(before_first_frame_.has_value());
  EXPECT_EQ(Stray(*before_first_frame_, {0, 0, 0}, kBlackSlack), std::nullopt) << "before the first frame";
  ASSERT_EQ(engine::SceneLoaderBase::GetCurrentSceneName(), "InitScene");
  const std::optional<engine::Image> boot = Grab();
  ASSERT_TRUE(boot.has_value());
  EXPECT_EQ(Stray(*boot, {0, 0, 0}, kBlackSlack), std::nullopt) << "the boot scene is not black";
  ASSERT_EQ(engine::SceneLoaderBase::GetCurrentSceneName(), "InitScene") << "the grab came too late";

  // The menu draws its own background, and the grab sees it.
  engine::TransitionHandler::Stop();
  engine::SceneLoaderBase::SwitchToScene("MainMenu", 0);
  ASSERT_TRUE(FramesUntil([] { return engine::SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }));
  FramesFor(0.3);
  const std::optional<engine::Image> menu = Grab();
  ASSERT_TRUE(menu.has_value());
  // Its sky meets the top edge: most of the top row is the night's colour, the rest stars.
  int night = 0;
  for (int x = 0; x < menu->Width(); ++x) night += Near(menu->Get(x, 1), kMenuBackground);
  EXPECT_GT(night * 2, menu->Width()) << Show(menu->Get(menu->Width() / 2, 1));

  // A scene without a camera shows black again, never what was drawn before.
  engine::SceneLoaderBase::SwitchToScene("InitScene", 0);
  ASSERT_TRUE(FramesUntil([] { return engine::SceneLoaderBase::GetCurrentSceneName() == "InitScene"; }));
  FramesFor(0.3);
  const std::optional<engine::Image> empty = Grab();
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(Stray(*empty, {0, 0, 0}, kBlackSlack), std::nullopt) << "after the menu";
}

TEST_F(GameWindowTest, LosingFocusOrMinimisingPausesTheGame) {
  ASSERT_FALSE(engine::PauseManager::IsPaused());
  // A window that comes up takes the focus.
  std::optional<ChildProcess> other = ChildProcess::Start({"xmessage", "-geometry", "+0+0", "elsewhere"});
  ASSERT_TRUE(other.has_value());
  EXPECT_TRUE(FramesUntil([] { return engine::PauseManager::IsPaused(); })) << "losing focus did not pause";
  EXPECT_EQ(engine::Time::Scale(), 0);
  Xdotool({"windowactivate", "--sync", window_});
  EXPECT_TRUE(FramesUntil([] { return !engine::PauseManager::IsPaused(); }))
      << "the focus back did not resume";
  EXPECT_EQ(engine::Time::Scale(), 1);
  other->Kill();

  Xdotool({"windowminimize", "--sync", window_});
  EXPECT_TRUE(FramesUntil([] { return engine::PauseManager::IsPaused(); })) << "minimising did not pause";
  Xdotool({"windowactivate", "--sync", window_});
  EXPECT_TRUE(FramesUntil([] { return !engine::PauseManager::IsPaused(); })) << "restoring did not resume";
}

}  // namespace
}  // namespace app_testing
