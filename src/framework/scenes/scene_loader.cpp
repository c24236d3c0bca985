/*
 * Translates between Scenes members and scene names and hands scene changes on to SceneLoaderBase,
 * which runs them. Notifications go the other way: once there is a subscriber, Hook attaches
 * SceneLoadedReady to the world's active-scene event, which turns the scene pointers into members
 * and calls the subscribers. The hook state, the event and the ads calls live in function-local
 * statics, and the first two register a process reset that empties them.
 */
#include "framework/scenes/scene_loader.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Hooked {
  bool on = false;
  // The replaced scene is gone by the time the new one is told active, so its name is kept.
  std::string active_name;
};

Hooked& HookState() {
  static Hooked hooked;
  static const bool registered = (AddProcessReset([] { HookState() = Hooked{}; }), true);
  (void)registered;
  return hooked;
}

struct AdsCallsState {
  Action show_interstitial;
  SceneLoader::BannerOverride override_banner;
};
AdsCallsState& AdsCalls() {
  static AdsCallsState calls;
  return calls;
}

// No scene and a scene whose name is no member both give None, so subscribers cannot tell the two
// apart.
Scenes ToScenes(const Scene* scene) {
  return scene ? Utils::ToEnum(scene->Name(), Scenes::None) : Scenes::None;
}

}  // namespace

SceneLoader::TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
  return SceneLoaderBase::SwitchToScene(std::string(EnumName(target_scene)), fade_duration);
}

SceneLoader::TransitionPtr SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod method,
                                                      float fade_duration, SceneLoading::Mode) {
  return SceneLoaderBase::SwitchToScene(std::string(EnumName(target_scene)), method, fade_duration);
}

Scenes SceneLoader::GetCurrentScene() {
  return Utils::ToEnum(SceneLoaderBase::GetCurrentSceneName(), Scenes::None);
}

void SceneLoader::SetAdsCalls(Action show_interstitial, BannerOverride override_banner) {
  AdsCalls() = {std::move(show_interstitial), std::move(override_banner)};
}

SceneLoader::TransitionPtr SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                           float override_duration) {
  // An empty Action makes SimulationTransitionHandler skip the ad step and continue as soon as the
  // screen is covered.
  return SceneLoaderBase::SimulateTransition(
      std::move(on_screen_obscured), show_ads ? AdsCalls().show_interstitial : Action(), override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, platform::BannerPosition pos) {
  if (const BannerOverride& override_banner = AdsCalls().override_banner) override_banner(visible, pos);
}

Event<Scenes, Scenes>& SceneLoader::SceneLoaded() {
  static Event<Scenes, Scenes> event;
  static const bool registered = (AddProcessReset([] { SceneLoaded().Clear(); }), true);
  (void)registered;
  return event;
}

void SceneLoader::Hook(bool on) {
  Hooked& hooked = HookState();
  // AddSceneLoaded calls this for each subscriber, so the early return keeps the handler from
  // being added to the world again.
  if (hooked.on == on) return;
  hooked.on = on;
  if (on) {
    hooked.active_name = SceneLoaderBase::GetCurrentSceneName();
    World::Get().active_scene_changed.Add(&SceneLoader::SceneLoadedReady);
  } else {
    World::Get().active_scene_changed.Remove(&SceneLoader::SceneLoadedReady);
  }
}

void SceneLoader::SceneLoadedReady(Scene* from, Scene* to) {
  Hooked& hooked = HookState();
  // Read before active_name is overwritten below. If "MainMenu" was replaced and is already gone,
  // from is null and the kept name still yields Scenes::MainMenu.
  const Scenes from_member = from ? ToScenes(from) : Utils::ToEnum(hooked.active_name, Scenes::None);
  hooked.active_name = to ? to->Name() : std::string();
  SceneLoaded()(from_member, ToScenes(to));
}

}  // namespace engine
