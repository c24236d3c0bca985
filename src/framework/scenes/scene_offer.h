#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// An offer's answer to a scene change.
enum class OfferReply : uint8_t {
  Skipped = 0,      // ask the next lower offer
  ShownNoAds = 1,   // the offer made its own scene the change's target
  ShowWithAds = 2,  // a fullscreen ad shows; the change waits until it has closed
};

// Something consulted at every scene change once the screen is dark, highest priority first.
// It answers ShownNoAds only after it has made its scene the change's target, and ShowWithAds
// only while a fullscreen ad shows that the ad flags will report closed.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;
  // True: not to be registered.
  virtual bool IsEmpty() const = 0;
  // False: dropped at the consultation that finds it so.
  virtual bool IsValid() const = 0;
  virtual int32_t Priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  // The scenes the offer is about; what that means is the offer's.
  virtual std::set<std::string> ScenesList() const = 0;
  // The scene it redirects to; a scene left by a change is not remembered as the previous one
  // when it is some offer's scene.
  virtual std::optional<std::string> OfferScene() const = 0;
};

// The offers that the scene loader makes by itself the first time it needs its offers: an
// explicit list that the game fills at start-up.
class SelfCreatedOffers {
 public:
  using Maker = std::function<std::unique_ptr<ISceneOffer>()>;
  static void Register(Maker maker);
  // One new offer from each registered maker; a maker that throws is handed to on_failure and
  // the others are still made.
  static std::vector<std::unique_ptr<ISceneOffer>> MakeAll(
      const std::function<void(std::exception_ptr)>& on_failure = {});
};

}  // namespace engine
