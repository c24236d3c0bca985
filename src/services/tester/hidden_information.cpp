/*
 * Opens the tester's windows after enough quick taps. `CountTap` counts them, and the last one
 * runs `ShowAccessWindow`, which swaps the active scene for an empty one holding a camera and the
 * code prompt. The right code calls `ShowWindow`, which builds the hidden window on a canvas of
 * its own. Both windows are owned by the slot behind `Open`, not by the component that was tapped,
 * since its scene may be the one unloaded.
 */
#include "services/tester/hidden_information.h"

#include <memory>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_listener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/services/coroutine_handler.h"
#include "framework/settings/qiv_settings.h"
#include "framework/ui/service_fade.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/tester/access_window.h"
#include "services/tester/hidden_window.h"

namespace engine {
namespace {

constexpr Color kCameraColor{140 / 255.0f, 57 / 255.0f, 57 / 255.0f, 1};
constexpr float kOpenSeconds = 0.5f;

// The open windows; their objects go with the scene "HiddenInfo".
struct Windows {
  std::unique_ptr<HiddenInformation::AccessWindow> access;
  std::unique_ptr<HiddenInformation::HiddenWindow> hidden;
};

Windows& Open() {
  static Windows windows;
  static const bool registered = (AddProcessReset([] { windows = Windows{}; }), true);
  (void)registered;
  return windows;
}

// The canvas of both windows, in the screen's overlay behind everything else.
Object& CreateWindowCanvas() {
  ui::RectTransform* rect = nullptr;
  ui::Canvas& canvas = CanvasConstructor::CreateCanvas(HiddenInformation::sceneName, rect);
  canvas.SortingOrder = HiddenInformation::kSortingOrder;
  if (auto* scaler = canvas.GetObject().GetComponent<ui::CanvasScaler>()) {
    scaler->ReferenceResolution = {HiddenInformation::kReferenceSize, HiddenInformation::kReferenceSize};
  }
  return canvas.GetObject();
}

}  // namespace

// An empty setting keeps the hidden window shut, since `TryEnter` refuses an empty target.
std::string HiddenInformation::PassValue() { return QIVSettings::Settings().tester_access_code; }

void HiddenInformation::OnPointerClick(PointerEventData&) { CountTap(); }

void HiddenInformation::CountTap() {
  if (!active) return;
  // Only the first tap starts the timer, so all the taps must fall within `kTapWindowSeconds` of
  // it; later taps do not extend the time.
  if (clicksInRow == 0) StartTask(ResetAfterWindow());
  if (++clicksInRow < required_clicks) return;
  // Without this the timer still running would later set `clicksInRow` to zero in the middle of a
  // new series.
  StopAllTasks();
  clicksInRow = 0;
  // Comes last because it may unload this object's scene; no member is touched afterwards.
  ShowAccessWindow();
}

Task HiddenInformation::ResetAfterWindow() {
  co_await Seconds(kTapWindowSeconds);
  clicksInRow = 0;
}

void HiddenInformation::ShowAccessWindow() {
  World& world = World::Get();
  Scene* left = world.ActiveScene();
  // The name is copied now because the scene is unloaded below, and "Cancel" needs it to load that
  // scene again.
  const std::string left_name = left ? left->Name() : std::string();
  Scene* scene = SceneLoading::Get().CreateEmpty(sceneName);
  // Covers the screen at once while the scenes are swapped; the fade at the end uncovers it over
  // half a second.
  ServiceFade::FadeScreen(1, 0, nullptr);
  ServiceFade::ShowLoadingUI();
  // The new scene becomes active before the old one is unloaded, so there is an active scene
  // throughout.
  world.SetActiveScene(scene);
  if (left && left != scene) world.UnloadScene(*left);

  Object* camera_object = Object::Create("Camera", scene);
  camera_object->AddComponent<AudioListener>();
  auto* camera = camera_object->AddComponent<Camera>();
  camera->ClearFlags = View::Clear::kColourAndDepth;
  camera->Background = kCameraColor;

  Windows& open = Open();
  open.hidden.reset();
  open.access = std::make_unique<AccessWindow>(CreateWindowCanvas(), PassValue(), left_name);
  open.access->OnSuccses = &HiddenInformation::ShowWindow;
  // The override with `false` holds while the code is asked for; `ShowWindow` later replaces it
  // with `nullopt`.
  if (BaseBannerLifecycle* lifecycle = AdsManager::SmallBannerLifecycle())
    lifecycle->OverrideSettings(false, platform::BannerPosition::Undefined);
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, kOpenSeconds, nullptr);
}

void HiddenInformation::ShowWindow(const std::string& back_to_scene_name) {
  Windows& open = Open();
  // `open.access` is left alone here, because this call comes from its `TryEnter`, which has not
  // returned yet.
  open.hidden = std::make_unique<HiddenWindow>(CreateWindowCanvas(), back_to_scene_name);
  // The coroutine works on the window, so `open.hidden` has to keep it alive until the interface
  // is built.
  CoroutineHandler::Start(open.hidden->CreateGUI());
  if (BaseBannerLifecycle* lifecycle = AdsManager::SmallBannerLifecycle())
    lifecycle->OverrideSettings(std::nullopt, platform::BannerPosition::Undefined);
  ServiceFade::FadeScreen(0, kOpenSeconds, nullptr);
}

}  // namespace engine
