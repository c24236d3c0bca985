#include "engine/engine.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_set.h"
#include "engine/animation/rig.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/physics/collider_raycasters.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/render/image_library.h"
#include "engine/render/mesh_library.h"
#include "engine/render/quality_settings.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_clips.h"
#include "engine/sound/sound_system.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/immediate/immediate_ui.h"
#include "engine/ui/ui_drawing.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/video/movie_player.h"
#include "platform/platform.h"

namespace engine {
namespace {

std::vector<void (*)()>& LayerResets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void AddProcessReset(void (*reset)()) {
  auto& resets = LayerResets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetProcessState() {
  MoviePlayer::Get().Reset();
  World::Get().Reset();
  SceneFile::Reset();  // its templates lived in the world
  ClipLibrary::Get().Reset();
  PoseSet::ForgetLoaded();  // keyed by the loaded rigs, so before them
  Rig::ForgetLoaded();
  ControllerLibrary::Get().Reset();
  AnimationSystem::Get().Reset();
  SoundSystem::Reset();
  AudioClips::Get().Reset();
  TaskScheduler::Get().Reset();
  Tweens::Get().Reset();
  SceneLoading::Get().Reset();
  Input::Get().Reset();
  PointerDispatch::Get().Reset();
  AddColliderRaycasters(PointerDispatch::Get());
  ui::RegisterUiRaycaster();
  ui::ImmediateUi::Get().Reset();
  PointerDispatch::Get().SetCover(&ui::ImmediateUi::CoversPoint);
  TriggerContacts::Get().Reset();
  Layers::Reset();
  QualitySettings::Reset();
  Time::Reset();
  Application::Reset();
  ui::UiDrawing::Get().Reset();
  Log::Reset();
  MeshLibrary::Reset();
  ImageLibrary::Get().Clear();
  for (auto reset : LayerResets()) reset();
}

Engine::Engine(platform::Platform& platform)
    : platform_(platform), drawing_(std::make_unique<SceneDrawing>()) {
  ResetProcessState();
  Application::SetPlatform(&platform);
  Log::SetSink(&platform.GetLog());
  SoundSystem::SetOutput(&platform.GetAudio());
  Random::Seed(platform.RandomSeed());
  if (auto* screen = platform.GetScreen()) Application::SetScreenSize(screen->Width(), screen->Height());
  World::Get().scene_unloaded.Add(nullptr, [this](Scene*) { scene_unloaded_ = true; });
}

Engine::~Engine() {
  ResetProcessState();
  Application::SetPlatform(nullptr);
}

bool Engine::Running() const { return !Application::IsQuitting(); }

void Engine::Run() {
  while (Running()) Frame();
}

void Engine::HandleDeviceEvents(const std::vector<platform::InputEvent>& events) {
  using Type = platform::InputEvent::Type;
  for (const auto& e : events) {
    switch (e.type) {
      case Type::Resized:
        Application::SetScreenSize(static_cast<int>(e.x), static_cast<int>(e.y));
        break;
      case Type::Minimised:
        minimised_ = true;
        Application::SetPaused(true);
        break;
      case Type::Restored:
        minimised_ = false;
        Application::SetPaused(false);
        break;
      case Type::FocusLost:
        Application::SetFocused(false);
        break;
      case Type::FocusGained:
        Application::SetFocused(true);
        break;
      case Type::Quit:
        Application::Quit();
        break;
      default:
        break;
    }
  }
}

// Film and sound follow real time, so they go on while game time stands still. The film goes
// first: its sound is mixed in the same frame.
void Engine::AdvanceMedia() {
  MoviePlayer::Get().Advance(Time::UnscaledDelta());
  SoundSystem::Update(Time::UnscaledDelta());
}

void Engine::ReleaseUnused() {
  scene_unloaded_ = false;
  MeshLibrary::ReleaseUnused();
  AudioClips::Get().ReleaseUnused();
  ControllerLibrary::Get().ReleaseUnused();  // before the clips: controllers hold theirs
  ClipLibrary::Get().ReleaseUnused();
  SceneDrawing::ReleaseUnused();  // the GPU copies of the meshes let go, before the memory goes back
#ifdef __GLIBC__
  malloc_trim(0);  // the freed pages go back to the system, not only to the allocator's pool
#endif
}

// One frame, in order. Each step sees what the steps before it did in this frame.
void Engine::Frame() {
  platform_.GetClock().WaitForNextFrame();
  Time::BeginFrame(platform_.GetClock().RealSeconds());

  frame_start_();  // the next-frame queue
  World& world = World::Get();
  TaskScheduler& tasks = TaskScheduler::Get();
  world.RunStarts();

  fixed_time_ += Time::Delta();
  while (fixed_time_ >= Time::kFixedDelta) {
    fixed_time_ -= Time::kFixedDelta;
    Time::SetInFixedStep(true);
    world.RunFixedUpdates();
    tasks.Run(TaskScheduler::Stage::FixedStep);
    Time::SetInFixedStep(false);
  }

  std::vector<platform::InputEvent> events;
  platform_.GetInput().Poll(events);
  HandleDeviceEvents(events);
  Input::Get().BeginFrame(events);
  float ax, ay, az;
  platform_.GetInput().Acceleration(ax, ay, az);
  Input::Get().SetAcceleration({ax, ay, az});
  PointerDispatch::Get().Dispatch();

  world.RunStarts();
  world.RunUpdates();
  tasks.Run(TaskScheduler::Stage::Update);
  Tweens::Get().Step();
  AnimationSystem::Get().Step();
  TriggerContacts::Get().Step();
  world.RunLateUpdates();
  ui::ImmediateUi& controls = ui::ImmediateUi::Get();  // the developers' overlay, by real time
  controls.NewFrame({Application::ScreenWidth(), Application::ScreenHeight()}, Time::UnscaledDelta(),
                    Input::Get());
  controls.RaiseDraw();
  controls.Render();
  ui::UiDrawing::Get().Layout(
      {Application::ScreenWidth(), Application::ScreenHeight()});  // the pointer reads it
  SceneLoading::Get().Step();
  world.FlushDestroyed();
  AdvanceMedia();
  if (!minimised_) drawing_->DrawToScreen(platform_);
  // Once the next scene has been drawn, what it shares with the last one is held again.
  if (scene_unloaded_) ReleaseUnused();
  tasks.Run(TaskScheduler::Stage::EndOfFrame);
}

}  // namespace engine
