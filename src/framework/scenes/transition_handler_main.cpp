/*
 * Implements two ways of replacing the current scene behind the curtain. Both darken the screen
 * through FadeThen, ask the offers, and then run a Load routine that handles the waiting
 * resources, loads the target and calls Complete once the target is current and activation is
 * allowed. The default change asks the offers over the old scene, whereas the other first swaps
 * that scene for an empty one in a separate routine. The running operation is kept as a member so
 * that AllowSceneActivation can reach a load already under way.
 */
#include "framework/scenes/transition_handler_main.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/service_fade.h"

namespace engine {
namespace {

constexpr float kFirstProgress = 0.01f;
constexpr float kLoadProgressLead = 0.05f;
// The target's load is shown as this plus half its progress: 0.5 gives 0.85, and from 0.8 on the
// bar stays at 1.
constexpr float kViaEmptyLoadStart = 0.6f;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast matters because tolower is undefined for negative char values other than
           // EOF.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The waiting resources, or one frame when none wait.
Task RunWaitingResources(bool handle_loadables) {
  if (!handle_loadables) co_return;
  if (std::optional<Task> driver = SceneLoaderBase::LoadResourcesAction()) {
    co_await std::move(*driver);
  } else {
    co_await NextFrame();
  }
}

}  // namespace

TransitionHandler& TransitionHandlerMain::AllowSceneActivation(bool allow) {
  // Before the load begins there is no operation to tell; the flag stored by the base is then
  // copied into it by Load.
  if (operation_) operation_->allow_activation = allow;
  return TransitionHandler::AllowSceneActivation(allow);
}

void TransitionHandlerMain::PrepareTransition() {
  SceneLoaderBase::Debug("Prepare default transition");
  FadeThen(1, fade_in_duration_, fade_color_,
           static_cast<void (TransitionHandler::*)()>(&TransitionHandlerMain::ChangeScene));
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Task TransitionHandlerMain::LoadAction() { return Load(Self<TransitionHandlerMain>()); }

Task TransitionHandlerMain::Load(std::shared_ptr<TransitionHandlerMain> self) {
  if (self->visible_loading_ui_) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
  co_await RunWaitingResources(self->handle_loadables_);
  auto operation = self->StartTargetLoad(SceneLoading::Mode::Replace);
  if (!operation) co_return;  // the change never completes: the screen stays dark
  self->operation_ = operation;
  operation->allow_activation = self->allow_done_transition_;
  while (!operation->done) {
    SceneLoaderBase::ChangeLoadProgress(std::min(operation->progress + kLoadProgressLead, 1.f));
    co_await NextFrame();
  }
  SceneLoaderBase::ChangeLoadProgress(1);
  // A finished load is not enough: completing also waits for permission and for the target to be
  // the current scene, its name compared without regard to case.
  while (!self->allow_done_transition_ ||
         !SameName(SceneLoaderBase::GetCurrentSceneName(), self->target_scene_))
    co_await NextFrame();
  self->Complete();
}

TransitionHandler& TransitionViaEmpty::AllowSceneActivation(bool allow) {
  if (operation_) operation_->allow_activation = allow;
  return TransitionHandler::AllowSceneActivation(allow);
}

void TransitionViaEmpty::PrepareTransition() {
  SceneLoaderBase::Debug("Prepare transition via empty");
  FadeThen(1, fade_in_duration_, fade_color_,
           static_cast<void (TransitionHandler::*)()>(&TransitionViaEmpty::SceneFaded));
}

void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  if (visible_loading_ui_) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
  // Remembered now, since the empty scene is about to become the active one and the offers must
  // still be told which scene was left.
  current_scene_ = SceneLoaderBase::GetCurrentSceneName();
  CoroutineHandler::Start(EmptyScene(Self<TransitionViaEmpty>()), false);
}

Task TransitionViaEmpty::EmptyScene(std::shared_ptr<TransitionViaEmpty> self) {
  SceneLoaderBase::Debug("Load empty scene");
  Scene* leaving = World::Get().FindScene(self->current_scene_);
  // The empty scene is made active before the old one is unloaded, so there is an active scene
  // throughout.
  World::Get().SetActiveScene(SceneLoading::Get().CreateEmpty(SceneLoaderBase::kNoneScene));
  if (leaving) {
    auto unload = SceneLoading::Get().UnloadAsync(*leaving);
    while (unload && !unload->done) {
      // Unloading fills the first half of the bar: a progress of 0.8 shows as 0.4.
      SceneLoaderBase::ChangeLoadProgress(unload->progress / 2);
      co_await NextFrame();
    }
  }
  // This routine is not the one kept in load_action_, so Stop does not end it; without this test a
  // stopped change would still ask the offers.
  if (self->Finished()) co_return;
  // The curtain is cleared while the ad is up; Load darkens it again as its first step.
  if (self->CheckAllOffers(self->current_scene_) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Task TransitionViaEmpty::LoadAction() { return Load(Self<TransitionViaEmpty>()); }

Task TransitionViaEmpty::Load(std::shared_ptr<TransitionViaEmpty> self) {
  ServiceFade::SetAlpha(1);
  co_await RunWaitingResources(self->handle_loadables_);
  auto operation = self->StartTargetLoad(SceneLoading::Mode::Replace);
  if (!operation) co_return;
  self->operation_ = operation;
  operation->allow_activation = self->allow_done_transition_;
  while (!operation->done) {
    SceneLoaderBase::ChangeLoadProgress(std::min(kViaEmptyLoadStart + operation->progress / 2, 1.f));
    co_await NextFrame();
  }
  SceneLoaderBase::ChangeLoadProgress(1);
  while (!self->allow_done_transition_ || !SceneLoaderBase::IsSceneActive(self->target_scene_))
    co_await NextFrame();
  self->Complete();
}

}  // namespace engine
