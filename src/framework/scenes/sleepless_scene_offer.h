#pragma once
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/scene_offer.h"

namespace engine {

// Sets the screen's sleep for the coming scene at every change: off on the listed scenes, 60
// seconds elsewhere. It never redirects, so the offers below it are asked too.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static constexpr int kSleepTimeout = 60;  // seconds
  static constexpr int32_t kPriority = 80;

  // True also when the screen is never to sleep: then sleep is switched off for good here.
  bool IsEmpty() const override;
  // Without scenes it restores the time-out and asks to be dropped.
  bool IsValid() const override;
  int32_t Priority() const override { return kPriority; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::optional<std::string> OfferScene() const override { return std::nullopt; }

  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(const std::string& target_scene) const {
    return ScenesList().contains(target_scene);
  }
  static void SetSleepTimeout(bool never_sleep);
};

// The game's sleepless scenes: every story, the map, the picture games and the rate-me scene;
// the main menu sleeps.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
 public:
  SleeplessSceneOffer();
  std::set<std::string> ScenesList() const override { return slepless_scenes_; }

 private:
  std::set<std::string> slepless_scenes_;
};

}  // namespace engine
