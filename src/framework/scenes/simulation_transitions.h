#pragma once
#include <memory>
#include <string>

#include "engine/scene/scene_loading.h"
#include "framework/core/action.h"
#include "framework/scenes/transition_handler.h"

namespace engine {

// Covers and uncovers the screen without changing the scene, running the waiting resources and,
// when given, an ad action while covered; `screen_changed` runs once the curtain starts to open.
class SimulationTransitionHandler : public TransitionHandler {
 public:
  SimulationTransitionHandler(Action screen_changed, Action show_ads, float override_duration);

 protected:
  void PrepareTransition() override;
  Task LoadAction() override;

 private:
  void ScreenGotObscured();
  static Task Load(std::shared_ptr<SimulationTransitionHandler> self);

  Action show_ads_;
  Action screen_changed_;
};

// Covers the screen and asks the offers as if the screen `transition_name` were left; an offer
// that redirects has its scene shown above the current one until the offer ends.
class SimulationTransitionOffersHandler : public TransitionHandler {
 public:
  SimulationTransitionOffersHandler(std::string transition_name, Action screen_changed,
                                    float override_duration);
  void CompleteOffer(ISceneOffer& offer) override;

 protected:
  void PrepareTransition() override;
  Task LoadAction() override;

 private:
  void ScreenGotObscured();
  static Task OfferScene(std::shared_ptr<SimulationTransitionOffersHandler> self);
  static Task Load(std::shared_ptr<SimulationTransitionOffersHandler> self);

  Action screen_changed_;
  std::string transition_name_;
  bool offer_scene_loaded_ = false;
};

}  // namespace engine
