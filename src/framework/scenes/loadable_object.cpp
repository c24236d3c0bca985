#include "framework/scenes/loadable_object.h"

#include "engine/core/log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/waiting_resources.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

Task LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
  self->load_prepared_ = true;
  self->is_done_ = false;
  co_await self->GetInstruction();
  if (self->load_prepared_) self->is_done_ = true;
}

Task LoadableObject::Load() {
  load_mode_ = modeLoadForNextScene;
  if (!load_prepared_) {
    co_await DefaultLoader(shared_from_this());
  } else {
    co_await Until([self = shared_from_this()] { return self->is_done_; });
  }
}

void LoadableObject::LoadForNextScene() {
  if (is_done_) {
    Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
    return;
  }
  WaitingResources::AddLoadable(shared_from_this());
}

void LoadableObject::LoadAsync() {
  if (is_done_ || load_prepared_) return;
  load_mode_ = modeLoadAsync;
  CoroutineHandler::Start(DefaultLoader(shared_from_this()));
}

void LoadableObject::LoadOnZeroScene() {
  if (is_done_) {
    Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    return;
  }
  if (!load_prepared_ && !SceneLoaderBase::IsSceneActive(SceneLoaderBase::kZeroScene)) LoadAsync();
  if (!is_done_) WaitingResources::AddLoadable(shared_from_this());
}

bool LoadableObject::IsValidURL() const {
  constexpr std::string_view kScheme = "https://";
  return identifier_.size() > kScheme.size() && identifier_.starts_with(kScheme) &&
         identifier_.find_first_of(" \t\r\n") == std::string::npos;
}

}  // namespace engine
