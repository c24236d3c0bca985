/*
 * Drives the waiting list to its end: Run finds the first resource not yet done, and
 * HandleResource awaits its routine under a guard whose callbacks pass on the progress and the
 * size text. DriverState lives in Run's coroutine frame and reaches those callbacks by reference,
 * which holds because Run awaits each resource before going on.
 */
#include "framework/scenes/load_resources.h"

#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "framework/core/catched_exception.h"
#include "framework/core/guarded_routine.h"
#include "framework/panels/framework_texts.h"
#include "framework/panels/service_message.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/waiting_resources.h"
#include "framework/settings/framework_language.h"

namespace engine {
namespace {

struct DriverState {
  float load_percent = 0;
  float done_percent = 0;
  size_t count = 1;
  std::string loading_message;
  Ref<ServiceMessage> service_mes;  // the shown message
};

// The reference also records that this run put a message up; without it ServiceMessage::Hide is
// not called.
void HideMessage(DriverState& state) {
  if (!state.service_mes) return;
  state.service_mes.Reset();
  ServiceMessage::Hide(0);
}

// The size text directly followed by the message, which begins with its blank; none hides it.
void HandleMessage(DriverState& state, const std::string& progress_bytes) {
  if (progress_bytes.empty()) {
    HideMessage(state);
    return;
  }
  if (!state.service_mes) {
    state.service_mes = Ref<ServiceMessage>(&ServiceMessage::Show(state.loading_message, 0)
                                                 .SetPosition(ui::TextAnchor::kLowerCenter)
                                                 .SetAlligment(ui::TextAnchor::kUpperRight));
  }
  if (ServiceMessage* message = state.service_mes.Get())
    message->SetMessage(progress_bytes + state.loading_message);
}

// With 4 resources, the second one half loaded gives a target of 0.25 + 0.5 / 4 = 0.375; from 0.3,
// a frame of 0.02 s moves the value to 0.32. It also moves down when the target falls, as it does
// when the list grows.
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
  // Disposing makes the resource count as done, without which Run would pick it again; a throw
  // here is logged so that it does not end the run.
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
  // Load can throw before it returns a task, outside the guard's reach; routine then stays empty.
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
        [resource, &state] { UpdateLoadPercent(state, resource->Progress()); },
        [resource, &state] { HandleMessage(state, resource->GetProgressBytesString()); });
    co_await std::move(guarded);
  }
  co_await EndOfFrame();
}

}  // namespace

Task LoadResources::Run() {
  auto& list = WaitingResources::List();
  SceneLoaderBase::Debug(fmt::format("Load resources for scene count: {}", list.size()));
  DriverState state;
  state.loading_message = std::string(FrameworkTexts::DownloadMessage(FrameworkLanguage::Current()));
  // The list is searched afresh after each resource, since it can change during the wait; the
  // shared pointer keeps the current one alive. With 4 queued and the first 2 done, position is 2
  // and done_percent 0.5.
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
  HideMessage(state);
  list.clear();
  SceneLoaderBase::Debug("Load resources for scene done!");
}

}  // namespace engine
