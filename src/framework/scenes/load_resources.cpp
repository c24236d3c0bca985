#include "framework/scenes/load_resources.h"

#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "framework/core/catched_exception.h"
#include "framework/core/guarded_routine.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/waiting_resources.h"

namespace engine {
namespace {

struct DriverState {
  float load_percent = 0;
  float done_percent = 0;
  size_t count = 1;
};

void UpdateLoadPercent(DriverState& state, float progress) {
  const float target = state.done_percent + progress / static_cast<float>(state.count);
  const float step = Time::Delta();
  if (state.load_percent < target) {
    state.load_percent = std::min(target, state.load_percent + step);
  } else {
    state.load_percent = std::max(target, state.load_percent - step);
  }
  SceneLoaderBase::ChangeLoadProgress(state.load_percent);
}

// A resource whose routine fails is logged and ended, so that the change goes on without it.
void EndFailed(ILoadable& resource, const std::exception_ptr& failure, const std::string& prefix) {
  Utils::LogException(failure, prefix);
  try {
    resource.Dispose();
  } catch (...) {
    Utils::LogException(std::current_exception(), prefix);
  }
}

Task HandleResource(std::shared_ptr<ILoadable> resource, DriverState& state) {
  SceneLoaderBase::Debug(fmt::format("Load resources for scene: {}", resource->Identifier()));
  const std::string prefix = fmt::format("{}Loadable", SceneLoaderBase::kTag);
  std::optional<Task> routine;
  try {
    routine = resource->Load();
  } catch (...) {
    EndFailed(*resource, std::current_exception(), prefix);
  }
  if (routine) {
    // Made before it is awaited: temporaries inside a co_await expression are not safe here.
    Task guarded = GuardedRoutine(
        std::move(*routine),
        [resource, prefix](std::exception_ptr failure) { EndFailed(*resource, failure, prefix); },
        [resource, &state] { UpdateLoadPercent(state, resource->Progress()); });
    co_await std::move(guarded);
  }
  co_await EndOfFrame();
}

}  // namespace

Task LoadResources::Run() {
  auto& list = WaitingResources::List();
  SceneLoaderBase::Debug(fmt::format("Load resources for scene count: {}", list.size()));
  DriverState state;
  for (;;) {
    std::shared_ptr<ILoadable> next;
    size_t position = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]->IsDone()) {
        next = list[i];
        position = i;
        break;
      }
    }
    if (!next) break;
    state.count = list.size();
    state.done_percent = static_cast<float>(position) / static_cast<float>(state.count);
    co_await HandleResource(std::move(next), state);
  }
  list.clear();
  SceneLoaderBase::Debug("Load resources for scene done!");
}

}  // namespace engine
