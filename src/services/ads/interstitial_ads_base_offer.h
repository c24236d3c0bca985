#pragma once
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/scene_offer.h"

namespace engine {

// Shows the main mediation's interstitial between two scenes, last of all offers: the change
// waits for the ad to close. Subclasses say which scenes the offer leaves out.
class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  static constexpr int32_t kPriority = -300;

  bool IsEmpty() const override { return false; }
  bool IsValid() const override { return true; }
  int32_t Priority() const override { return kPriority; }
  // Only the scene being left counts; a failed show lets the change go on at once.
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::optional<std::string> OfferScene() const override { return std::nullopt; }

 protected:
  // Never when leaving the boot scene; otherwise when the scene is not listed.
  virtual bool CanBeShown(const std::string& current_scene) const;
  virtual bool IsForceShow(const std::string&) const { return false; }
  virtual void OnShow(const std::string&) {}
};

// The same for the promotional manager's interstitial, which shows only on the listed scenes and
// only while ordinary interstitials are off.
class PremiumInterAdBaseOffer : public ISceneOffer {
 public:
  static constexpr int32_t kPriority = -290;

  bool IsEmpty() const override { return ScenesList().empty(); }
  bool IsValid() const override { return true; }
  int32_t Priority() const override { return kPriority; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::optional<std::string> OfferScene() const override { return std::nullopt; }

 protected:
  virtual bool CanBeShown(const std::string& current_scene) const;
  virtual void OnShow(const std::string&) {}
};

}  // namespace engine
