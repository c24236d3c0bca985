#pragma once
#include "engine/core/event.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"

namespace engine {

// The game's side of the scene loader: the same requests typed by Scenes, whose member names are
// the scene names, and an event of active-scene changes told as (from, to) members.
class SceneLoader {
 public:
  using TransitionPtr = SceneLoaderBase::TransitionPtr;

  static TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration = -1);
  static TransitionPtr SwitchToScene(Scenes target_scene, TransitionMethod method, float fade_duration = -1);
  // None when the active scene's name is no member.
  static Scenes GetCurrentScene();
  // The ad action is for the ads facade to fill; without it the change only covers the screen.
  static TransitionPtr SimulateTransition(Action on_screen_obscured, Action show_ads = nullptr,
                                          float override_duration = -1);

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
