#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/tracked.h"
#include "engine/scene/scene_loading.h"
#include "engine/tasks/task.h"
#include "framework/scenes/scene_offer.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

// One scene change, used once: it darkens the curtain, raises the screen-obscured event, asks the
// offers, waits for a fullscreen ad, runs the waiting resources, loads its target and opens the
// curtain. Its settings are fluent and may be tuned in the frame of the request. Every routine and
// callback of a change holds it, so dropping the last outside reference never cuts one short; a
// stopped or completed change ignores whatever still reaches it.
class TransitionHandler : public Tracked, public std::enable_shared_from_this<TransitionHandler> {
 public:
  static constexpr uint8_t kLoadStateAwake = 0;
  static constexpr uint8_t kLoadStateWaitOfPrepare = 1;  // its start is queued for the next frame
  static constexpr uint8_t kLoadStatePrepare = 2;        // the darkening has begun

  // A negative duration (seconds) means the settings' transition duration, for both fades.
  TransitionHandler(std::string scene, float duration);
  // A change dropped while it waits for an advert to close stops listening for it.
  virtual ~TransitionHandler();

  TransitionHandler& FadeInDuration(float in_fade);
  TransitionHandler& FadeOutDuration(float out_fade);
  TransitionHandler& VisibleLoading(bool visible_loading_ui);
  TransitionHandler& FadeColor(Color fade_color);  // clear: the curtain's own colour
  TransitionHandler& HandleILoadable(bool handle_all_resources);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  // While false the loaded target waits short of activation and the change does not complete.
  virtual TransitionHandler& AllowSceneActivation(bool allow);
  TransitionHandler& AllowSceneActivation() { return AllowSceneActivation(true); }
  bool IsSceneActivationAllowed() const { return allow_done_transition_; }

  const std::string& TargetScene() const { return target_scene_; }
  void SetTargetScene(std::string scene) { target_scene_ = std::move(scene); }
  uint8_t LoadState() const { return load_state_; }
  float FadeInSeconds() const { return fade_in_duration_; }
  float FadeOutSeconds() const { return fade_out_duration_; }
  // Completed or stopped.
  bool Finished() const { return finished_; }

  // Accepts the change and queues its start; false, with the error line, for a missing target or
  // a change already used.
  bool IsValid();
  // An offer ended while this change runs; only the simulated offers change acts on it.
  virtual void CompleteOffer(ISceneOffer& offer) { (void)offer; }
  // Ends the running change at once, the curtain open and the loader free.
  static void Stop();

 protected:
  virtual void PrepareTransition() = 0;
  virtual Task LoadAction() = 0;
  virtual void Complete();

  void NextFrameInit();
  void ScreenObscured();
  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueLoad();
  void ContinueLoadAfterAdsOfferDone(bool ads_visible);
  void WaitForAdsToClose();
  // Fades the curtain, then calls the step unless the change has finished meanwhile.
  void FadeThen(float alpha, float duration, Color color, void (TransitionHandler::*step)());
  // Starts loading the target in place of the loaded scenes, falling back to the first scene;
  // none, with the error line and the no-connection warning, when neither can load.
  std::shared_ptr<SceneOperation> StartTargetLoad(SceneLoading::Mode mode);
  template <class T>
  std::shared_ptr<T> Self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

  float fade_out_duration_;
  float fade_in_duration_;
  bool visible_loading_ui_ = true;
  bool handle_loadables_ = true;
  bool allow_screen_obscured_event_ = true;
  Color fade_color_ = Color::Clear();
  std::string target_scene_;
  uint8_t load_state_ = kLoadStateAwake;
  bool allow_done_transition_ = true;
  CoroutineHandler::Handle load_action_ = 0;
  bool load_started_ = false;
  bool finished_ = false;
};

}  // namespace engine
