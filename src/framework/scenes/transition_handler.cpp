/*
 * Drives the part of a scene change that its subclasses share. IsValid queues NextFrameInit, which
 * hands over to the subclass's PrepareTransition; once the screen is dark the subclass calls
 * CheckAllOffers, and that reaches ContinueLoad either directly or after a fullscreen ad has
 * closed. ContinueLoad starts the subclass's LoadAction once, and Complete opens the curtain and
 * reports the end to the loader. Stop can come between any of these steps, so the deferred ones
 * test finished_ before they act.
 */
#include "framework/scenes/transition_handler.h"

#include <fmt/format.h>

#include "framework/ads/ads_interop.h"
#include "framework/panels/service_message.h"
#include "framework/panels/warning_panel.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/qiv_settings.h"
#include "framework/ui/service_fade.h"

namespace engine {

TransitionHandler::TransitionHandler(std::string scene, float duration) : target_scene_(std::move(scene)) {
  if (duration < 0) duration = QIVSettings::Settings().transition_duration;
  fade_out_duration_ = fade_in_duration_ = duration;
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
  fade_in_duration_ = in_fade < 0 ? QIVSettings::Settings().transition_duration : in_fade;
  return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
  fade_out_duration_ = out_fade < 0 ? QIVSettings::Settings().transition_duration : out_fade;
  return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible_loading_ui) {
  visible_loading_ui_ = visible_loading_ui;
  return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color fade_color) {
  fade_color_ = fade_color;
  return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
  handle_loadables_ = handle_all_resources;
  return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  SceneLoaderBase::Debug("Set Wait of allowance to complete transition");
  allow_screen_obscured_event_ = allow;
  return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  SceneLoaderBase::Debug(fmt::format("Allow scene activation state changed to {}", allow ? "True" : "False"));
  allow_done_transition_ = allow;
  return *this;
}

bool TransitionHandler::IsValid() {
  if (target_scene_.empty() || target_scene_ == SceneLoaderBase::kNoneScene) {
    SceneLoaderBase::Error("Switch to Null scene is impossible!");
    return false;
  }
  // A request that is queued but not yet loading passes this test, so two calls in one frame queue
  // two starts; NextFrameInit lets the first through and ignores the second.
  if (load_started_ || finished_) {
    SceneLoaderBase::Error("The current transition is considered completed and cannot be reused.");
    return false;
  }
  load_state_ = kLoadStateWaitOfPrepare;
  // The lambda owns the change until the next frame. This needs the change to be held by a
  // shared_ptr already, since shared_from_this throws otherwise.
  NextFrameCall::Add(Action([self = shared_from_this()] { self->NextFrameInit(); }));
  return true;
}

void TransitionHandler::NextFrameInit() {
  if (finished_) return;
  if (load_state_ != kLoadStateWaitOfPrepare) {
    SceneLoaderBase::Debug("The call init the scene transition, was ignored since init already started.");
    return;
  }
  load_state_ = kLoadStatePrepare;
  PrepareTransition();
}

void TransitionHandler::ScreenObscured() {
  if (allow_screen_obscured_event_) SceneLoaderBase::ScreenObscured();
}

// Unless the reply is ShowWithAds, the load is started inside this call, so on return its first
// step may already have run.
OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene_);
  if (reply == OfferReply::ShowWithAds) {
    WaitForAdsToClose();
  } else {
    ContinueLoad();
  }
  return reply;
}

TransitionHandler::~TransitionHandler() {
  AdsInterop::OnFullscreenAdVisibilityChanged().Remove(this,
                                                       &TransitionHandler::ContinueLoadAfterAdsOfferDone);
}

void TransitionHandler::WaitForAdsToClose() {
  AdsInterop::OnFullscreenAdVisibilityChanged().Add(this, &TransitionHandler::ContinueLoadAfterAdsOfferDone);
}

// The event also reports an ad appearing, which is ignored. On closing, the listener is removed
// before anything else, so a later ad cannot continue this change a second time.
void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool ads_visible) {
  if (ads_visible) return;
  AdsInterop::OnFullscreenAdVisibilityChanged().Remove(this,
                                                       &TransitionHandler::ContinueLoadAfterAdsOfferDone);
  if (finished_) return;
  SceneLoaderBase::Debug("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  if (finished_) return;
  if (load_started_) {
    SceneLoaderBase::Debug(
        "The call to continue loading the scene, after processing the Scene Offers, was ignored since the "
        "load "
        "already started.");
    return;
  }
  SceneLoaderBase::Debug("Start coroutine of Load scene resources");
  // Set before the routine starts, because its first step may run inside Start and a call coming
  // back here must find the load already begun.
  load_started_ = true;
  // A load that ends within its first step lets go of the change, which may hold the last reference.
  const std::shared_ptr<TransitionHandler> keep = shared_from_this();
  load_action_ = CoroutineHandler::Start(LoadAction(), false);
}

void TransitionHandler::Complete() {
  if (finished_) return;
  // Set first, so that a nested or later call returns at once and the curtain and loader are
  // released a single time.
  finished_ = true;
  AdsInterop::OnFullscreenAdVisibilityChanged().Remove(this,
                                                       &TransitionHandler::ContinueLoadAfterAdsOfferDone);
  if (visible_loading_ui_) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, fade_out_duration_, nullptr, fade_color_);
  SceneLoaderBase::CompleteTransition();
}

void TransitionHandler::Stop() {
  SceneLoaderBase::TransitionPtr running = SceneLoaderBase::GetTransitionHandler();
  if (!running) return;
  SceneLoaderBase::Debug("Stop transition action");
  // The handle is zeroed as it is passed on, so the change no longer refers to a routine that has
  // been stopped.
  CoroutineHandler::Stop(std::exchange(running->load_action_, 0));
  // The stopped routine can no longer take its download message away.
  ServiceMessage::Hide(0);
  // Complete fades with this duration, so zero opens the curtain without a visible fade.
  running->fade_out_duration_ = 0;
  running->Complete();
}

// The step is a base-class member pointer, so subclasses cast their own methods to it; that is
// valid only because the object really is of that subclass. The callback holds the change through
// the fade and tests finished_ when it fires, as Stop may have come meanwhile.
void TransitionHandler::FadeThen(float alpha, float duration, Color color,
                                 void (TransitionHandler::*step)()) {
  ServiceFade::FadeScreen(alpha, duration, Action([self = shared_from_this(), step] {
                            if (!self->finished_) ((*self).*step)();
                          }),
                          color);
}

std::shared_ptr<SceneOperation> TransitionHandler::StartTargetLoad(SceneLoading::Mode mode) {
  SceneLoaderBase::Debug(fmt::format("Load target scene: {}", target_scene_));
  auto operation = SceneLoading::Get().LoadAsync(target_scene_, mode);
  const std::string first_scene = QIVSettings::Settings().first_scene_name;
  if (!operation && target_scene_ != first_scene) {
    // The target itself is overwritten, because the callers afterwards wait for target_scene_ to
    // become current. If "A" cannot load and the first scene is "B", they wait for "B"; keeping
    // "A" would leave them waiting forever. A target that already is the first scene is not tried
    // twice.
    target_scene_ = first_scene;
    operation = SceneLoading::Get().LoadAsync(target_scene_, mode);
  }
  if (!operation) {
    SceneLoaderBase::Error(fmt::format("First scene {} are not found.", target_scene_));
    WarningPanel::ShowNoConnection(true, true);
  }
  return operation;
}

}  // namespace engine
