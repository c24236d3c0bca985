#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/action.h"
#include "framework/core/safe_event.h"
#include "framework/scenes/scene_offer.h"
#include "framework/scenes/transition_handler.h"
#include "framework/settings/settings_types.h"

namespace engine {

// The one way the system changes its scene: at most one change runs at a time, and a request
// made meanwhile is refused. It owns the scene offers, the screen-obscured and load-progress
// events, the previous scene and the suspended one (the target an offer put aside), and starts
// the first real scene after the boot scene. Waiting resources are kept by WaitingResources.
class SceneLoaderBase {
 public:
  using TransitionPtr = std::shared_ptr<TransitionHandler>;
  static constexpr const char* kTag = "SceneLoader ► ";
  static constexpr const char* kZeroScene = "InitScene";
  static constexpr const char* kNoneScene = "None";
  static constexpr const char* kTransitionSimulation = "Simulation-Scene";

  // A negative duration (seconds) means the settings' transition duration.
  static TransitionPtr SwitchToScene(const std::string& target_scene, float fade_duration = -1);
  static TransitionPtr SwitchToScene(const std::string& target_scene, TransitionMethod method,
                                     float fade_duration = -1);
  // The target always replaces the loaded scenes, whatever mode is asked for.
  static TransitionPtr SwitchToScene(const std::string& target_scene, float fade_duration,
                                     SceneLoading::Mode scene_load_mode) {
    (void)scene_load_mode;
    return SwitchToScene(target_scene, fade_duration);
  }
  static TransitionPtr SwitchToScene(const std::string& target_scene, TransitionMethod method,
                                     float fade_duration, SceneLoading::Mode scene_load_mode) {
    (void)scene_load_mode;
    return SwitchToScene(target_scene, method, fade_duration);
  }
  static TransitionPtr SwitchViaEmpty(const std::string& target_scene);
  // Covers and uncovers the screen without a scene change, optionally showing an ad meanwhile.
  static TransitionPtr SimulateTransition(Action on_screen_obscured, Action show_ads,
                                          float override_duration = -1);
  // Covers the screen and asks the offers as if the screen `name` were left.
  static TransitionPtr SimulateTransition(const std::string& name, Action on_screen_obscured,
                                          float override_duration = -1);
  // Returns the running change (refusing this one) or, when valid, this one; else none.
  static TransitionPtr ApplyTransition(TransitionPtr handler);
  static void SwithToFirstScene();

  static bool IsLoadingLevel() { return GetTransitionHandler() != nullptr; }
  static TransitionPtr GetTransitionHandler();
  static void SetTargetScene(const std::string& scene);
  static std::string GetTargetSceneName();
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  // Ignoring case; "None" also counts while the boot scene is active.
  static bool IsSceneActive(std::string_view scene_name);
  static bool IsSceneLoaded(std::string_view) { return false; }
  static std::string GetSuspendedSceneName();
  static std::string GetPreviousSceneName();
  static std::string FirstScene();
  static float TransitionDuration();

  static SafeEvent<>& OnScreenObscured();
  static Event<float>& OnLoadProgressChange();

  // Offers are asked from the highest priority down; an empty one is never registered.
  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const ISceneOffer* offer);
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    for (const auto& o : Offers())
      if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
    return nullptr;
  }
  template <class T>
  static void RemoveOffers() {
    auto& offers = Offers();
    for (size_t i = offers.size(); i-- > 0;)
      if (dynamic_cast<T*>(offers[i].get())) RemoveOffer(offers[i].get());
  }
  static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);

  // The routine that runs the waiting resources; none when nothing waits.
  static std::optional<Task> LoadResourcesAction();
  static void ScreenObscured();
  static void ChangeLoadProgress(float percent);
  static void CompleteTransition();
  // An offer's scene has ended: the running change hears it, else the suspended scene is loaded.
  static void CompleteOffer(ISceneOffer& offer);

  // The automatic start, right after the boot scene has loaded.
  static void StaticAwake();

  static void Debug(std::string_view line);
  static void Error(std::string_view line);
  static const std::vector<std::shared_ptr<ISceneOffer>>& Offers();
};

}  // namespace engine
