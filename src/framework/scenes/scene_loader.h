#pragma once
#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"
#include "platform/ads_mediation.h"

namespace engine {

// The game's side of the scene loader: the same requests typed by Scenes, whose member names are
// the scene names, and an event of active-scene changes told as (from, to) members.
class SceneLoader {
 public:
  using TransitionPtr = SceneLoaderBase::TransitionPtr;

  static TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration = -1);
  static TransitionPtr SwitchToScene(Scenes target_scene, TransitionMethod method, float fade_duration = -1,
                                     SceneLoading::Mode scene_load_mode = SceneLoading::Mode::Replace);
  static TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration,
                                     SceneLoading::Mode scene_load_mode) {
    (void)scene_load_mode;  // the target always replaces the loaded scenes
    return SwitchToScene(target_scene, fade_duration);
  }
  // None when the active scene's name is no member.
  static Scenes GetCurrentScene();
  // What the ads facade lends the scene changes: its interstitial, and a one-shot override of the
  // small banner for the next scene (none while it has no banner lifecycle). Filled at start-up.
  using BannerOverride = std::function<void(std::optional<bool> visible, platform::BannerPosition pos)>;
  static void SetAdsCalls(Action show_interstitial, BannerOverride override_banner);
  // With show_ads the ads facade's interstitial shows while the screen is covered; without it, or
  // without an ads facade, the change only covers the screen.
  static TransitionPtr SimulateTransition(Action on_screen_obscured, bool show_ads = true,
                                          float override_duration = -1);
  // The banner's visibility (yes, no or none) and place on the next scene, once.
  static void OverrideBannerSettings(std::optional<bool> visible = std::nullopt,
                                     platform::BannerPosition pos = platform::BannerPosition::Undefined);

  // The first handler hooks the world's active-scene notification, the last one removed unhooks it.
  template <class O>
  static void AddSceneLoaded(O* owner, void (O::*method)(Scenes, Scenes)) {
    SceneLoaded().Add(owner, method);
    Hook(true);
  }
  template <class O>
  static void RemoveSceneLoaded(O* owner, void (O::*method)(Scenes, Scenes)) {
    SceneLoaded().Remove(owner, method);
    Hook(!SceneLoaded().Empty());
  }

 private:
  static Event<Scenes, Scenes>& SceneLoaded();
  static void Hook(bool on);
  static void SceneLoadedReady(Scene* from, Scene* to);
};

}  // namespace engine
