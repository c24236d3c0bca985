/*
 * Runs transitions that cover the screen, do some work and finish without replacing the current
 * scene. Both handlers fade to black and continue in ScreenGotObscured: the first may show an ad,
 * the second asks the offers and may load an offer's scene on top. Their Load coroutines then run
 * waiting resources, wait for permission to finish, complete the transition and call the
 * screen-changed action. An offer's scene is uncovered for the player and covered again by
 * CompleteOffer before it is unloaded.
 */
#include "framework/scenes/simulation_transitions.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_listener.h"
#include "framework/ads/ads_interop.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/catched_exception.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/waiting_resources.h"
#include "framework/ui/service_fade.h"

namespace engine {
namespace {

// Runs last in both Load coroutines; an exception from the action is logged and does not escape
// into the coroutine.
void CallScreenChanged(const Action& screen_changed) {
  SceneLoaderBase::Debug("Simulation call Screen Changed event");
  try {
    screen_changed();
  } catch (...) {
    Utils::LogException(std::current_exception(), fmt::format("{}On Screen Changed", SceneLoaderBase::kTag));
  }
}

// Waiting resources only when some wait; a simulated change has nothing else to fill a frame.
Task RunResourcesIfWaiting(bool handle_loadables, bool visible_loading_ui) {
  if (!handle_loadables || !WaitingResources::IsResourcesAreWaiting()) co_return;
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  if (std::optional<Task> driver = SceneLoaderBase::LoadResourcesAction()) co_await std::move(*driver);
}

}  // namespace

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads,
                                                         float override_duration)
    : TransitionHandler(SceneLoaderBase::kTransitionSimulation, override_duration),
      show_ads_(std::move(show_ads)),
      screen_changed_(std::move(screen_changed)) {
  visible_loading_ui_ = false;
  fade_color_ = Color::Black();
}

void SimulationTransitionHandler::PrepareTransition() {
  SceneLoaderBase::Debug("Prepare simulation transition without change scene");
  // A pointer to a member of a derived class does not convert implicitly to one of its base, hence
  // the cast. It holds because the handler it is called on is of this class.
  FadeThen(1, fade_in_duration_, Color::Black(),
           static_cast<void (TransitionHandler::*)()>(&SimulationTransitionHandler::ScreenGotObscured));
}

void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  // With an ad already on screen, no second one is requested and the transition goes on.
  if (!show_ads_ || AdsInterop::IsFullscreenAdVisible()) {
    ContinueLoad();
    return;
  }
  // The wait is set up before the ad is requested, so it is in place even if the ad opens and
  // closes within show_ads_.
  WaitForAdsToClose();
  show_ads_();
}

Task SimulationTransitionHandler::LoadAction() { return Load(Self<SimulationTransitionHandler>()); }

// Static, with self taken by value: the coroutine frame owns a reference, so the handler stays
// alive across the waits even after the loader has let go of it.
Task SimulationTransitionHandler::Load(std::shared_ptr<SimulationTransitionHandler> self) {
  co_await RunResourcesIfWaiting(self->handle_loadables_, self->visible_loading_ui_);
  while (!self->allow_done_transition_) co_await NextFrame();
  // Completed before the action is called, so the action runs when this transition is already
  // over.
  self->Complete();
  CallScreenChanged(self->screen_changed_);
}

// The base gets a copy of the name as its target, and only then is the parameter moved into
// transition_name_. The two start out equal; a later difference is how Load recognises a redirect.
SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name,
                                                                     Action screen_changed,
                                                                     float override_duration)
    : TransitionHandler(transition_name, override_duration),
      screen_changed_(std::move(screen_changed)),
      transition_name_(std::move(transition_name)) {
  visible_loading_ui_ = false;
  fade_color_ = Color::Black();
}

void SimulationTransitionOffersHandler::PrepareTransition() {
  SceneLoaderBase::Debug("Prepare simulation transition without change scene");
  FadeThen(1, fade_in_duration_, Color::Black(),
           static_cast<void (TransitionHandler::*)()>(&SimulationTransitionOffersHandler::ScreenGotObscured));
}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
  ScreenObscured();
  // The simulated name takes the place of the current scene, so an offer derived from
  // SceneOfferBase must have that name in its ScenesList. On a redirect, kTransitionSimulation
  // becomes the suspended scene.
  switch (SceneLoaderBase::CheckAllOffers(transition_name_, SceneLoaderBase::kTransitionSimulation)) {
    case OfferReply::ShownNoAds:
      load_action_ = CoroutineHandler::Start(OfferScene(Self<SimulationTransitionOffersHandler>()), false);
      break;
    case OfferReply::ShowWithAds:
      WaitForAdsToClose();
      break;
    case OfferReply::Skipped:
      ContinueLoad();
      break;
  }
}

Task SimulationTransitionOffersHandler::OfferScene(std::shared_ptr<SimulationTransitionOffersHandler> self) {
  if (self->visible_loading_ui_) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::Debug(fmt::format("Load Offer scene: {}", self->target_scene_));
  // Added beside the current scene, which stays loaded so that the simulation can return to it.
  auto operation = SceneLoading::Get().LoadAsync(self->target_scene_, SceneLoading::Mode::Add);
  if (!operation) {
    // No load was started, so offer_scene_loaded_ is still false and Load merely restores the
    // target name before finishing.
    co_await Load(self);
    co_return;
  }
  while (!operation->done) co_await NextFrame();
  if (Scene* offer_scene = operation->scene) {
    self->offer_scene_loaded_ = true;
    // One listener stays: the current scene's.
    for (size_t i = 0; i < offer_scene->RootCount(); ++i) {
      // Only root objects are looked at, and the search ends at the first listener found.
      if (auto* listener = offer_scene->Root(i)->GetComponent<AudioListener>()) {
        listener->SetEnabled(false);
        break;
      }
    }
    World::Get().SetActiveScene(offer_scene);
  }
  if (self->visible_loading_ui_) ServiceFade::HideLoadingUI();
  // This routine is about to end, so its handle is dropped.
  self->load_action_ = 0;
  // Uncovers the offer's scene while the transition is still running; CompleteOffer covers the
  // screen again.
  ServiceFade::FadeScreen(0, self->fade_out_duration_, nullptr, self->fade_color_);
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer& offer) {
  (void)offer;
  // A completion reported after the transition has finished must not start another fade.
  if (Finished()) return;
  SceneLoaderBase::Debug("Complete offer");
  FadeThen(1, fade_in_duration_, fade_color_, &SimulationTransitionOffersHandler::ContinueLoad);
}

Task SimulationTransitionOffersHandler::LoadAction() {
  return Load(Self<SimulationTransitionOffersHandler>());
}

Task SimulationTransitionOffersHandler::Load(std::shared_ptr<SimulationTransitionOffersHandler> self) {
  // True after a redirect: with the name "Shop" and an offer scene "RateMeScene", the latter is
  // unloaded and the target becomes "Shop" again.
  if (self->target_scene_ != self->transition_name_) {
    // Only a scene that did load is unloaded; one that failed has nothing to take away.
    Scene* offer_scene = self->offer_scene_loaded_ ? World::Get().FindScene(self->target_scene_) : nullptr;
    if (offer_scene) {
      auto unload = SceneLoading::Get().UnloadAsync(*offer_scene);
      while (unload && !unload->done) co_await NextFrame();
    }
    self->offer_scene_loaded_ = false;
    self->target_scene_ = self->transition_name_;
  }
  co_await RunResourcesIfWaiting(self->handle_loadables_, self->visible_loading_ui_);
  while (!self->allow_done_transition_) co_await NextFrame();
  // Logs the simulated name, since no scene of that name is loaded here that could report itself.
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, self->transition_name_);
  self->Complete();
  CallScreenChanged(self->screen_changed_);
}

}  // namespace engine
