#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_loading.h"
#include "framework/scenes/loadable.h"

namespace engine {

// A platform's asynchronous load as a waiting resource: done when the load is done or the
// wrapper disposed. A wrapper without a load is done, with progress 1.
class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using Callback = std::function<void(const std::shared_ptr<SceneOperation>&)>;

  explicit LoadableAsyncOperation(std::shared_ptr<SceneOperation> operation);

  // The load's address in decimal.
  std::string Identifier() const override { return hash_code_; }
  bool IsDone() const override { return disposed_ || !operation_ || operation_->done; }
  float Progress() const override { return operation_ ? operation_->progress : 1.f; }
  Task Load() override;
  void Dispose() override { disposed_ = true; }
  void Reset() { disposed_ = false; }

  // Called once the load is done (at once when disposed); throws std::invalid_argument for none.
  void OnComplete(Callback on_complete);
  LoadableAsyncOperation& LoadForNextScene();

  const std::shared_ptr<SceneOperation>& Operation() const { return operation_; }

 private:
  void Notify();

  std::shared_ptr<SceneOperation> operation_;
  bool disposed_ = false;
  std::string hash_code_;
  std::vector<Callback> on_complete_;
  bool watching_ = false;
};

namespace LoadableExtensions {

// Calls back when the load is done. A load already done calls back at once and gives a wrapper
// without a load (done, identifier empty); throws std::invalid_argument for no callback.
std::shared_ptr<LoadableAsyncOperation> OnComplete(const std::shared_ptr<SceneOperation>& operation,
                                                   LoadableAsyncOperation::Callback callback);

}  // namespace LoadableExtensions
}  // namespace engine
