#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/scenes/loadable.h"

namespace engine {

// The base of the framework's own waiting resources. It loads once, whoever starts it: at once
// on the persistent task host, under the next scene change, or under the first change after the
// boot scene; a change that finds it already loading only waits for it. Hold it in a shared_ptr:
// a running load keeps it alive.
class LoadableObject : public ILoadable, public std::enable_shared_from_this<LoadableObject> {
 public:
  static constexpr uint8_t modeNotLoad = 0;
  static constexpr uint8_t modeLoadAsync = 1;
  static constexpr uint8_t modeLoadForNextScene = 2;

  explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

  std::string Identifier() const final { return identifier_; }
  bool IsDone() const final { return is_done_; }
  uint8_t LoadMode() const { return load_mode_; }
  // The routine that a change runs.
  Task Load() final;
  void Dispose() override { is_done_ = true; }

  // Queued for the next change; a done object logs an error and queues nothing.
  void LoadForNextScene();
  // Starts loading at once, unless done or already started.
  void LoadAsync();
  // Queued for the next change; on any scene but the boot scene it also starts at once.
  void LoadOnZeroScene();
  // The identifier is an absolute https address.
  bool IsValidURL() const;

 protected:
  // The derived class's loading steps; the object is done when they end.
  virtual Task GetInstruction() = 0;

  std::string identifier_;
  bool is_done_ = false;
  uint8_t load_mode_ = modeNotLoad;
  bool load_prepared_ = false;  // reset it, with is_done_, to load again

 private:
  static Task DefaultLoader(std::shared_ptr<LoadableObject> self);
};

}  // namespace engine
