/*
 * Turns a polled engine load into something a scene change can wait for and callbacks can follow.
 * Callbacks gather in one list served by a single watching coroutine, which ends in Notify.
 * Disposal ends the wait of Load, while a watch already started still runs until the operation
 * itself is done.
 */
#include "framework/scenes/loadable_async_operation.h"

#include <stdexcept>

#include "framework/core/catched_exception.h"
#include "framework/scenes/waiting_resources.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<SceneOperation> operation)
    : operation_(std::move(operation)) {
  if (operation_) {
    hash_code_ = std::to_string(std::hash<const SceneOperation*>{}(operation_.get()));
  } else {
    disposed_ = true;
  }
}

Task LoadableAsyncOperation::Load() {
  // The wrapper is passed as a parameter because the coroutine frame keeps parameters, while a
  // capture would die with the temporary lambda.
  return [](std::shared_ptr<LoadableAsyncOperation> self) -> Task {
    while (!self->IsDone()) co_await NextFrame();
  }(shared_from_this());
}

void LoadableAsyncOperation::OnComplete(Callback on_complete) {
  if (!on_complete) throw std::invalid_argument("onComplete");
  if (disposed_ || !operation_) {
    on_complete(operation_);
    return;
  }
  on_complete_.push_back(std::move(on_complete));
  if (watching_) return;
  // Set before the start, so that Notify is what clears it, however soon the coroutine gets there.
  watching_ = true;
  // The engine's loads are polled, so their end is watched for on the persistent host.
  CoroutineHandler::Start(
      [](std::shared_ptr<LoadableAsyncOperation> self) -> Task {
        while (!self->operation_->done) co_await NextFrame();
        self->Notify();
      }(shared_from_this()),
      false);
}

void LoadableAsyncOperation::Notify() {
  watching_ = false;
  // The list is moved out first, so a callback that calls OnComplete again fills a new list and
  // starts a new watch instead of changing the one being walked.
  std::vector<Callback> callbacks = std::move(on_complete_);
  on_complete_.clear();
  for (Callback& callback : callbacks) {
    try {
      callback(operation_);
    } catch (...) {
      Utils::LogException(std::current_exception(), "LoadableAsyncOperation");
    }
  }
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  WaitingResources::AddLoadable(shared_from_this());
  return *this;
}

namespace LoadableExtensions {

std::shared_ptr<LoadableAsyncOperation> OnComplete(const std::shared_ptr<SceneOperation>& operation,
                                                   LoadableAsyncOperation::Callback callback) {
  if (!callback) throw std::invalid_argument("callback");
  if (!operation || operation->done) {
    callback(operation);
    return std::make_shared<LoadableAsyncOperation>(nullptr);
  }
  auto wrapper = std::make_shared<LoadableAsyncOperation>(operation);
  // The watching coroutine holds the wrapper, so the caller may drop the returned pointer.
  wrapper->OnComplete(std::move(callback));
  return wrapper;
}

}  // namespace LoadableExtensions
}  // namespace engine
