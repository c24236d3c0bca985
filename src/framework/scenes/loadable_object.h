#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"

namespace engine {

// The base of the framework's own waiting resources. It loads once, whoever starts it: at once
// on its own (LoadAsync), under the next scene change (LoadForNextScene), under the first change
// after the boot scene (LoadOnZeroScene), or, as a scene offer, under every change to one of its
// scenes (SetNecessaryFor). A loading routine that fails is logged and the resource counts as
// done, so no change waits for it for ever. Made with std::make_shared: it queues itself.
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  static constexpr uint8_t kModeNotLoad = 0;
  static constexpr uint8_t kModeLoadAsync = 1;
  static constexpr uint8_t kModeLoadForNextScene = 2;
  static constexpr int32_t kOfferPriority = 40;

  explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  LoadableObject& LoadAsync();
  // In the boot scene it only queues; elsewhere it also starts at once.
  LoadableObject& LoadOnZeroScene();
  // Queued at every change to one of these scenes (to any, when empty).
  LoadableObject& SetNecessaryFor(std::set<std::string> necessary_for_scenes);
  LoadableObject& ClearNecessaryAll();

  std::string Identifier() const final { return identifier_; }
  bool IsDone() const final { return is_done_; }
  uint8_t LoadMode() const { return load_mode_; }
  // Loaded and total size ("3.5/10 Mb"); empty while the size is unknown.
  std::string GetProgressBytesString() const final;
  Task Load() final;
  void Dispose() override { is_done_ = true; }

  bool IsEmpty() const final { return false; }
  bool IsValid() const final { return !is_done_ && dependent_scenes_.has_value(); }
  int32_t Priority() const final { return kOfferPriority; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  std::set<std::string> ScenesList() const final {
    return dependent_scenes_.value_or(std::set<std::string>{});
  }
  std::optional<std::string> OfferScene() const final { return std::nullopt; }

  // An absolute, well-formed HTTPS address.
  bool IsValidURL() const;
  // "512/1000 b", "0/3 Mb": both in the unit of the total, to two decimals.
  static std::string BytesToString(int64_t current, int64_t total);

 protected:
  // The derived class's loading; it sets content_length_ once the size is known.
  virtual Task GetInstruction() = 0;

  std::string identifier_;
  bool is_done_ = false;
  uint8_t load_mode_ = kModeNotLoad;
  bool load_prepared_ = false;  // cleared, with is_done_, to load again
  int64_t content_length_ = 0;  // bytes; 0 while unknown

 private:
  static Task DefaultLoader(std::shared_ptr<LoadableObject> self);

  std::optional<std::set<std::string>> dependent_scenes_;
};

// A waiting resource made of a given routine; having no measure of its own, its progress runs
// from 0 to 1 and round again at 0.3 a second of game time.
class LoadableEnumerator final : public LoadableObject {
 public:
  static constexpr float kProgressPerSecond = 0.3f;

  LoadableEnumerator(Task routine, std::string identifier);
  float Progress() const override;

 protected:
  Task GetInstruction() override;

 private:
  std::optional<Task> routine_;
  double made_at_ = 0;  // game time
};

}  // namespace engine
